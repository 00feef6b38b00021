#!/usr/bin/env bash
# Fails when a layer reaches one it must not know, naming the line or the chain of includes:
#  - the lesson includes the program above it (app/) or the parents' page beside it (report/): the
#    window gets what it needs handed in;
#  - a layer under the lesson (toolkit/, storage/, history/) includes it, its pupils
#    (lesson/Pupils.h), the page or the program;
#  - a file of the program outside toolkit/'s .cpp files includes SDL, SDL_ttf, fontconfig, libjpeg,
#    pixman or X11: the platform stays behind the toolkit's own headers, which include none of them.
#    The picture generators (tools/), the benchmarks and the tests are programs of their own;
#  - storage/ includes history/, which stands on it (for the rule on links);
#  - the diagnosis (diagnosis/) includes the page, the program, the window or the toolkit: it is pure,
#    standing only on the history's plain records and rules and the lesson's pure headers (the ladder,
#    the pupils' table);
#  - a source outside history/ includes sqlite3.h, itself or through a chain of our own headers:
#    SQLite stays behind history/'s headers. The tests and benchmarks of the history are exempt, as
#    they make and break database files on purpose.
# Checks the repository, or the tree given as its one argument (the script's own test gives it one).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

failed=0

include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*'

# Those of the paths given that exist: grep fails as a whole on one that does not, and a tree
# without a layer has nothing there to find.
present() {
  local path
  for path; do [[ -e $path ]] && printf '%s\n' "$path"; done
  return 0
}
shopt -s nullglob

