#!/usr/bin/env bash
# The desktop entry's «Успехи учеников» action: the installed entry is valid, and its Exec line, run
# as a desktop would run it, writes the parent's page in the user's data folder.
# Usage: desktop_action_test.sh BUILD_FOLDER WORK_FOLDER
set -euo pipefail

build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/home"
cmake --install "$build" --prefix "$work/prefix" >/dev/null

fail() {
  echo "desktop action: $*" >&2
  exit 1
}

entry="$work/prefix/share/applications/column-addition.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
grep -qx 'Actions=report;' "$entry" || fail "no action in the entry"

# The Exec line of the action's group, split into words as the entry's simple form allows.
exec_line=$(awk '/^\[/ { group = $0 } group == "[Desktop Action report]" && /^Exec=/ { sub(/^Exec=/, ""); print }' "$entry")
[ -n "$exec_line" ] || fail "the action has no Exec line"
read -r -a command <<<"$exec_line"

# No desktop in the test: the page is written and not opened.
env -i PATH="$PATH" HOME="$work/home" "${command[@]}" >"$work/out.txt" 2>"$work/err.txt" ||
  fail "the action's command failed: $(cat "$work/err.txt")"
data="$work/home/.local/share/column-addition"
grep -q '<html lang="ru">' "$data/progress.html" || fail "no page in $data"
grep -q 'Успехи учеников' "$data/progress.html" || fail "the page has no title"
[ -f "$data/progress.csv" ] || fail "no CSV beside the page"
[ ! -e "$data/history.sqlite" ] || fail "the report created a history"
echo "desktop action: ok"
