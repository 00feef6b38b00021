#!/bin/sh
# Installs the build into a scratch prefix and checks that a desktop finds everything it needs.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install check: $*" >&2; exit 1; }
[ -x "$prefix/bin/column-addition" ] || fail "program missing"
[ -x "$prefix/bin/column-addition-start" ] || fail "starter missing"
for sound in boing.wav kuku.wav Drum1.wav; do
  [ -s "$prefix/share/column-addition/Sounds/$sound" ] || fail "sound $sound missing"
done
[ -s "$prefix/share/icons/hicolor/32x32/apps/column-addition.png" ] || fail "icon missing"
entry="$prefix/share/applications/column-addition.desktop"
grep -qx 'Name=Сложение чисел' "$entry" || fail "desktop entry has no Russian name"
grep -q '^Categories=.*Education;' "$entry" || fail "desktop entry is not in Education"
grep -q '^Exec=.*column-addition-start$' "$entry" || fail "desktop entry does not run the starter"
sh -n "$prefix/bin/column-addition-start" || fail "starter is not a valid script"
echo "install check: ok"
