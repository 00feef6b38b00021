#!/usr/bin/env bash
# Fails when a layer reaches one it must not know, naming the line or the chain of includes:
#  - the lesson includes the program above it (app/) or the parents' page beside it (report/): the
#    window gets what it needs handed in;
#  - a layer under the lesson (toolkit/, storage/, history/) includes it, its pupils
#    (lesson/Pupils.h), the page or the program;
#  - the diagnosis (diagnosis/) includes the page, the program, the window or the toolkit: it is pure,
#    standing only on the history's plain records and rules and the lesson's pure headers (the ladder,
#    the pupils' table);
#  - a source outside history/ includes sqlite3.h, itself or through a chain of our own headers:
#    SQLite stays behind history/'s headers. The tests and benchmarks of the history are exempt, as
#    they make and break database files on purpose.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0

if grep -nE '^#include "(app|report)/' lesson/*.h lesson/*.cpp; then
  echo "lesson/ includes app/ or report/ (above)" >&2
  failed=1
fi

# The layers under the lesson know nothing of it, nor of its pupils (lesson/Pupils.h).
if grep -rnE --include='*.h' --include='*.cpp' '^#include "(app|report|lesson)/' toolkit storage history; then
  echo "toolkit/, storage/ or history/ includes the lesson, the page or the program (above)" >&2
  failed=1
fi

# The diagnosis stands on pure rules only: of history/ its plain records and rules, of lesson/ the
# ladder and the pupils' table; never the page, the program, the toolkit or a library's window.
if grep -rnE --include='*.h' --include='*.cpp' '^#include "(app|report|toolkit|storage)/' diagnosis; then
  echo "diagnosis/ includes the page, the program, the toolkit or the score files (above)" >&2
  failed=1
fi
if grep -rnE --include='*.h' --include='*.cpp' '^#include "lesson/' diagnosis |
   grep -vE '"lesson/(Ladder|LadderDraw|Pupils)\.h"'; then
  echo "diagnosis/ includes more of the lesson than its pure rules (above)" >&2
  failed=1
fi
if grep -rnE --include='*.h' --include='*.cpp' '^#include "history/' diagnosis |
   grep -vE '"history/(TaskRecord|MistakeKind|Outcome|LocalCalendar)\.h"'; then
  echo "diagnosis/ includes more of the history than its plain records and rules (above)" >&2
  failed=1
fi
if grep -rnE --include='*.h' --include='*.cpp' '^#include <(SDL|sqlite3|pixman|fontconfig|X11)' diagnosis; then
  echo "diagnosis/ includes a library of the window or of SQLite (above)" >&2
  failed=1
fi

# The layers under the diagnosis know nothing of it.
if grep -rnE --include='*.h' --include='*.cpp' '^#include "diagnosis/' toolkit storage history lesson; then
  echo "toolkit/, storage/, history/ or lesson/ includes the diagnosis (above)" >&2
  failed=1
fi

# How each of our files reaches sqlite3.h ("a -> b -> sqlite3.h"), or "" when it does not.
declare -A chain_of

# The files `file` includes by quotes: by their path from the top folder, or beside `file`.
quoted_includes() {
  local file=$1 name folder=.
  [[ $file == */* ]] && folder=${file%/*}
  sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file" |
    while read -r name; do
      if [[ -f $name ]]; then
        echo "$name"
      elif [[ -f $folder/$name ]]; then
        echo "$folder/$name"
      fi
    done
}

trace() {
  local file=$1 included
  [[ -v chain_of[$file] ]] && return 0
  chain_of[$file]=""  # an include cycle stops here
  if grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]sqlite3\.h[>"]' "$file"; then
    chain_of[$file]="$file -> sqlite3.h"
    return 0
  fi
  while read -r included; do
    trace "$included"
    if [[ -n ${chain_of[$included]} ]]; then
      chain_of[$file]="$file -> ${chain_of[$included]}"
      return 0
    fi
  done < <(quoted_includes "$file")
}

while read -r source; do
  trace "$source"
  if [[ -n ${chain_of[$source]} ]]; then
    echo "${chain_of[$source]}" >&2
    failed=1
  fi
done < <(find . \( -path ./history -o -path ./tests -o -path ./bench -o -path './build*' -o -path './.*' \) \
           -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print |
         sed 's|^\./||' | sort)
if ((failed)); then
  echo "(above: a layer includes what it must not)" >&2
fi
exit "$failed"
