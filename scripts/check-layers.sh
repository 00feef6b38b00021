#!/usr/bin/env bash
# Fails, naming the file and the line, when the lesson includes the program above it (app/) or the
# parents' page beside it (report/): the window gets what it needs handed in; or when a layer under the
# lesson (toolkit/, storage/, history/) includes it.
set -euo pipefail
cd "$(dirname "$0")/.."

if grep -nE '^#include "(app|report)/' lesson/*.h lesson/*.cpp; then
  echo "lesson/ includes app/ or report/ (above)" >&2
  exit 1
fi

# The layers under the lesson know nothing of it, nor of its pupils (lesson/Pupils.h).
if grep -rnE --include='*.h' --include='*.cpp' '^#include "(app|report|lesson)/' toolkit storage history; then
  echo "toolkit/, storage/ or history/ includes the lesson, the page or the program (above)" >&2
  exit 1
fi
