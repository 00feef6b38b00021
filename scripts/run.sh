#!/usr/bin/env bash
# Installs what is missing, builds the program, and runs it from the project folder, which holds Sounds/;
# the pupils' score files (AS.txt, ES.txt) are written there.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target column-addition
exec ./build/app/column-addition
