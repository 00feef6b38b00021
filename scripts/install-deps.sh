#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; runs apt-get only when one is missing.
set -euo pipefail

packages=(
  cmake g++ pkg-config make
  libsdl2-dev libsdl2-ttf-dev libjpeg62-turbo-dev libfontconfig-dev libfreetype-dev
  fonts-wine fonts-dejavu-core
  googletest libgtest-dev
  libcairo2-dev libpixman-1-dev
  libsqlite3-dev
  clang libclang-rt-14-dev clang-format
  xvfb xdotool imagemagick x11-utils x11-xserver-utils
  valgrind
  libx11-dev
  dpkg-dev file lintian appstream desktop-file-utils debootstrap
  chromium poppler-utils xdg-utils
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages need root: run this script as root, or apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
