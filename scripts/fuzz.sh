#!/usr/bin/env bash
# Builds a libFuzzer target with clang (in build/fuzz) and runs it.
#
#   bash scripts/fuzz.sh                        lists the targets
#   bash scripts/fuzz.sh <target> [seconds] [libFuzzer options...]
#       runs <target>_fuzz for that many seconds (60 by default, -max_total_time), starting from the
#       saved corpus (tests/fuzz/corpus/<target>) and keeping what it finds in build/fuzz/work/<target>;
#       a failing input is written to build/fuzz/crashes/<target>/
#   bash scripts/fuzz.sh --merge <target>
#       replaces the saved corpus by a small set of the saved and found inputs that reaches every
#       branch that all of them reach (hit counts aside, so that the corpus stays small)
#
# Every run keeps the limits of the project's fuzzing: at most 1 s and 512 MiB for one input,
# inputs of at most 16 KiB, 4 KiB for emoticon_text, which runs every find and replacement of
# emoticons over its input (tests/fuzz/FuzzCorpusReplay.h checks the saved corpora against the
# same). The text parsers' targets also fail on any file opened while an input is processed, and
# count the second in processor time themselves; on a machine busy with other work, where the
# fuzzer's own wall-clock limit ends inputs that merely waited, QUELDA_FUZZ_TIMEOUT=<seconds>
# raises that one.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
FUZZ_DIR="$ROOT/build/fuzz"
LIMITS=(-timeout="${QUELDA_FUZZ_TIMEOUT:-1}" -rss_limit_mb=512 -malloc_limit_mb=512)

list_targets() {
  for f in "$ROOT"/tests/fuzz/*_fuzz.cpp; do
    basename "$f" _fuzz.cpp
  done
}

if (($# == 0)); then
  echo "Fuzz targets:"
  list_targets | sed 's/^/  /'
  exit 0
fi

merge=0
if [[ "$1" == "--merge" ]]; then
  merge=1
  shift
fi
target="$1"
seconds="${2:-60}"
shift $(($# < 2 ? $# : 2))
if ! list_targets | grep -x "$target" >/dev/null; then
  echo "No fuzz target \"$target\"; bash scripts/fuzz.sh lists them." >&2
  exit 2
fi

max_len=16384
if [[ "$target" == "emoticon_text" ]]; then max_len=4096; fi
LIMITS+=(-max_len="$max_len")

bash "$ROOT/scripts/install-deps.sh"
# The fuzz tree builds every library with the fuzzer's coverage and the sanitizers (the top
# CMakeLists.txt). CMake lists the sources when it runs: it runs again when a source file was
# added, removed or renamed (as in scripts/build.sh), or when this script configures otherwise.
CONFIGURE_STAMP="$FUZZ_DIR/configured.sha256"
configure_sum="$(sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)-$(source_list_sum)"
if [[ ! -f "$FUZZ_DIR/build.ninja" || ! -f "$CONFIGURE_STAMP" || "$(cat "$CONFIGURE_STAMP")" != "$configure_sum" ]]; then
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
    -DQUELDA_BUILD_FUZZ=ON -DQUELDA_BUILD_TESTS=OFF -DQUELDA_BUILD_BENCH=OFF -DQUELDA_UNITY_BUILD=ON >/dev/null
  echo "$configure_sum" > "$CONFIGURE_STAMP"
fi
cmake --build "$FUZZ_DIR" --target "${target}_fuzz" -j "$JOBS"
program="$FUZZ_DIR/tests/fuzz/${target}_fuzz"

# Started once on no input before it is used, so that a program the loader refuses, or one whose
# set-up fails, is named as such rather than taken for a finding.
load_check="$FUZZ_DIR/load-check/$target"
rm -rf "$load_check"
mkdir -p "$load_check"
if ! out="$(cd "$load_check" && QT_QPA_PLATFORM=offscreen timeout 120 "$program" -runs=0 2>&1)"; then
  printf 'The fuzz target does not start: %s\n%s\n' "$program" "$out" >&2
  exit 1
fi

saved="$ROOT/tests/fuzz/corpus/$target"
work="$FUZZ_DIR/work/$target"
crashes="$FUZZ_DIR/crashes/$target"
mkdir -p "$saved" "$work" "$crashes"
dictionary=()
if [[ -f "$ROOT/tests/fuzz/dict/$target.dict" ]]; then
  dictionary=(-dict="$ROOT/tests/fuzz/dict/$target.dict")
fi
export QT_QPA_PLATFORM=offscreen
cd "$FUZZ_DIR"

if ((merge)); then
  fresh="$FUZZ_DIR/merged/$target"
  rm -rf "$fresh"
  mkdir -p "$fresh"
  "$program" -merge=1 -use_counters=0 -use_value_profile=0 "${LIMITS[@]}" "$fresh" "$saved" "$work"
  rm -f "$saved"/*
  cp "$fresh"/* "$saved"/
  echo "tests/fuzz/corpus/$target: $(ls "$saved" | wc -l) inputs, $(du -sh "$saved" | cut -f1)"
  exit 0
fi

# Relative paths that an input names resolve in an empty folder of their own.
scratch="$FUZZ_DIR/scratch/$target"
mkdir -p "$scratch"
cd "$scratch"
# The regressions seed the run too: long inputs that the fuzzer, which grows its inputs slowly,
# would not reach in minutes.
seeds=("$saved")
if [[ -d "$ROOT/tests/fuzz/regressions/$target" ]]; then seeds+=("$ROOT/tests/fuzz/regressions/$target"); fi
"$program" "${LIMITS[@]}" "${dictionary[@]}" -use_value_profile=1 \
  -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" "$@" "$work" "${seeds[@]}"
