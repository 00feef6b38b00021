#!/usr/bin/env bash
# Opens every fixture page in headless chromium: the charts are drawn, the print fits two A4 pages per
# pupil and the practice sheet's page, a phone's 390 px hold every page without anything wider than the
# screen or a label under 12 px, the page holds no script and a planted outside picture is refused by its
# security policy.
# Usage: browser_test.sh REPORT_FIXTURE_PAGES WORK_FOLDER
set -euo pipefail

pages_tool=$1
work=$2
source "$(dirname "${BASH_SOURCE[0]}")/headless_browser.sh"

# How many pixels of the screenshot have exactly this colour.
pixels_of() {
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:mean*w*h]' info: |
    awk '{ printf "%d\n", $1 + 0.5 }'
}

# fixture: pupils on the page, colours its charts must hold
declare -A pupils=([none]=0 [one-task]=1 [one-day]=1 [damaged]=0 [year]=2 [stuck]=2 [set-aside]=1
  [wide-sums]=1)
declare -A colours=([one-task]="#1f7a33 #c4e6c7" [one-day]="#1f7a33 #f2c94c #5b6fd6 #c0392b #7cc784"
  [year]="#1f7a33 #f2c94c #c0392b #c4e6c7" [stuck]="#1f7a33 #c0392b")

# A copy of a page with a script at its end (the page's own policy refuses scripts, so the copy drops
# it) that lists every element reaching past the screen's right edge outside a part that scrolls, and
# every chart label drawn smaller than 12 px or cut, every wide chart not opened at its newest end,
# a mistakes chart or a table of the last tasks that does not fit the screen, and a sum broken over
# two lines in that table or in the summary ("FITS" when there is none), and a frame of a phone's
# 390 px around it (a headless window is never narrower than 500 px) that shows what it found.
layout_probe() {
  sed 's|<meta http-equiv="Content-Security-Policy" content="[^"]*">||' "$1" >"$2"
  # After the document's end: the parser puts it into the body, where it runs once all is laid out.
  cat >>"$2" <<'PROBE'
<script>
const width = document.documentElement.clientWidth, found = [];
const name = (e) => e.tagName + "." + (e.getAttribute("class") || "");
const inScroller = (e) => {
  for (let p = e.parentElement; p; p = p.parentElement)
    if (["auto", "scroll", "hidden"].includes(getComputedStyle(p).overflowX)) return true;
  return false;
};
for (const e of document.querySelectorAll("body *")) {
  const box = e.getBoundingClientRect();
  if (box.width > 0 && box.right > width + 0.5 && !inScroller(e))
    found.push("wider: " + name(e) + " reaches " + Math.round(box.right));
}
for (const t of document.querySelectorAll("svg text")) {
  const px = parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a;
  if (t.getClientRects().length && px < 11.95) found.push("label of " + px.toFixed(1) + " px: " + t.textContent);
}
// A chart wider than the screen opens at its newest end, and no label is cut: neither by the edge of
// its own drawing nor by the edge of the part that scrolls, as the page first shows it.
const cut = (box, edge) => box.left < edge.left - 0.5 && box.right > edge.left + 0.5 ||
  box.left < edge.right - 0.5 && box.right > edge.right + 0.5;
for (const svg of document.querySelectorAll(".chart > svg.bars, .chart > svg.line")) {
  const chart = svg.parentElement;
  const view = chart.getBoundingClientRect(), drawing = svg.getBoundingClientRect();
  if (chart.scrollWidth > chart.clientWidth && Math.abs(drawing.right - view.right) > 1)
    found.push("chart opens " + Math.round(drawing.right - view.right) + " px short of its newest end: " + svg.getAttribute("class"));
  for (const t of svg.querySelectorAll("text")) {
    const box = t.getBoundingClientRect();
    if (cut(box, drawing) || cut(box, view)) found.push("label cut: " + t.textContent);
  }
}
// What has to fit without scrolling: the chart of mistakes (its counts too) and the last tasks.
for (const svg of document.querySelectorAll(".chart > svg.mistakes")) {
  const chart = svg.parentElement, drawing = svg.getBoundingClientRect();
  if (chart.scrollWidth > chart.clientWidth || drawing.right > width + 0.5)
    found.push("mistakes chart wider than the screen: " + Math.round(drawing.right));
  for (const t of svg.querySelectorAll("text"))
    if (cut(t.getBoundingClientRect(), drawing)) found.push("label cut: " + t.textContent);
}
for (const table of document.querySelectorAll("table.last-tasks"))
  if (table.getBoundingClientRect().right > width + 0.5)
    found.push("last tasks reach " + Math.round(table.getBoundingClientRect().right));
const lines = (range) => new Set([...range.getClientRects()].map((box) => Math.round(box.bottom))).size;
const broken = (node, start, end, where) => {
  const range = document.createRange();
  range.setStart(node, start);
  range.setEnd(node, end);
  if (lines(range) > 1) found.push("sum broken in " + where + ": " + node.textContent.slice(start, end));
};
for (const cell of document.querySelectorAll("td.sum"))
  broken(cell.firstChild, 0, cell.firstChild.length, "the last tasks");
for (const p of document.querySelectorAll(".summary p")) {
  const walker = document.createTreeWalker(p, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode())
    for (const m of node.textContent.matchAll(/\d+\s\+\s\d+/g))
      broken(node, m.index, m.index + m[0].length, "the summary");
}
parent.postMessage("viewport " + width + "\n" + (found.length ? found.join("\n") : "FITS"), "*");
</script>
PROBE
  cat >"$3" <<FRAME
<!DOCTYPE html><html><body style="margin:0"><pre id="layout">no answer</pre>
<iframe src="$(basename "$2")" style="width:390px;height:3000px;border:0"></iframe>
<script>addEventListener("message", (e) => { document.getElementById("layout").textContent = e.data; });</script>
</body></html>
FRAME
}

