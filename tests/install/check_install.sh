#!/bin/sh
# Installs the build into a scratch prefix and checks that a desktop finds everything it needs there.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install check: $*" >&2; exit 1; }
[ -x "$prefix/bin/column-addition" ] || fail "program missing"
[ -x "$prefix/bin/column-addition-start" ] || fail "starter missing"
grep -qx "program='$prefix/bin/column-addition'" "$prefix/bin/column-addition-start" ||
  fail "the starter does not start the program installed beside it"
for sound in boing.wav kuku.wav Drum1.wav; do
  [ -s "$prefix/share/column-addition/Sounds/$sound" ] || fail "sound $sound missing"
done
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/column-addition.png
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x$size" ] || fail "no ${size}-pixel icon"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/column-addition.svg" || fail "scalable icon missing"
entry="$prefix/share/applications/column-addition.desktop"
grep -qx 'Name=Сложение чисел' "$entry" || fail "desktop entry has no Russian name"
grep -q '^Categories=.*Education;' "$entry" || fail "desktop entry is not in Education"
grep -qx "Exec=$prefix/bin/column-addition-start" "$entry" || fail "desktop entry does not run the starter"
grep -q '<launchable type="desktop-id">column-addition.desktop<' "$prefix"/share/metainfo/*.metainfo.xml ||
  fail "no software centre entry for the desktop entry"
zcat "$prefix/share/man/man1/column-addition-start.1.gz" | grep -q '^\.SH "RESETTING A SCORE"' ||
  fail "no manual page for the starter"
[ -s "$prefix/share/doc/column-addition/copyright" ] || fail "copyright missing"
zcat "$prefix/share/doc/column-addition/changelog.gz" | grep -q '^column-addition (' || fail "changelog missing"
echo "install check: ok"
