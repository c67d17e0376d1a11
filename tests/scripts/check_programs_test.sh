#!/usr/bin/env bash
# scripts/check-programs.sh must fail, naming the program, when the loader refuses one; pass and
# remember the programs that load; and check again only what was linked since.
#   check_programs_test.sh <source folder> <load probe library>
set -euo pipefail
ROOT="$1"
PROBE="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"

fail() { echo "FAIL: $*" >&2; exit 1; }

cat > lib.c <<'C'
int answer(void) { return 42; }
C
cat > main.c <<'C'
int answer(void);
int main(void) { return answer() == 42 ? 0 : 1; }
C
cat > gtest_like.c <<'C'
#include <stdio.h>
#include <string.h>
int main(int argc, char** argv) {
  if (argc == 2 && strcmp(argv[1], "--gtest_list_tests") == 0) { puts("Suite.\n  Case"); return 0; }
  return 3;
}
C
cc -shared -fPIC -o libanswer.so lib.c
cc -o good main.c -L. -lanswer -Wl,-rpath,"$WORK"
cc -o refused main.c -L. -lanswer -Wl,-rpath,"$WORK/missing"
cc -o listing gtest_like.c
cc -o runs_main_and_fails main.c -L. -lanswer -Wl,-rpath,"$WORK"  # would exit 1 if main ran

mkdir build
{
  echo "probe $PROBE"
  echo "program $WORK/good"
  echo "test $WORK/listing"
  echo "program $WORK/refused"
} > build/programs.txt

if out="$(QUELDA_JOBS=2 bash "$ROOT/scripts/check-programs.sh" build 2>&1)"; then
  fail "a program the loader refuses passed: $out"
fi
grep -q "Program does not start.*$WORK/refused" <<<"$out" || fail "the refused program is not named: $out"
grep -q "$WORK/good" build/programs-checked.txt || fail "the loading program was not remembered"
grep -q "$WORK/listing" build/programs-checked.txt || fail "the test program was not remembered"
grep -q "$WORK/refused" build/programs-checked.txt && fail "the refused program was remembered"

# The probe ends a program before its main: a program whose main would fail still passes.
{
  echo "probe $PROBE"
  echo "program $WORK/good"
  echo "test $WORK/listing"
  echo "program $WORK/runs_main_and_fails"
} > build/programs.txt
out="$(QUELDA_JOBS=2 bash "$ROOT/scripts/check-programs.sh" build 2>&1)" || fail "loading programs failed: $out"
grep -q "Started 1 programs" <<<"$out" || fail "programs already checked were started again: $out"

# Nothing new: nothing is started.
out="$(QUELDA_JOBS=2 bash "$ROOT/scripts/check-programs.sh" build 2>&1)" || fail "second run failed: $out"
[[ -z "$out" ]] || fail "an unchanged build started programs again: $out"

# A program linked again is checked again.
touch -d '+1 minute' good
out="$(QUELDA_JOBS=2 bash "$ROOT/scripts/check-programs.sh" build 2>&1)" || fail "relinked run failed: $out"
grep -q "Started 1 programs" <<<"$out" || fail "a relinked program was not checked again: $out"
echo "check-programs: all cases passed"
