#!/usr/bin/env bash
# The whole path on a fresh Debian 12: builds the package, installs it with apt into a new root so that
# apt resolves every dependency from Debian's archive, starts the program through the menu entry as a
# desktop user, plays one task and leaves with Yes, checks that the score landed in the user's folder,
# then removes the package and checks that none of its files is left while the score stays.
# Needs root and debootstrap; without them it says so and exits 77 (skipped).
# Usage: fresh_system_test.sh PLAYER WORK_FOLDER
set -euo pipefail

player=$(realpath "$1")
work=$2
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# The archive this machine itself installs bookworm from: the first source of its apt configuration
# (one-line or deb822) that serves that suite.
machine_mirror() {
  local files=() file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && files+=("$file")
  done
  [ ${#files[@]} -gt 0 ] || return 0
  awk '
    /^[[:space:]]*deb[[:space:]]/ {
      i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
      if ($(i + 1) == "bookworm") { print $i; exit }
    }
    /^[[:space:]]*$/ { uris = ""; types = "" }
    /^Types:/ { types = $0 }
    /^URIs:/ { uris = $2 }
    /^Suites:/ && types ~ /[[:space:]]deb([[:space:]]|$)/ && uris != "" {
      for (i = 2; i <= NF; i++) if ($i == "bookworm") { print uris; exit }
    }' "${files[@]}" 2>/dev/null
}
mirror=${FRESH_ROOT_MIRROR:-$(machine_mirror)}
user=pupil

if [ "$(id -u)" -ne 0 ] || ! command -v debootstrap >/dev/null; then
  echo "fresh system: needs root and debootstrap; skipped"
  exit 77
fi
mkdir -p "$work"
work=$(realpath "$work")
root=$work/root

mounted_under_root() { awk -v root="$root" 'index($2, root "/") == 1 { print $2 }' /proc/mounts | sort -r; }
unmount_all() {
  local point
  for point in $(mounted_under_root); do umount "$point" || umount -l "$point"; done
}
trap unmount_all EXIT
# What runs for the new root gets only what it needs: the caller's TMPDIR, HOME or LD_* name places
# and libraries of this machine, which the root does not have.
clean() { env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
step() { echo "fresh system: $*"; }
fail() { echo "fresh system: FAIL: $*" >&2; exit 1; }
[ -n "$mirror" ] || fail "no apt source of this machine serves bookworm; set FRESH_ROOT_MIRROR"

step "building the package"
cmake -S "$source" -B "$work/package" -DCMAKE_BUILD_TYPE=Release -DCOLUMN_ADDITION_TESTS=OFF >/dev/null
cmake --build "$work/package" -j2 >/dev/null
rm -f "$work"/package/column-addition_*.deb
(cd "$work/package" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(echo "$work"/package/column-addition_*.deb)
[ -f "$deb" ] || fail "cpack made no package"

step "making a fresh Debian 12 root"
unmount_all
# A root left from an earlier run still holding a mount must never be deleted: that would reach
# through the mount.
[ -z "$(mounted_under_root)" ] || fail "cannot unmount $(mounted_under_root)"
rm -rf "$root"
mkdir -p "$work/debootstrap-cache"
clean debootstrap --variant=minbase --cache-dir="$work/debootstrap-cache" bookworm "$root" "$mirror" \
  >"$work/debootstrap.log" 2>&1 || { tail -20 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
mount -t proc proc "$root/proc"
# The X server runs outside the root; its socket folder is shared with the desktop user inside. On a
# machine where no X server has run yet that folder does not exist: make it as an X server would.
if [ ! -d /tmp/.X11-unix ]; then
  mkdir -p /tmp/.X11-unix
  chmod 1777 /tmp/.X11-unix
fi
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
in_root useradd --create-home --shell /bin/sh "$user"

step "installing $(basename "$deb") with apt"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root apt-get install -y -qq "/tmp/$(basename "$deb")" >"$work/apt-install.log" 2>&1 ||
  { tail -30 "$work/apt-install.log" >&2; fail "apt could not install the package"; }
in_root dpkg-query -L column-addition >"$work/package-files"

step "starting the menu entry's command and playing one task"
clean FRESH_ROOT="$root" FRESH_ROOT_USER="$user" "$player" || fail "the task was not played to the end"
score=$root/home/$user/.local/share/column-addition/AS.txt
[ "$(cat "$score" 2>/dev/null)" = 1 ] || fail "the girl's score in $score is '$(cat "$score" 2>/dev/null)', not 1"

step "removing the package"
in_root apt-get purge -y -qq column-addition >"$work/apt-remove.log" 2>&1 ||
  { cat "$work/apt-remove.log" >&2; fail "apt could not remove the package"; }
left=()
while IFS= read -r path; do
  [ "$path" != /. ] || continue
  [ -e "$root$path" ] || [ -L "$root$path" ] || continue
  # A folder shared with other packages (/usr/share/icons …) stays.
  [ -d "$root$path" ] && [ ! -L "$root$path" ] && in_root dpkg-query -S "$path" >/dev/null 2>&1 && continue
  left+=("$path")
done <"$work/package-files"
[ ${#left[@]} -eq 0 ] || fail "left after removal: ${left[*]}"
[ "$(cat "$score" 2>/dev/null)" = 1 ] || fail "the score did not stay after removal"

unmount_all
[ -z "$(mounted_under_root)" ] && rm -rf "$root"
echo "fresh system: ok"
