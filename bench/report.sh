#!/usr/bin/env bash
# The parents' page on ten years of synthetic daily use (2 pupils x 40 tasks x 3650 days): the wall
# time of `column-addition --report FILE` and the size of the page, beside their goals.
#
#   bench/report.sh BUILD_FOLDER       # a folder where the `benchmarks` target is built
#   RUNS=9 bench/report.sh build-bench
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${RUNS:-7}
program=$build/app/column-addition
generator=$build/bench/history_bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$generator" make "$work" >/dev/null
echo 57 >AS.txt
echo 312 >ES.txt

: >times.txt
for ((run = 0; run < runs; run++)); do
  start=$(date +%s%N)
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --report page.html >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000)) >>times.txt
done
# The CSV beside the page is the --history-csv export of every task: timed alone too, to show its share
# (with the page, its rows are made on a second thread while the page's figures are read).
: >csv_times.txt
for ((run = 0; run < runs; run++)); do
  start=$(date +%s%N)
  "$program" --history-csv alone.csv
  end=$(date +%s%N)
  echo $(((end - start) / 1000)) >>csv_times.txt
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
median_us=$(median times.txt)
csv_us=$(median csv_times.txt)
csv_bytes=$(stat -c %s page.csv)
page_bytes=$(stat -c %s page.html)
history_bytes=$(stat -c %s history.sqlite)
tasks=$(grep -c . page.csv || true)

awk -v runs="$runs" -v us="$median_us" -v csv_us="$csv_us" -v csv="$csv_bytes" -v page="$page_bytes" \
  -v db="$history_bytes" -v rows="$tasks" '
function verdict(ok) { return ok ? "met" : "MISSED" }
BEGIN {
  printf "The parents'\'' page on ten years of history (%.1f MB, %d CSV rows):\n", db / 1048576, rows - 1
  printf "%-36s %-22s %-26s %s\n", "--report wall time, median of " runs, sprintf("%.0f ms", us / 1000),
    "<= 500 ms", verdict(us <= 500000)
  printf "%-36s %-22s %-26s %s\n", "--history-csv alone (the same CSV)", sprintf("%.0f ms", csv_us / 1000),
    sprintf("(%.1f MB)", csv / 1048576), ""
  printf "%-36s %-22s %-26s %s\n", "what the page adds (difference)", sprintf("%.0f ms", (us - csv_us) / 1000),
    "", ""
  printf "%-36s %-22s %-26s %s\n", "page size", sprintf("%.0f kB", page / 1024), "<= 1 MB (1024 kB)",
    verdict(page <= 1048576)
}'
