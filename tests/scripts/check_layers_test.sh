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
  put report/page/Page.cpp $'#include "history/Reader.h"\n#include "report/words/Words.h"'
  put report/words/Words.h '#include <string>'
  put history/Reader.h '#include <string>'
}

# B.h -> A.h -> C.h -> sqlite3.h, with A.h including B.h back: looked at first, A.h must not leave
# B.h judged clean while A.h is still being followed.
cycle_to_sqlite() {
  clean_tree
  put report/page/A.h $'#include "report/page/B.h"\n#include "report/page/C.h"'
  put report/page/B.h '#include "report/page/A.h"'
  put report/page/C.h '#include <sqlite3.h>'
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
  put report/charts/Chart.cpp '#include "pixman.h"'
}

# The page's words drawing the page they are part of: the rooms point down only.
words_use_the_page() {
  clean_tree
  put report/words/Words.cpp '#include "report/page/Page.h"'
}

loose_file_in_report() {
  clean_tree
  put report/Loose.cpp '#include <string>'
}

room_the_check_does_not_know() {
  clean_tree
  put report/misc/Thing.cpp '#include <string>'
}

# A simulated pupil that plays by the diagnosis's own forms could never find it wrong.
pupil_from_the_diagnosis() {
  clean_tree
  put tests/support/PupilHabit.cpp '#include "diagnosis/Forms.h"'
}

# name, status, what stderr must hold ("" for nothing)
cases=(
  "clean_tree|0|"
  "cycle_to_sqlite|1|report/page/B.h -> report/page/A.h -> report/page/C.h -> sqlite3.h"
  "sdl_in_the_lesson|1|lesson/Sound.cpp:1:#include <SDL.h>"
  "fontconfig_in_a_toolkit_header|1|toolkit/Fonts.h:1:"
  "pixman_in_the_page|1|report/charts/Chart.cpp:1:"
  "words_use_the_page|1|report/words/Words.cpp:1:#include \"report/page/Page.h\""
  "loose_file_in_report|1|report/Loose.cpp: a file of report/ outside its rooms"
  "pupil_from_the_diagnosis|1|tests/support/PupilHabit.cpp:1:#include \"diagnosis/Forms.h\""
  "room_the_check_does_not_know|1|report/misc: a room of report/ that the layer check does not know"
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
