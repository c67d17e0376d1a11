#!/usr/bin/env bash
# Prints where a build spent its time, from ninja's log of the last build of each output:
# the slowest steps, then compile seconds per target and link seconds per program or library.
# Usage: bash scripts/build-times.sh [build folder] [number of slowest steps]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
dir="${1:-$BUILD_DIR}"
top="${2:-20}"
log="$dir/.ninja_log"
[[ -f "$log" ]] || { echo "No ninja log at $log" >&2; exit 1; }

# The log appends a line per run of a step and one per output of a step with several; a step is
# known by its command hash, and the last run of an output is the one that counts.
steps=$(awk -F'\t' '!/^#/ { seconds[$4] = ($2 - $1) / 1000.0; hash[$4] = $5 }
  END {
    for (o in hash) if (!(hash[o] in first) || length(o) < length(first[hash[o]])) first[hash[o]] = o
    for (h in first) printf "%.1f\t%s\n", seconds[first[h]], first[h]
  }' "$log")

kind_of() {
  awk -F'\t' '{
    out = $2; kind = "other"; name = out
    if (out ~ /\.o$/) {
      kind = "compile"
      if (match(out, /CMakeFiles\/[^\/]+\.dir\//)) name = substr(out, RSTART + 11, RLENGTH - 16)
    } else if (out ~ /\.gch$/) {
      kind = "pch"
    } else if (out ~ /(\.a|\.so)$/ || out !~ /\//  || out ~ /\/[^.\/]+$/) {
      if (out !~ /(^|\/)CMakeFiles\// && out !~ /_autogen/ && out !~ /\.(cmake|h|cpp|stamp|ninja)$/) {
        kind = "link"; n = split(out, parts, "/"); name = parts[n]
      }
    }
    printf "%s\t%s\t%s\t%s\n", $1, kind, name, out
  }'
}

classified=$(printf '%s\n' "$steps" | kind_of)

total() { awk -F'\t' -v k="$1" '$2 == k || k == "" { s += $1 } END { printf "%.0f", s }'; }
echo "Build folder: $dir"
echo "Steps: $(printf '%s\n' "$classified" | wc -l)   seconds of all steps: $(printf '%s\n' "$classified" | total "")"
echo "  compile $(printf '%s\n' "$classified" | total compile) s, link $(printf '%s\n' "$classified" | total link) s, precompiled headers $(printf '%s\n' "$classified" | total pch) s, other $(printf '%s\n' "$classified" | total other) s"
[[ -d "$dir" ]] && echo "Size of the build folder: $(du -sh "$dir" | cut -f1)"

echo
echo "Slowest $top steps (seconds, kind, output):"
# awk reads the whole list rather than head stopping early: sort, cut off, would end the script.
printf '%s\n' "$classified" | sort -t$'\t' -k1,1 -g -r |
  awk -F'\t' -v top="$top" 'NR <= top { printf "%8.1f  %-7s %s\n", $1, $2, $4 }'

per() {
  printf '%s\n' "$classified" | awk -F'\t' -v k="$1" '$2 == k { s[$3] += $1; c[$3]++ }
    END { for (n in s) printf "%.1f\t%d\t%s\n", s[n], c[n], n }' | sort -t$'\t' -k1,1 -g -r |
    awk -F'\t' '{ printf "%8.1f  %4d  %s\n", $1, $2, $3 }'
}
echo
echo "Compile seconds per target (seconds, objects, target):"
per compile
echo
echo "Link seconds per program or library (seconds, steps, output):"
per link

# A moc output that no source of its class includes is compiled alone, without the precompiled
# header, and parses its header's includes again: seconds each, where it costs nothing at the end
# of the class's own source (#include "<folder>/moc_<Header>.cpp").
apart=$(find "$dir" -path '*_autogen/mocs_compilation.cpp' -exec grep -l '^#include' {} + 2>/dev/null || true)
if [[ -n "$apart" ]]; then
  echo
  echo "moc outputs compiled apart from their class's source (include them there):"
  for f in $apart; do grep -h '^#include' "$f" | sed -E "s|#include \"[^/]*/moc_(.*)\.cpp\"|  \1.h ($(basename "$(dirname "$f")" _autogen))|"; done
fi
