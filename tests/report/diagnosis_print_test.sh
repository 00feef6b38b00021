#!/usr/bin/env bash
# Prints the diagnosis pages in headless chromium: the practice sheet fills one A4 page of its own,
# with its twelve tasks and the answers at its foot, the text before and after it on other pages.
# Usage: diagnosis_print_test.sh REPORT_DIAGNOSIS_PAGES WORK_FOLDER
set -euo pipefail

pages_tool=$1
work=$2
source "$(dirname "${BASH_SOURCE[0]}")/headless_browser.sh"

for pupil in carry-ignored zero facts slips; do
  browser --no-pdf-header-footer --print-to-pdf="$work/$pupil.pdf" "file://$work/$pupil.html" >/dev/null 2>&1
  pages=$(pdfinfo "$work/$pupil.pdf" | awk '/^Pages:/ { print $2 }')
  sheet_pages=0
  for ((page = 1; page <= pages; page++)); do
    text=$(pdftotext -layout -f "$page" -l "$page" "$work/$pupil.pdf" -)
    grep -q 'Листок для занятий' <<<"$text" || continue
    sheet_pages=$((sheet_pages + 1))
    grep -q 'Ответы' <<<"$text" || fail "$pupil: the answers are not on the sheet's page"
    grep -q '12)' <<<"$text" || fail "$pupil: the answers are cut off"
    grep -q '12\.' <<<"$text" || fail "$pupil: the twelfth task is not on the sheet's page"
    grep -Eq 'Перед листом|После листа' <<<"$text" && fail "$pupil: other text shares the sheet's page"
    next=$(pdftotext -f $((page + 1)) -l $((page + 1)) "$work/$pupil.pdf" - 2>/dev/null || true)
    grep -Eq 'Ответы|[0-9]\) [0-9]' <<<"$next" && fail "$pupil: the sheet runs on to the next page"
  done
  [ "$sheet_pages" -eq 1 ] || fail "$pupil: the sheet heading is on $sheet_pages pages"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "diagnosis print checks passed"
