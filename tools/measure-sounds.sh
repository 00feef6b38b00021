#!/usr/bin/env bash
# Builds the sound meter in build-soundmeter/ and prints the figures of Sounds/*.wav (or of the files named).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-soundmeter"

cmake -S "$root/tools/soundmeter" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target soundmeter -j2 >/dev/null
if [ $# -eq 0 ]; then
  set -- "$root/Sounds/Drum1.wav" "$root/Sounds/boing.wav" "$root/Sounds/kuku.wav"
fi
"$build/soundmeter" "$@"
