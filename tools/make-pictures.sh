#!/usr/bin/env bash
# Builds the picture generator into build-pictures/ and draws every picture into assets/pictures/,
# the icon into assets/icon.png and its other sizes into assets/icons/, and the high-resolution masters
# into assets/masters/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-pictures"

cmake -S "$root/tools/picturegen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target picturegen -j2
"$build/picturegen" "$root/assets/pictures" "$root/assets/icon.png" "$root/assets/icons" \
  "$root/assets/masters"
