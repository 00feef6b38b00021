#!/usr/bin/env bash
# The parents' page on synthetic daily use (2 pupils x 40 tasks a day): the wall time of
# `column-addition --report FILE` on one core (taskset -c 0) for ten years and for one year of
# history, and the size of the page, beside their goals (judged on the processor time, which a
# loaded machine does not inflate). The table of every task (--history-csv,
# the menu's second entry) is written on request only, not with the page; its time is shown apart.
# Then histories another hand made (a month of use, and on one task 2,000,001 checks, a million
# helps, or 300,000 copies of it shown in one millisecond): the wall time and peak memory of the page
# and of the CSV, twice each.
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

# Median, smallest and largest of the microseconds in a file, in milliseconds.
spread() {
  sort -n "$1" | awk '{ v[NR] = $1 } END { printf "%.0f ms (%.0f-%.0f)", v[int((NR + 1) / 2)] / 1000, v[1] / 1000, v[NR] / 1000 }'
}
median_us() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Times `column-addition ARGS...` in the folder $1, $runs times: the wall time into
# $1/times-$2.txt and the processor time (user and system) into $1/cpu-$2.txt, in microseconds. On a
# machine that others share, the processor time is what the wall time would be on a core of its own.
time_runs() {
  local folder=$1 label=$2
  shift 2
  : >"$folder/times-$label.txt"
  : >"$folder/cpu-$label.txt"
  for ((run = 0; run < runs; run++)); do
    start=$(date +%s%N)
    (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/time -f "%U %S" -o "$folder/cpu.txt" \
      taskset -c 0 "$program" "$@" >/dev/null)
    end=$(date +%s%N)
    echo $(((end - start) / 1000)) >>"$folder/times-$label.txt"
    awk '{ printf "%d\n", ($1 + $2) * 1000000 }' "$folder/cpu.txt" >>"$folder/cpu-$label.txt"
  done
}

verdict() { if (($1 <= $2)); then echo met; else echo MISSED; fi; }

printf "%-40s %-22s %-22s %-12s %s\n" "one core, median of $runs (smallest-largest)" "wall" "processor" "goal" ""
for history in ten-years:3650:100 one-year:365:50; do
  IFS=: read -r name days goal_ms <<<"$history"
  folder=$work/$name
  mkdir -p "$folder"
  "$generator" make "$folder" "$days" >/dev/null
  echo 57 >"$folder/AS.txt"
  echo 312 >"$folder/ES.txt"
  time_runs "$folder" report --report page.html
  time_runs "$folder" csv --history-csv tasks.csv
  cpu_us=$(median_us "$folder/cpu-report.txt")
  printf "%-40s %-22s %-22s %-12s %s\n" "--report, $name ($(du -m "$folder/history.sqlite" | cut -f1) MB)" \
    "$(spread "$folder/times-report.txt")" "$(spread "$folder/cpu-report.txt")" "<= $goal_ms ms" \
    "$(verdict "$cpu_us" $((goal_ms * 1000)))"
  printf "%-40s %-22s %-22s %-12s %s\n" "  page size" "$(($(stat -c %s "$folder/page.html") / 1024)) kB" "" \
    "<= 1024 kB" "$(verdict "$(stat -c %s "$folder/page.html")" 1048576)"
  printf "%-40s %-22s %-22s %-12s %s\n" "  --history-csv on request ($(($(stat -c %s "$folder/tasks.csv") / 1048576)) MB)" \
    "$(spread "$folder/times-csv.txt")" "$(spread "$folder/cpu-csv.txt")" "" ""
done

# Two runs of `column-addition ARGS...` in the folder $1: "wall s / peak MB" of each.
time_and_memory() {
  local folder=$1 line=""
  shift
  for run in 1 2; do
    (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/time -f "%e %M" -o "$folder/peak.txt" \
      "$program" "$@" >/dev/null 2>&1)
    line+=$(awk '{ printf "%.2f s / %.0f MB   ", $1, $2 / 1024 }' "$folder/peak.txt")
  done
  echo "$line"
}

printf "\n%-40s %s\n" "crafted histories, two runs" "wall / peak memory"
for kind in checks helps moment; do
  folder=$work/crafted-$kind
  mkdir -p "$folder"
  "$generator" crafted "$folder" "$kind" >/dev/null
  printf "%-40s %s\n" "--report, $kind" "$(time_and_memory "$folder" --report page.html)"
  printf "%-40s %s\n" "--history-csv, $kind" "$(time_and_memory "$folder" --history-csv tasks.csv)"
done
