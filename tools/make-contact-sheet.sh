#!/usr/bin/env bash
# Lays every committed picture out at 1:1 and 4:1 on build-pictures/contact-sheet.png, for a look by eye.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-pictures"

cmake -S "$root/tools/picturegen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target contactsheet -j2
"$build/contactsheet" "$root/assets/pictures" "$build/contact-sheet.png"
