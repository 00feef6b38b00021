#!/usr/bin/env bash
# The desktop entry's actions: the installed entry is valid; «Успехи учеников», run as a desktop would
# run it, writes the parent's page in the user's data folder, and «Все задачи таблицей (CSV)» the
# table the page links to, beside it; the practice items turn each pupil's switch on and off, as the
# page then says.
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
grep -qx 'Actions=report;tasks;practice-girl-on;practice-girl-off;practice-boy-on;practice-boy-off;' "$entry" ||
  fail "the entry's actions are not the page, the table and the practice switches"

# Runs the Exec line of the action's group, split into words as the entry's simple form allows, as a
# desktop would: no terminal, and here no display either, so the page is written and not opened.
run_action() {
  local exec_line
  exec_line=$(awk -v group="[Desktop Action $1]" '/^\[/ { in_group = $0 == group } in_group && /^Exec=/ { sub(/^Exec=/, ""); print }' "$entry")
  [ -n "$exec_line" ] || fail "the action $1 has no Exec line"
  read -r -a command <<<"$exec_line"
  env -i PATH="$PATH" HOME="$work/home" "${command[@]}" >"$work/out.txt" 2>"$work/err.txt" ||
    fail "the action $1 failed: $(cat "$work/err.txt")"
}

run_action report
data="$work/home/.local/share/column-addition"
grep -q '<html lang="ru">' "$data/progress.html" || fail "no page in $data"
grep -q 'Успехи учеников' "$data/progress.html" || fail "the page has no title"
[ ! -e "$data/progress.csv" ] || fail "the page wrote the table, which is written on request only"
run_action tasks
[ -f "$data/progress.csv" ] || fail "the table's action wrote no CSV beside the page"
[ ! -e "$data/history.sqlite" ] || fail "the report created a history"

# Each practice item names the pupil and the state it sets, as the page tells the parent to choose it.
program="$work/prefix/bin/column-addition"
switches() { (cd "$data" && "$program" --practice); }
run_action practice-girl-on
grep -q 'Задачи по ошибкам девочке: включить' "$entry" || fail "the girl's item has no name"
[ "$(switches)" = $'girl: on\nboy: off' ] || fail "the girl's item did not turn her switch on: $(switches)"
run_action practice-boy-on
run_action practice-girl-off
[ "$(switches)" = $'girl: off\nboy: on' ] || fail "the items did not set the switches: $(switches)"
run_action practice-boy-off
[ "$(switches)" = $'girl: off\nboy: off' ] || fail "the boy's item did not turn his switch off: $(switches)"
echo "desktop action: ok"
