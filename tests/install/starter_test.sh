#!/bin/sh
# Runs the installed starter in front of a stand-in program that reports where it was started, for
# desktop users in the situations a home folder can be in. As root, the users are played by the
# unprivileged user 65534, since root may write anywhere.
set -eu
build=$1
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
starter=$prefix/bin/column-addition-start
sounds=$prefix/share/column-addition/Sounds

# The program's stand-in: writes its working folder, what it finds as Sounds there and its arguments.
cat >"$prefix/bin/column-addition" <<'STANDIN'
#!/bin/sh
echo "started in $(pwd)"
echo "sounds $(readlink -f Sounds)"
for argument in "$@"; do echo "argument $argument"; done
STANDIN
# A dialog tool that only records what it was asked to show.
mkdir "$work/tools"
cat >"$work/tools/xmessage" <<'RECORDER'
#!/bin/sh
printf '%s\n' "$@" >"$DIALOG_RECORD"
RECORDER
chmod 755 "$prefix/bin/column-addition" "$work/tools/xmessage"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

as_user() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all "$@"
  else
    "$@"
  fi
}
user_home() {
  mkdir -p "$1"
  [ "$(id -u)" -ne 0 ] || chown 65534:65534 "$1"
}

user_home "$work/records"
dialog=$work/records/dialog

# Runs the starter as a desktop user with HOME=$1 (and XDG_DATA_HOME=$2 when given); leaves its
# output in $out, its standard error in $err and its status in $status.
start() {
  out=$work/out err=$work/err status=0
  as_user env -i PATH="$work/tools:/usr/bin:/bin" HOME="$1" ${2:+XDG_DATA_HOME="$2"} DISPLAY=:99 \
    DIALOG_RECORD="$dialog" "$starter" >"$out" 2>"$err" || status=$?
}
expect_started_in() {
  grep -qx "started in $1" "$out" || fail "$2: not started in $1: $(cat "$out" "$err")"
}

# Two users: each gets a folder of their own, with the installed sounds linked in.
for user in anna boris; do
  user_home "$work/$user"
  start "$work/$user"
  expect_started_in "$work/$user/.local/share/column-addition" "first start of $user"
  grep -qx "sounds $(readlink -f "$sounds")" "$out" || fail "$user: installed sounds not linked"
done

# The history's options reach the program as they were given, a file name with a space and all.
user_home "$work/history"
as_user env -i PATH="$work/tools:/usr/bin:/bin" HOME="$work/history" "$starter" --history-csv "my tasks.csv" \
  >"$work/out" 2>"$work/err" || fail "starter with arguments: $(cat "$work/err")"
[ "$(grep '^argument ' "$work/out")" = "argument --history-csv
argument my tasks.csv" ] || fail "arguments not passed on: $(cat "$work/out")"

# XDG_DATA_HOME, when absolute, is where the folder goes; a relative one is ignored.
user_home "$work/xdg"
start "$work/xdg" "$work/xdg/data"
expect_started_in "$work/xdg/data/column-addition" "absolute XDG_DATA_HOME"
start "$work/xdg" "relative/data"
expect_started_in "$work/xdg/.local/share/column-addition" "relative XDG_DATA_HOME"

# A sounds folder of the user's own, or a link to one, is kept as it is; a link left dangling is pointed at the
# installed sounds again.
user_home "$work/own"
own_sounds=$work/own/.local/share/column-addition/Sounds
mkdir -p "$own_sounds" && echo mine >"$own_sounds/boing.wav"
[ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$work/own"
start "$work/own"
grep -qx "sounds $own_sounds" "$out" && [ "$(cat "$own_sounds/boing.wav")" = mine ] ||
  fail "the user's own sounds folder was not kept"
user_home "$work/linked/.local/share/column-addition"
ln -s "$own_sounds" "$work/linked/.local/share/column-addition/Sounds"
[ "$(id -u)" -ne 0 ] || chown -hR 65534:65534 "$work/linked"
start "$work/linked"
grep -qx "sounds $own_sounds" "$out" || fail "a link to the user's own sounds folder was not kept"
user_home "$work/dangling/.local/share/column-addition"
ln -s /nonexistent/Sounds "$work/dangling/.local/share/column-addition/Sounds"
[ "$(id -u)" -ne 0 ] || chown -hR 65534:65534 "$work/dangling"
start "$work/dangling"
grep -qx "sounds $(readlink -f "$sounds")" "$out" || fail "a dangling sounds link was not replaced"

# A home that cannot hold the folder: the program does not start, and the reason is said on
# standard error and in a dialog.
mkdir -p "$work/read-only" "$work/read-only-data/.local/share/column-addition"
chmod 555 "$work/read-only" "$work/read-only-data/.local/share/column-addition"
for case in "read-only|$work/read-only|cannot create $work/read-only/.local/share/column-addition" \
  "read-only folder|$work/read-only-data|cannot write in $work/read-only-data/.local/share/column-addition" \
  "missing|$work/nowhere|the home folder $work/nowhere does not exist" \
  "unset||no home folder is set"; do
  name=${case%%|*} rest=${case#*|}
  home=${rest%%|*} message=${rest#*|}
  rm -f "$dialog"
  start "$home"
  [ "$status" -eq 1 ] || fail "$name home: status $status, not 1"
  [ ! -s "$out" ] || fail "$name home: the program was started"
  grep -qF "$message" "$err" || fail "$name home: no clear message on standard error: $(cat "$err")"
  grep -qF "$message" "$dialog" 2>/dev/null || fail "$name home: no dialog saying: $message"
done
[ ! -e "$work/nowhere" ] || fail "a missing home folder was created"

[ "$failures" -eq 0 ] || exit 1
echo "starter: ok"
