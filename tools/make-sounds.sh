#!/usr/bin/env bash
# Builds the sound generator in build-sounds/ and writes Sounds/boing.wav, kuku.wav and Drum1.wav.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-sounds"

cmake -S "$root/tools/soundgen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
mkdir -p "$root/Sounds"
"$build/soundgen" "$root/Sounds"
echo "Wrote $root/Sounds/boing.wav, kuku.wav and Drum1.wav"
# Whoever changes a sound sees at once how loud it is and how much of it small speakers play.
bash "$root/tools/measure-sounds.sh"
