#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once normally, once under ASan and UBSan; then
# the unit and window tests once more under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each phase's time on stderr, so that a slow run shows where its time went.
phase_start=$SECONDS
phase() {
  echo "test.sh: $1 took $((SECONDS - phase_start)) s (total $SECONDS s)" >&2
  phase_start=$SECONDS
}

bash scripts/install-deps.sh
phase "installing"

jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLUMN_ADDITION_WERROR=ON
cmake --build build -j"$jobs"
phase "the build"
(cd build && ctest --output-on-failure)
phase "its tests"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCOLUMN_ADDITION_SANITIZE=ON -DCOLUMN_ADDITION_WERROR=ON
cmake --build build-asan -j"$jobs"
phase "the sanitizers' build"
# The system's own libraries (X11, fontconfig, SDL's drivers) keep some allocations until exit.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure)
phase "its tests"

# ThreadSanitizer excludes the other sanitizers, so it has a folder of its own; the unit and window
# tests cover the threads (the start-up preload, the history's writer) and keep the pass short.
# Unoptimised: on two cores it builds in less than half the time, and the tests take a minute either way.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DCOLUMN_ADDITION_TSAN=ON -DCOLUMN_ADDITION_WERROR=ON
cmake --build build-tsan -j"$jobs" --target unit_tests window_tests
phase "the thread sanitizer's build"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
build-tsan/tests/unit_tests
build-tsan/tests/window_tests
phase "its tests"