# Lists the lines of the files (or folders) given that match `pattern`; false when there are none.
found() {
  local pattern=$1 paths
  shift
  mapfile -t paths < <(present "$@")
  ((${#paths[@]})) && grep -rnHE --include='*.h' --include='*.cpp' --include='*.c' "$pattern" "${paths[@]}"
}

if found '^#include "(app|report)/' lesson/*.h lesson/*.cpp; then
  echo "lesson/ includes app/ or report/ (above)" >&2
  failed=1
fi

# The layers under the lesson know nothing of it, nor of its pupils (lesson/Pupils.h).
if found '^#include "(app|report|lesson)/' toolkit storage history; then
  echo "toolkit/, storage/ or history/ includes the lesson, the page or the program (above)" >&2
  failed=1
fi

platform_header="$include_line[<\"](SDL[^>\"]*|fontconfig/[^>\"]*|jpeglib\.h|jerror\.h|turbojpeg\.h|pixman[^>\"]*|X11/[^>\"]*)[>\"]"
if found "$platform_header" app lesson storage history diagnosis report toolkit/*.h; then
  echo "a file outside toolkit/'s .cpp files includes SDL, SDL_ttf, fontconfig, libjpeg, pixman or X11 (above)" >&2
  failed=1
fi

# The diagnosis stands on pure rules only: of history/ its plain records and rules, of lesson/ the
# ladder and the pupils' table; never the page, the program, the toolkit or a library's window.
if found '^#include "(app|report|toolkit|storage)/' diagnosis; then
  echo "diagnosis/ includes the page, the program, the toolkit or the score files (above)" >&2
  failed=1
fi
if found '^#include "lesson/' diagnosis |
   grep -vE '"lesson/(Ladder|LadderDraw|Pupils)\.h"'; then
  echo "diagnosis/ includes more of the lesson than its pure rules (above)" >&2
  failed=1
fi
if found '^#include "history/' diagnosis |
   grep -vE '"history/(TaskRecord|MistakeKind|Outcome|LocalCalendar)\.h"'; then
  echo "diagnosis/ includes more of the history than its plain records and rules (above)" >&2
  failed=1
fi
if found '^#include <(SDL|sqlite3|pixman|fontconfig|X11)' diagnosis; then
  echo "diagnosis/ includes a library of the window or of SQLite (above)" >&2
  failed=1
fi

# The simulated pupils are written from the research, never from the diagnosis: they, the tests and
# the benches that hold the diagnosis against them reach it only through tests/support/PupilVerdict.h.
pupils_and_their_judges=(tests/support/{SimulatedPupil,PupilHabit,HabitMix,PupilSlips,SumBoxes}.{h,cpp}
                         tests/unit/diagnosis_pupils_test.cpp tests/unit/diagnosis_changing_pupils_test.cpp
                         bench/{diagnosis_bench,changing_pupils_bench,practice_bench,PupilRow,TellingRounds,DiagnosisOutcome}.{h,cpp})
if found '^#include "diagnosis/' "${pupils_and_their_judges[@]}"; then
  echo "a simulated pupil, or a test or bench of them, includes the diagnosis (above): read it through tests/support/PupilVerdict.h" >&2
  failed=1
fi

# The layers under the diagnosis know nothing of it.
if found '^#include "diagnosis/' toolkit storage history lesson; then
  echo "toolkit/, storage/, history/ or lesson/ includes the diagnosis (above)" >&2
  failed=1
fi

# The history follows the score files' rule for links; the score files know nothing of the history.
if found '^#include "history/' storage; then
  echo "storage/ includes history/ (above: the history stands on storage, not the other way)" >&2
  failed=1
fi

# The page's rooms, each standing only on the rooms below it (and on itself); a file of report/ outside
# every room is itself a fault, so that a new file is put in its place.
declare -A report_room_may_use=(
  [markup]=''
  [sheet]='markup'
  [figures]='sheet'
  [words]='figures'
  [charts]='markup|figures|words'
  [text]='markup|figures|words'
  [table]='markup|words'
  [page]='markup|sheet|figures|words|charts|table'
  [commands]='markup|sheet|figures|words|charts|table|text|page'
)
for file in report/*.h report/*.cpp; do
  echo "$file: a file of report/ outside its rooms (${!report_room_may_use[*]})" >&2
  failed=1
done
for folder in report/*/; do
  folder=${folder%/}
  if [[ ! -v report_room_may_use[${folder#report/}] ]]; then
    echo "$folder: a room of report/ that the layer check does not know" >&2
    failed=1
  fi
done
for room in "${!report_room_may_use[@]}"; do
  allowed="$room${report_room_may_use[$room]:+|${report_room_may_use[$room]}}"
  if found '^#include "report/' "report/$room" | grep -vE "\"report/($allowed)/"; then
    echo "report/$room/ includes a room of the page above it (above; it may use: ${report_room_may_use[$room]:-none})" >&2
    failed=1
  fi
done

# Every file of ours: the sources to check, and the headers a chain may pass through.
mapfile -t files < <(find . \( -path './build*' -o -path './.*' \) -prune -o -type f \
                       \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print | sed 's|^\./||' | sort)

# The files each file includes by quotes ("a b c"): by their path from the top folder, or beside it.
declare -A includes_of
# How each file reaches sqlite3.h ("a -> b -> sqlite3.h"); unset while it is not known to.
declare -A chain_of
for file in "${files[@]}"; do
  folder=.
  [[ $file == */* ]] && folder=${file%/*}
  if grep -qE "$include_line[<\"]sqlite3\.h[>\"]" "$file"; then
    chain_of[$file]="$file -> sqlite3.h"
  fi
  list=""
  while read -r name; do
    if [[ -f $name ]]; then
      list+=" $name"
    elif [[ -f $folder/$name ]]; then
      list+=" $folder/$name"
    fi
  done < <(sed -nE "s/$include_line\"([^\"]+)\".*/\\1/p" "$file")
  includes_of[$file]=$list
done

# Spread the chains back along the includes until nothing changes: a file on an include cycle is
# judged by everything the cycle reaches, whichever of its files was looked at first.
changed=1
while ((changed)); do
  changed=0
  for file in "${files[@]}"; do
    [[ -v chain_of[$file] ]] && continue
    for included in ${includes_of[$file]}; do
      if [[ -v chain_of[$included] ]]; then
        chain_of[$file]="$file -> ${chain_of[$included]}"
        changed=1
        break
      fi
    done
  done
done

for file in "${files[@]}"; do
  case $file in history/* | tests/* | bench/*) continue ;; esac
  if [[ -v chain_of[$file] ]]; then
    echo "${chain_of[$file]}" >&2
    failed=1
  fi
done
if ((failed)); then
  echo "(above: a layer includes what it must not)" >&2
fi
exit "$failed"
