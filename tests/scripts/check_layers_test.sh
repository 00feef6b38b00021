#!/usr/bin/env bash
# The layer check on tiny trees made for it: each case's tree must give the status and, when it
# fails, name what it found on the error stream.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Writes `text` into the case's tree at `path`.
put() {
  mkdir -p "$tree/$(dirname "$1")"
  printf '%s\n' "$2" >"$tree/$1"
}

clean_tree() {
  put history/Database.h '#include <sqlite3.h>'
  put history/Database.cpp '#include "history/Database.h"'
  put toolkit/Window.h '#include <string>'
  put toolkit/Window.cpp $'#include "toolkit/Window.h"\n#include <SDL.h>\n#include <X11/Xlib.h>'
  put lesson/Lesson.cpp '#include "toolkit/Window.h"'
  put report/Page.cpp '#include "history/Reader.h"'
  put history/Reader.h '#include <string>'
}

# B.h -> A.h -> C.h -> sqlite3.h, with A.h including B.h back: looked at first, A.h must not leave
# B.h judged clean while A.h is still being followed.
cycle_to_sqlite() {
  clean_tree
  put report/A.h $'#include "report/B.h"\n#include "report/C.h"'
  put report/B.h '#include "report/A.h"'
  put report/C.h '#include <sqlite3.h>'
}

sdl_in_the_lesson() {
  clean_tree
  put lesson/Sound.cpp '#include <SDL.h>'
}

fontconfig_in_a_toolkit_header() {
  clean_tree
  put toolkit/Fonts.h '#  include <fontconfig/fontconfig.h>'
}

pixman_in_the_page() {
  clean_tree
  put report/Chart.cpp '#include "pixman.h"'
}

# name, status, what stderr must hold ("" for nothing)
cases=(
  "clean_tree|0|"
  "cycle_to_sqlite|1|report/B.h -> report/A.h -> report/C.h -> sqlite3.h"
  "sdl_in_the_lesson|1|lesson/Sound.cpp:1:#include <SDL.h>"
  "fontconfig_in_a_toolkit_header|1|toolkit/Fonts.h:1:"
  "pixman_in_the_page|1|report/Chart.cpp:1:"
)

failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r name want_status want_text <<<"$row"
  tree=$scratch/$name
  mkdir -p "$tree"
  "$name"
  status=0
  errors=$(bash "$check" "$tree" 2>&1) || status=$?
  if [[ $status != "$want_status" ]]; then
    echo "$name: status $status, expected $want_status; it said:"$'\n'"$errors" >&2
    failures=1
  elif [[ -n $want_text && $errors != *"$want_text"* ]]; then
    echo "$name: no «$want_text» in what it said:"$'\n'"$errors" >&2
    failures=1
  elif [[ -z $want_text && -n $errors ]]; then
    echo "$name: said something of a clean tree:"$'\n'"$errors" >&2
    failures=1
  fi
done
exit "$failures"
