#!/usr/bin/env bash
# Prints the practice sheet of a one-task history and of a ten-year one in headless chromium: it is
# one A4 page of its own, every answer of the sheet's tasks stands whole on one line behind the cut
# line, and its ink (poppler's picture of the page) keeps inside the printable area, so no number is
# cut off at a margin.
# Usage: sheet_print_test.sh REPORT_FIXTURE_PAGES WORK_FOLDER
set -euo pipefail

pages_tool=$1
work=$2
page_fixtures=(one-task ten-years)
source "$(dirname "${BASH_SOURCE[0]}")/headless_browser.sh"

# A4 at 96 dpi, and the page's 11 mm margin with a millimetre to spare: ink that a margin cut off
# would reach its edge.
dpi=96
page_width=794
page_height=1123
inset=$(((11 + 1) * dpi * 10 / 254))

for fixture in "${page_fixtures[@]}"; do
  pdf="$work/$fixture.pdf"
  browser --no-pdf-header-footer --print-to-pdf="$pdf" "file://$work/$fixture.html" >/dev/null 2>&1
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
  sheet=0
  for ((page = 1; page <= pages; page++)); do
    if pdftotext -f "$page" -l "$page" "$pdf" - | grep -q 'Листок для занятий'; then
      [ "$sheet" -eq 0 ] || fail "$fixture: the sheet's heading is on pages $sheet and $page"
      sheet=$page
    fi
  done
  [ "$sheet" -gt 0 ] || { fail "$fixture: no sheet printed"; continue; }
  text=$(pdftotext -layout -f "$sheet" -l "$sheet" "$pdf" -)
  for words in 'Имя' 'Дата' 'Образец' 'отрезать' 'Ответы'; do
    grep -q "$words" <<<"$text" || fail "$fixture: «$words» is not on the sheet's page"
  done
  # Text before the heading would be the pupil's section running on to the sheet's page.
  head -c 200 <<<"$text" | grep -q 'Листок для занятий' || fail "$fixture: other text before the sheet"
  if [ "$sheet" -lt "$pages" ] &&
    pdftotext -f $((sheet + 1)) -l $((sheet + 1)) "$pdf" - | grep -Eq 'Ответы|отрезать|^1[0-2]?\) [0-9]'; then
    fail "$fixture: the sheet runs on to the next page"
  fi

  number=0
  for task in $(grep -o 'data-practice="[0-9]*+[0-9]*"' "$work/$fixture.html" | grep -o '[0-9]*+[0-9]*'); do
    number=$((number + 1))
    grep -q "$number) $((task))\b" <<<"$text" || fail "$fixture: answer $number) $((task)) is not whole on one line"
  done
  [ "$number" -eq 12 ] || fail "$fixture: $number tasks on the sheet"
  line=$(grep -E '(^| )1\) [0-9]' <<<"$text" || true)
  grep -q ' 6) [0-9]' <<<"$line" || fail "$fixture: the first six answers are not on one line: $line"

  pdftoppm -f "$sheet" -l "$sheet" -r "$dpi" -png "$pdf" "$work/$fixture-sheet"
  png=$(ls "$work/$fixture-sheet"*.png)
  read -r width height left top < <(convert "$png" -fuzz 5% -trim -format '%w %h %X %Y\n' info: | tr -d '+')
  right=$((left + width))
  bottom=$((top + height))
  echo "$fixture: the sheet is page $sheet of $pages, ink from ($left, $top) to ($right, $bottom) px"
  [ "$left" -ge "$inset" ] || fail "$fixture: ink at $left px, in the left margin"
  [ "$top" -ge "$inset" ] || fail "$fixture: ink at $top px, in the top margin"
  [ "$right" -le $((page_width - inset)) ] || fail "$fixture: ink to $right px, in the right margin"
  [ "$bottom" -le $((page_height - inset)) ] || fail "$fixture: ink to $bottom px, in the bottom margin"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "sheet print checks passed"
