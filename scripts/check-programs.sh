#!/usr/bin/env bash
# Starts every program the build produced once, so that one the loader refuses fails the build by
# its name instead of failing later as a test or at the user's start. Programs already checked and
# not linked again since are skipped, so an unchanged tree costs nothing.
#   bash scripts/check-programs.sh <build folder>
set -euo pipefail
BUILD="${1:?build folder}"
LIST="$BUILD/programs.txt"
CHECKED="$BUILD/programs-checked.txt"
JOBS="${QUELDA_JOBS:-$(nproc)}"

[[ -f "$LIST" ]] || { echo "No program list in $BUILD (configure with CMake first)." >&2; exit 1; }
PROBE="$(awk '$1 == "probe" { print $2 }' "$LIST")"
[[ -f "$PROBE" ]] || { echo "The load probe was not built: $PROBE" >&2; exit 1; }

declare -A checked_at=()
if [[ -f "$CHECKED" ]]; then
  while read -r stamp path; do checked_at["$path"]="$stamp"; done < "$CHECKED"
fi

declare -A kind_of=()
paths=()
while read -r kind path; do
  [[ "$kind" == probe ]] && continue
  [[ -f "$path" ]] || { echo "Program not built: $path" >&2; exit 1; }
  kind_of["$path"]="$kind"
  paths+=("$path")
done < "$LIST"
# One stat for all: a process per program cost more than a second on an unchanged tree.
todo=()
while read -r stamp path; do
  [[ "${checked_at[$path]:-}" == "$stamp" ]] || todo+=("${kind_of[$path]} $path")
done < <(stat -c '%Y.%s %n' "${paths[@]}")

((${#todo[@]})) || exit 0

check_one() {
  local kind="$1" path="$2" out status
  # Test programs list their cases (their main runs, with its Qt application); every other program
  # ends in the preloaded probe before its main. The sanitizer runtime would object to a library
  # loaded before it.
  if [[ "$kind" == test ]]; then
    out="$(QT_QPA_PLATFORM=offscreen timeout 60 "$path" --gtest_list_tests 2>&1)" && status=0 || status=$?
  else
    # env sets the preload for the program alone: set on timeout, it would end timeout itself.
    out="$(timeout 60 env ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD="$PROBE" "$path" 2>&1)" && status=0 || status=$?
  fi
  if ((status != 0)); then
    printf 'Program does not start (exit status %d): %s\n%s\n' "$status" "$path" "$out" >&2
    return 1
  fi
  printf '%s %s\n' "$(stat -c %Y.%s "$path")" "$path"
}
export -f check_one
export PROBE

results="$(mktemp)"
trap 'rm -f "$results"' EXIT
failed=0
printf '%s\n' "${todo[@]}" | xargs -P "$JOBS" -L 1 bash -c 'check_one "$0" "$1"' >> "$results" || failed=1

# Keep what passed, so that a failure is checked again next time and the rest is not.
touch "$CHECKED"
awk 'FNR == NR { fresh[$2] = 1; print; next } !($2 in fresh)' "$results" "$CHECKED" > "$CHECKED.new"
mv "$CHECKED.new" "$CHECKED"

if ((failed)); then
  echo "Some programs of $BUILD do not start (see above)." >&2
  exit 1
fi
echo "Started ${#todo[@]} programs once: all load."
