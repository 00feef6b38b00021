#!/bin/sh
# Builds the Debian package of a build folder and checks it as the archive's tools and a software
# centre would: its name, that it installs under /usr, its dependencies, lintian, the menu entry and the
# software centre entry.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "package check: $*" >&2; exit 1; }
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
version=$(zcat "$build/packaging/changelog.gz" | sed -n '1s/^column-addition (\([^)]*\)).*/\1/p')
deb=$work/out/column-addition_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/out")"

dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '^\./usr/' && fail "files outside /usr"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in 'fonts-wine | fonts-dejavu-core' libsdl2-2.0-0 libsdl2-ttf-2.0-0 libjpeg62-turbo libfontconfig1 \
  libsqlite3-0; do
  case "$depends" in *"$needed"*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done

dpkg-deb -x "$deb" "$work/root"
entry=$work/root/usr/share/applications/column-addition.desktop
grep -qx 'Exec=/usr/bin/column-addition-start' "$entry" || fail "the menu entry does not start /usr/bin's starter"
grep -qx "program='/usr/bin/column-addition'" "$work/root/usr/bin/column-addition-start" ||
  fail "the starter does not start /usr/bin's program"
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian reports an error"; }
# Built as Debian builds every package: fortified, stack-protected, PIE, full RELRO, bound at start.
grep 'hardening-' "$work/lintian.log" >&2 && fail "lintian finds the program not hardened"
echo "package check: ok"
