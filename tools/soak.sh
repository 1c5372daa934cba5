#!/usr/bin/env bash
# Long runs of the built module, each in one process, and their figures:
#   1. TRAININGS trainings (1000) on one loaded test kit, driven through the
#      exports with the module's clock and ticks in the test's hands, so a
#      training takes milliseconds; every record checked; widgets, open files,
#      heap in use and resident memory after training 10 and after the last.
#   2. CYCLES cycles (100) of load, initialise, one training, finalise and
#      unload, every record checked, then a clean exit.
#   3. TRAININGS trainings played by the host program's automatic patient on
#      the test kit, with real key events and the diagnostics box, every
#      record checked. The host keeps only the last 20 records and the last
#      boxes, so neither widgets, open files nor (after training 10) more
#      than 1 MiB of heap may be added.
# Growth beyond the bounds (no widget, no file, 256 KiB of heap, 4 MiB
# resident, checked by the tests; for the patient checked here), a
# mismatched record or an unclean exit fails the run. In a sanitizer build
# the heap figures say nothing (freed memory waits in the sanitizer's
# quarantine) and only widgets and files are compared.
#
#   tools/soak.sh [TRAININGS [CYCLES]]     (ZOL_BUILD: the build folder)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZOL_BUILD:-$root/build}"
trainings="${1:-1000}"
cycles="${2:-100}"
settled=10

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$build/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
status=0

# Runs one long-run test of the e2e program and prints its figures line.
long_test() {
  local filter="$1" start=$SECONDS rc=0
  shift
  env "$@" "$build/bin/e2e_tests" --gtest_filter="$filter" >"$out" 2>&1 || rc=$?
  echo "   $(grep -E '^(trainings|cycles):' "$out" || echo 'no figures')"
  echo "   $(grep -E '^\[  (PASSED|FAILED)' "$out" | head -n 1) exit $rc, $((SECONDS - start)) s"
  if [ "$rc" -ne 0 ]; then
    grep -E 'Failure' -A6 "$out" | head -n 40
    status=1
  fi
}

echo "== $trainings trainings on one module (test kit through the exports)"
long_test LongRunTrainings.OneModule ZOL_TRAININGS="$trainings"

echo "== $cycles cycles of load, init, one training, finalise, unload in one process"
long_test LongRun.LoadTrainUnloadCycles ZOL_CYCLES="$cycles"

echo "== $trainings trainings by the host's automatic patient (test kit, random:0.5, 3 tasks each)"
start=$SECONDS
rc=0
"$build/bin/host" --module "$build/bin/zol_KolvarieDremata_testkit.so" --autoplay random:0.5 \
  --trainings "$trainings" --tasks 3 --seed 5 --stats >"$out" 2>/dev/null || rc=$?
echo "   $(tail -n 1 "$out"), exit $rc, $((SECONDS - start)) s"
# "training N/M: ... widgets=W fds=F heap=HKiB rss=RKiB ok"
figures() { grep "^training $1/" "$out" | sed -E 's/.*widgets=([0-9]+) fds=([0-9]+) heap=([0-9]+)KiB rss=([0-9]+)KiB.*/\1 \2 \3 \4/'; }
read -r w1 f1 h1 r1 <<<"$(figures "$settled")"
read -r w2 f2 h2 r2 <<<"$(figures "$trainings")"
echo "   after training $settled: widgets=$w1 fds=$f1 heap=${h1}KiB rss=${r1}KiB;" \
  "after $trainings: widgets=$w2 fds=$f2 heap=${h2}KiB rss=${r2}KiB"
echo "   growth: widgets $((w2 - w1)), fds $((f2 - f1)), heap $((h2 - h1)) KiB and rss $((r2 - r1)) KiB"
heap_bound=1024
grep -q '^ZOL_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null && heap_bound=''
if [ "$rc" -ne 0 ] || [ "$w2" -ne "$w1" ] || [ "$f2" -ne "$f1" ] ||
  { [ -n "$heap_bound" ] && [ $((h2 - h1)) -gt "$heap_bound" ]; } ||
  ! grep -q "^autoplay: $trainings trainings, 0 mismatches$" "$out"; then
  status=1
fi

[ "$status" -eq 0 ] && echo "soak: passed" || echo "soak: FAILED"
exit "$status"
