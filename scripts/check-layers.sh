#!/usr/bin/env bash
# Fails, naming the file and the line, when the lesson includes the program above it (app/) or the
# parents' page beside it (report/): the window gets what it needs handed in.
set -euo pipefail
cd "$(dirname "$0")/.."

if grep -nE '^#include "(app|report)/' lesson/*.h lesson/*.cpp; then
  echo "lesson/ includes app/ or report/ (above)" >&2
  exit 1
fi
