#!/usr/bin/env bash
# Repeats the end-to-end test that floods the program with random clicks and keys and then answers
# Yes, and counts the runs that ended with status 0 (before the fix, about 15 % ended with 1).
#
#   bench/exit_flood.sh            # 20 runs, in build/
#   RUNS=50 BUILD_DIR=build-mine bench/exit_flood.sh
#   FLOOD_SEED=1234 RUNS=1 bench/exit_flood.sh   # replays the flood a failed run printed
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-20}
build=${BUILD_DIR:-build}

bash scripts/install-deps.sh
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j2 --target e2e_tests >/dev/null

log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$build/tests/e2e/e2e_tests" --gtest_filter='ExitUnderFloodTest.*' --gtest_repeat="$runs" >"$log" 2>&1 || true
passed=$(grep -c '^\[       OK \] ExitUnderFloodTest' "$log" || true)
echo "exit after a flood of input: $passed of $runs runs ended with status 0"
if [[ $passed -ne $runs ]]; then
  grep -E 'exit status|killed by signal|X Error' "$log" | sort | uniq -c || true
  exit 1
fi
