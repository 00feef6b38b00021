#!/bin/sh
# Starts the installed program in the fresh root as a desktop does: the menu entry's Exec line, run by
# the desktop user with a login's environment, on the caller's X display.
set -eu
root=$FRESH_ROOT
user=$FRESH_ROOT_USER
entry=$root/usr/share/applications/column-addition.desktop
# Field codes (%f, %U …) stand for files to open; the entry is started with none.
command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[a-zA-Z]//g')
[ -n "$command" ] || { echo "no Exec line in $entry" >&2; exit 1; }
ids=$(awk -F: -v user="$user" '$1 == user { print $3 ":" $4 }' "$root/etc/passwd")
exec env -i HOME="/home/$user" USER="$user" LOGNAME="$user" SHELL=/bin/sh LANG=C.UTF-8 \
  PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$DISPLAY" \
  /usr/sbin/chroot --userspec="$ids" "$root" /bin/sh -c "exec $command"
