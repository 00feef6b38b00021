#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once normally, once under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLUMN_ADDITION_WERROR=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCOLUMN_ADDITION_SANITIZE=ON -DCOLUMN_ADDITION_WERROR=ON
cmake --build build-asan -j"$jobs"
# The system's own libraries (X11, fontconfig, SDL's drivers) keep some allocations until exit.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure)
