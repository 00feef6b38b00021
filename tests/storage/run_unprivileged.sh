#!/bin/sh
# Runs a test program from a fresh folder that is its working directory; when
# started as root, runs it as the unprivileged user 65534, since root passes
# every file mode. The program is copied there so that user can execute it
# whatever the modes of the build folder.
# Usage: run_unprivileged.sh PROGRAM [ARGUMENTS...]
set -eu

program=$1
shift
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$program" "$work/"
copy="$work/$(basename "$program")"
cd "$work"

status=0
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$work"
  setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all \
    "$copy" "$@" || status=$?
else
  "$copy" "$@" || status=$?
fi
exit "$status"
