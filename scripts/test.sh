#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
# Tests build a tree of their own without optimisation or debug information, so that a cold build
# and every test fit CI's time on two cores (optimising our libraries cost a sixth of their compile
# time, and the tests spend theirs waiting on the event loop, the peer and Qt's own code); the
# client's build keeps the default.
export QUELDA_PRESET="${QUELDA_PRESET:-ci}"
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bash "$ROOT/scripts/install-deps.sh" --tests
bash "$ROOT/scripts/build.sh"
cd "$BUILD_DIR"
export QT_QPA_PLATFORM=offscreen
# Crash tests fault on purpose: the sanitizer must leave fatal signals to our own handler. The
# sanitizer build checks for leaks when a program ends: one with a frame of ours fails the program.
# What Qt and the system's libraries keep until the process ends is suppressed by the list in
# tests/support/lsan-suppressions.txt, which never names our own code.
export ASAN_OPTIONS="${ASAN_OPTIONS:-handle_segv=0:handle_sigfpe=0:handle_sigbus=0:handle_sigill=0:detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/tests/support/lsan-suppressions.txt:print_suppressions=0}"
# The sanitizer build stops at the first undefined behaviour, so a green run means no report; the
# stack says where it came from.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
# Most test programs spend their time waiting on the event loop, the peer and timers rather than
# on the processor (on two cores, two at a time took 284 s, six at a time 107 s): run more
# programs at once than there are cores.
TEST_JOBS="${QUELDA_TEST_JOBS:-$((JOBS + 4))}"
status=0
ctest --output-on-failure -j "$TEST_JOBS" --timeout 300 "$@" || status=$?
if [[ $status -ne 0 && -f Testing/Temporary/LastTest.log ]]; then
  # CI keeps only the end of what a run printed: repeat there which cases failed and why, since the
  # programs' own output above may be cut off.
  log=Testing/Temporary/LastTest.log
  echo "Why (from $log):"
  grep -a -E -A3 '(: Failure$|^FAIL!|Subprocess aborted|\*\*\*Timeout|Exception: )' "$log" | head -n 60 || true
  echo "Failed cases:"
  grep -a -E '^\[  FAILED  \] [A-Za-z_]' "$log" | sort -u | head -n 20 || true
fi
exit "$status"