for fixture in none one-task one-day damaged year stuck set-aside wide-sums; do
  page="$work/$fixture.html"
  url="file://$page"

  browser --dump-dom "$url" >"$work/$fixture.dom" 2>/dev/null
  grep -qi '<script' "$work/$fixture.dom" && fail "$fixture: the page's DOM holds a script"
  grep -q '<main>' "$work/$fixture.dom" || fail "$fixture: the DOM was not dumped"

  browser --window-size=1000,3800 --hide-scrollbars --screenshot="$work/$fixture.png" "$url" >/dev/null 2>&1
  [ -s "$work/$fixture.png" ] || fail "$fixture: no screenshot"
  for colour in ${colours[$fixture]:-}; do
    count=$(pixels_of "$work/$fixture.png" "$colour")
    [ "$count" -ge 30 ] || fail "$fixture: the charts hold only $count pixels of $colour"
  done

  # A phone: one column, nothing wider than its 390 px, no label under 12 px.
  layout_probe "$page" "$work/$fixture-probe.html" "$work/$fixture-phone.html"
  browser --window-size=500,3100 --hide-scrollbars --virtual-time-budget=5000 \
    --dump-dom "file://$work/$fixture-phone.html" >"$work/$fixture-390.dom" 2>/dev/null
  layout=$(sed -n '/<pre id="layout">/,/<\/pre>/p' "$work/$fixture-390.dom")
  grep -q 'viewport 390' <<<"$layout" || fail "$fixture: the phone's viewport is not 390 px: $layout"
  grep -q 'FITS' <<<"$layout" || fail "$fixture: at 390 px: $layout"

  browser --no-pdf-header-footer --print-to-pdf="$work/$fixture.pdf" "$url" >/dev/null 2>&1
  pages=$(pdfinfo "$work/$fixture.pdf" | awk '/^Pages:/ { print $2 }')
  # Two pages and the sheet's per pupil; a pupil without tasks takes no sheet of paper of its own.
  allowed=$((pupils[$fixture] > 0 ? 3 * pupils[$fixture] : 1))
  [ "$pages" -le "$allowed" ] || fail "$fixture: $pages printed pages for ${pupils[$fixture]} pupil(s)"
  for ((p = 2; p <= pages; p++)); do
    if pdftotext -f "$p" -l "$p" "$work/$fixture.pdf" - | grep -q 'пока не решал'; then
      fail "$fixture: page $p is printed for a pupil without tasks"
    fi
  done
  # The second pupil starts on a page of its own after at most two of the first's and the first's sheet,
  # and takes at most two itself and its sheet.
  if [ "${pupils[$fixture]}" -eq 2 ]; then
    starts=0
    for ((p = 1; p <= pages; p++)); do
      if pdftotext -f "$p" -l "$p" "$work/$fixture.pdf" - | grep -q 'Мальчик'; then starts=$p; break; fi
    done
    [ "$starts" -ge 3 ] && [ "$starts" -le 4 ] ||
      fail "$fixture: the second pupil does not start on page 3 or 4"
    [ $((pages - starts + 1)) -le 3 ] || fail "$fixture: the second pupil takes $((pages - starts + 1)) pages"
  fi
  # A link is of no use on paper.
  if pdftotext "$work/$fixture.pdf" - | grep -q 'history-csv'; then fail "$fixture: the CSV's sentence is printed"; fi
  echo "$fixture: $pages printed page(s)"
done

# A copy with a picture from outside: the policy must refuse it and say so in the console.
planted="$work/planted.html"
sed 's|<main>|<main><img src="http://127.0.0.1:9/x.png" alt="">|' "$work/one-day.html" >"$planted"
browser --enable-logging=stderr --v=0 --dump-dom "file://$planted" >"$work/planted.dom" 2>"$work/planted.log" || true
grep -q 'http://127.0.0.1:9/x.png' "$work/planted.dom" || fail "the planted picture is not in the test copy"
grep -q "CONSOLE.*the image 'http://127.0.0.1:9/x.png' violates the following Content Security Policy" \
  "$work/planted.log" ||
  fail "the planted picture was not refused by the security policy (see $work/planted.log)"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all browser checks passed"
