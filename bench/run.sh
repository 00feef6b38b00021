#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release; BUILD_DIR names another folder), and the program
# without its hardening flags in build-bench-unhardened/ for comparison, and runs them under an X
# server of their own at 1366 × 768, printing each figure beside the bare SDL2 program's and beside
# its goal; then again on screens of 1920 × 1080, 2560 × 1440 and 3840 × 2160, in one table;
# then the parents' page (--report) on ten years of synthetic history (bench/report.sh).
#
#   bench/run.sh                   # the pictures in assets/pictures/
#   PICTURES_DIR=/some/folder bench/run.sh
#   BUILD_DIR=build-mine bench/run.sh
#   RUNS=11 IDLE_SECONDS=10 FRAMES=1000 bench/run.sh   # RUNS also counts the smiley's falls
#   SIZES="1366x768 3840x2160" bench/run.sh              # the screens of the table across sizes
#   HISTORY_ONLY=1 bench/run.sh                            # only the table of the ten-year history
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=${RUNS:-7}
idle_seconds=${IDLE_SECONDS:-10}
frames=${FRAMES:-500}
sizes=${SIZES:-1366x768 1920x1080 2560x1440 3840x2160}
build=${BUILD_DIR:-build-bench}

bash scripts/install-deps.sh
# The build's output is shown only when it fails. Two jobs at most: the machine is shared.
build_tree() {
  local folder=$1 targets=$2
  shift 2
  mkdir -p "$folder"
  if ! { cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DCOLUMN_ADDITION_TESTS=OFF "$@" \
    ${PICTURES_DIR:+"-DCOLUMN_ADDITION_PICTURES_DIR=$PICTURES_DIR"} &&
    cmake --build "$folder" -j2 --target $targets; } >"$folder/bench-build.log" 2>&1; then
    cat "$folder/bench-build.log" >&2
    exit 1
  fi
}
build_tree "$build" benchmarks
# The same program without the hardening flags, beside it for comparison (not with HISTORY_ONLY).
unhardened_build=$build-unhardened
[[ -n ${HISTORY_ONLY:-} ]] || build_tree "$unhardened_build" "column-addition startup_phases" -DCOLUMN_ADDITION_HARDEN=OFF

program=$root/$build/app/column-addition
bare=$root/$build/bench/bare_window
probe=$root/$build/bench/startup_probe
frame_bench=$root/$build/bench/frame_bench
phases=$root/$build/bench/startup_phases
fall_bench=$root/$build/bench/fall_bench
history_bench=$root/$build/bench/history_bench
unhardened=$root/$unhardened_build/app/column-addition
unhardened_phases=$root/$unhardened_build/bench/startup_phases

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# An X server on the first free display from :100 on (where our runs start, spread by process id).
# A server that loses a race for a number exits; the winner writes its process id into the lock.
start_x_server() {
  local size=${1:-1366x768} i n
  for ((i = 0; i < 200; i++)); do
    n=$((100 + ($$ + i) % 200))
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    # -noreset: no server reset (and refused connections) each time the last client leaves.
    Xvfb ":$n" -noreset -nolisten tcp -screen 0 "${size}x24" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for ((tries = 0; tries < 300; tries++)); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if [[ $(cat "/tmp/.X$n-lock" 2>/dev/null | tr -d ' \n') == "$xvfb_pid" ]] &&
        xdpyinfo -display ":$n" >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  echo "bench/run.sh: no free display for Xvfb" >&2
  return 1
}
stop_x_server() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}
start_x_server

export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/audio.raw
cp -r Sounds "$work/"
cd "$work"

value() { awk -v key="$2" '$1 == key { print $2 }' "$1"; }

# Ten years of daily use (2 pupils x 40 tasks x 3650 days) in a history of its own: its size, what
# recording costs the lesson's thread, --history on it, and the first frame with it against none (the
# starts alternate, and the folder without one loses the history each start makes).
measure_history() {
  echo "Making a ten-year history and measuring with it ($runs runs)..." >&2
  local with=$work/with-history none=$work/no-history recording=$work/recording start end i
  mkdir -p "$with" "$none" "$recording"
  cp -r Sounds "$with/" && cp -r Sounds "$none/"
  "$history_bench" make "$with" >history.txt
  cp "$with/history.sqlite" "$recording/"
  "$history_bench" record "$recording" >>history.txt
  : >history_command.txt
  : >frame_with.txt
  : >frame_none.txt
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    (cd "$with" && "$program" --history >/dev/null)
    end=$(date +%s%N)
    echo "history_ms $(((end - start) / 1000))e-3" >>history_command.txt
    (cd "$with" && "$probe" --runs 1 --idle-seconds 0 -- "$program") | awk '$1 == "first_frame_median_ms"' >>frame_with.txt
    rm -f "$none"/history.sqlite*
    (cd "$none" && "$probe" --runs 1 --idle-seconds 0 -- "$program") | awk '$1 == "first_frame_median_ms"' >>frame_none.txt
  done
  local sorted_none
  sorted_none=$(awk '{ print $2 }' frame_none.txt | sort -g | paste -sd' ')
  awk -v tasks="$(value history.txt history_tasks)" -v checks="$(value history.txt history_checks)" \
    -v bytes="$(value history.txt history_size_bytes)" -v call_p99="$(value history.txt record_call_p99_ms)" \
    -v call_max="$(value history.txt record_call_max_ms)" -v commit_p99="$(value history.txt commit_p99_ms)" \
    -v command_ms="$(awk '{ print $2 + 0 }' history_command.txt | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')" \
    -v with_ms="$(awk '{ print $2 }' frame_with.txt | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')" \
    -v none_sorted="$sorted_none" -v runs="$runs" '
function verdict(ok) { return ok ? "met" : "MISSED" }
function row(what, ours, bare, goal, ok) {
  printf "%-36s %-22s %-22s %-26s %s\n", what, ours, bare, goal, verdict(ok)
}
BEGIN {
  n = split(none_sorted, none, " ")
  none_ms = none[int((n + 1) / 2)]
  spread = none[n] - none[1]
  printf "Ten-year history: %d tasks, %d checks\n", tasks, checks
  printf "%-36s %-22s %-22s %-26s %s\n", "", "with the history", "without one", "goal", ""
  row("history.sqlite size", sprintf("%.1f MB", bytes / 1048576), "", "<= 40 MB", bytes <= 40 * 1048576)
  row("one recorded event, lesson thread", sprintf("p99 %.4f ms", call_p99), sprintf("max %.3f ms", call_max),
      "p99 <= 1 ms", call_p99 <= 1)
  row("  its commit on the writer thread", sprintf("p99 %.3f ms", commit_p99), "", "(off the lesson thread)", 1)
  row("--history, median of " runs, sprintf("%.1f ms", command_ms), "", "<= 300 ms", command_ms <= 300)
  row("first painted frame, median of " runs, sprintf("%.1f ms", with_ms), sprintf("%.1f ms (spread %.1f)", none_ms, spread),
      "<= without + its spread", with_ms <= none_ms + spread)
}'
}

if [[ -n ${HISTORY_ONLY:-} ]]; then
  measure_history
  exit 0
fi

# The first frame of the hardened program, the bare window and the unhardened program at the screen
# size of the running X server, their starts taken in turn so that a busy spell of the machine falls
# on all three alike: "first_frame_median_ms" of each into FILE-ours.txt, FILE-bare.txt and
# FILE-unhardened.txt. Every table that shows a size's ratio reads it from here.
measure_first_frames() {
  local prefix=$1 i
  : >"$prefix-ours.txt" && : >"$prefix-bare.txt" && : >"$prefix-unhardened.txt"
  for ((i = 0; i < runs; i++)); do
    "$probe" --runs 1 --idle-seconds 0 -- "$program" | awk '$1 == "first_frame_ms"' >>"$prefix-ours.txt"
    "$probe" --runs 1 --idle-seconds 0 -- "$bare" | awk '$1 == "first_frame_ms"' >>"$prefix-bare.txt"
    "$probe" --runs 1 --idle-seconds 0 -- "$unhardened" | awk '$1 == "first_frame_ms"' >>"$prefix-unhardened.txt"
  done
  local which
  for which in ours bare unhardened; do
    echo "first_frame_median_ms $(awk '{ print $3 }' "$prefix-$which.txt" | sort -g |
      awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')" >>"$prefix-$which.txt"
  done
}

echo "Measuring on $DISPLAY (1366 x 768): $runs starts of each program in turn, then $idle_seconds s idle," \
  "then $frames frames, then $runs falls of the smiley..." >&2
measure_first_frames first-1366x768
"$probe" --runs 1 --idle-seconds "$idle_seconds" -- "$program" >ours.txt
"$probe" --runs 1 --idle-seconds "$idle_seconds" -- "$bare" >bare.txt
"$probe" --runs "$runs" --idle-seconds 0 -- "$phases" >phases.txt
"$probe" --runs "$runs" --idle-seconds 0 -- "$unhardened_phases" >unhardened_phases.txt
"$frame_bench" "$frames" >frames.txt
"$bare" --frames "$frames" >bare_frames.txt
# One fall per run, each in a fresh program: no score file here, so each is the first task's.
for ((run = 0; run < runs; run++)); do "$fall_bench" >>falls.txt; done

# The median of a key's values over all runs in a file.
median_of() {
  awk -v key="$2" '$1 == key { print $2 }' "$1" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
# The largest value of |value - nominal| / nominal over all runs, in per cent.
worst_deviation() {
  awk -v key="$2" -v nominal="$3" '$1 == key { d = ($2 - nominal) / nominal * 100; if (d < 0) d = -d
    if (d > worst) worst = d } END { printf "%.3f\n", worst }' "$1"
}

awk -v runs="$runs" -v idle="$idle_seconds" \
  -v ours_first="$(value first-1366x768-ours.txt first_frame_median_ms)" \
  -v bare_first="$(value first-1366x768-bare.txt first_frame_median_ms)" \
  -v unhardened_first="$(value first-1366x768-unhardened.txt first_frame_median_ms)" \
  -v start_mean="$(value frames.txt frame_start_mean_ms)" \
  -v start_p95="$(value frames.txt frame_start_p95_ms)" \
  -v lesson_mean="$(value frames.txt frame_lesson_mean_ms)" \
  -v lesson_p95="$(value frames.txt frame_lesson_p95_ms)" \
  -v bare_mean="$(value bare_frames.txt frame_mean_ms)" \
  -v bare_p95="$(value bare_frames.txt frame_p95_ms)" \
  -v ours_cpu="$(value ours.txt idle_cpu_percent)" \
  -v bare_cpu="$(value bare.txt idle_cpu_percent)" \
  -v ours_kb="$(value ours.txt peak_rss_kb)" \
  -v bare_kb="$(value bare.txt peak_rss_kb)" \
  -v fall_median="$(median_of falls.txt fall_ms)" \
  -v fall_worst="$(worst_deviation falls.txt fall_ms 2970)" \
  -v fall_ticks="$(sort -u <(value falls.txt fall_ticks) | paste -sd/)" \
  -v tick_mean="$(median_of falls.txt tick_mean_ms)" \
  -v tick_p95="$(median_of falls.txt tick_p95_ms)" '
function verdict(ok) { return ok ? "met" : "MISSED" }
function row(what, ours, bare, goal, ok) {
  printf "%-36s %-22s %-22s %-26s %s\n", what, ours, bare, goal, verdict(ok)
}
BEGIN {
  printf "%-36s %-22s %-22s %-26s %s\n", "", "column-addition", "bare SDL2 window", "goal", ""
  row("first painted frame, median of " runs, sprintf("%.1f ms = %.2f x", ours_first, ours_first / bare_first),
      sprintf("%.1f ms", bare_first), sprintf("<= 1.15 x bare = %.1f ms", 1.15 * bare_first),
      ours_first <= 1.15 * bare_first)
  row("  the same, unhardened build", sprintf("%.1f ms = %.2f x", unhardened_first, unhardened_first / bare_first),
      "", "(for comparison)", 1)
  row("compose + present, start screen", sprintf("%.3f ms (p95 %.3f)", start_mean, start_p95),
      sprintf("%.3f ms (p95 %.3f)", bare_mean, bare_p95), "< 2 ms (p95)", start_p95 < 2)
  row("compose + present, lesson screen", sprintf("%.3f ms (p95 %.3f)", lesson_mean, lesson_p95),
      "", "< 2 ms (p95)", lesson_p95 < 2)
  row("CPU over " idle " s idle after start", sprintf("%.3f %% of a core", ours_cpu),
      sprintf("%.3f %% of a core", bare_cpu), "< 0.3 % of a core", ours_cpu < 0.3)
  row("peak resident memory (VmHWM)", sprintf("%.1f MB", ours_kb / 1024),
      sprintf("%.1f MB", bare_kb / 1024), "< 25 MB (1 MB = 1024 kB)", ours_kb < 25 * 1024)
  row("smiley fall, median of " runs, sprintf("%.1f ms (%s ticks)", fall_median, fall_ticks), "",
      sprintf("2970 ms +-1%%, worst %.2f%%", fall_worst), fall_worst <= 1 && fall_ticks == "297")
  row("fall tick + repaint, median of " runs, sprintf("%.3f ms (p95 %.3f)", tick_mean, tick_p95), "",
      "< 2 ms (p95)", tick_p95 < 2)
}'

echo
echo "Where column-addition's first frame goes (median of $runs starts, measured inside a copy of"
echo "its start-up; the probe's total includes the X server's share and the probe's polling):"
awk '
FNR == 1 { file++ }
$1 == "phase_ms" { times[file, $2] = times[file, $2] " " $3; if (!($2 in seen)) { seen[$2] = 1; order[++n] = $2 } }
$1 == "first_frame_median_ms" { total[file] = $2 }
function median(list,   values, count, i, j, t) {
  count = split(list, values, " ")
  for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++)
    if (values[j] + 0 < values[i] + 0) { t = values[i]; values[i] = values[j]; values[j] = t }
  return values[int((count + 1) / 2)]
}
END {
  printf "  %-28s %10s %12s\n", "", "hardened", "unhardened"
  for (i = 1; i <= n; i++) printf "  %-28s %7.1f ms %9.1f ms\n", order[i], median(times[1, order[i]]), median(times[2, order[i]])
  printf "  %-28s %7.1f ms %9.1f ms\n", "total seen by the probe", total[1], total[2]
}' phases.txt unhardened_phases.txt

# The same program on every screen size, each beside a bare window of that size: the cost must not
# grow with the screen.
stop_x_server
: >sizes.txt
for size in $sizes; do
  echo "Measuring at $size..." >&2
  start_x_server "$size"
  # The screen of the single-size table is measured once, and both tables show that measurement.
  [[ -e first-$size-ours.txt ]] || measure_first_frames "first-$size"
  # A second of idle after a start: the probe reads the peak memory then.
  "$probe" --runs 1 --idle-seconds 1 -- "$program" >"ours-$size.txt"
  "$probe" --runs 1 --idle-seconds 1 -- "$bare" >"bare-$size.txt"
  : >"falls-$size.txt"
  for ((run = 0; run < runs; run++)); do "$fall_bench" >>"falls-$size.txt"; done
  echo "$size $(value "first-$size-ours.txt" first_frame_median_ms) $(value "first-$size-bare.txt" first_frame_median_ms)" \
    "$(median_of "falls-$size.txt" reward_cpu_ms) $(median_of "falls-$size.txt" tick_p95_ms)" \
    "$(value "ours-$size.txt" peak_rss_kb) $(value "bare-$size.txt" peak_rss_kb)" \
    "$(value "first-$size-unhardened.txt" first_frame_median_ms)" >>sizes.txt
  stop_x_server
done

echo
echo "Across screen sizes (medians of $runs runs, the 1366 x 768 starts the same as above; the reward is"
echo "the drum, the smiley's fall and the frame that ends it):"
awk '
function verdict(ok) { return ok ? "met" : "MISSED" }
NR == 1 { base_cpu = $4 }
{
  ratio = $2 / $3
  lines[NR] = sprintf("%-10s %7.1f / %6.1f ms = %4.2f %-6s %4.2f   %8.0f ms = %4.2f x %-6s %7.3f ms %-6s %6.1f / %6.1f MB %-6s",
    $1, $2, $3, ratio, verdict(ratio <= 1.15), $8 / $3, $4, $4 / base_cpu,
    verdict($4 <= 1.5 * base_cpu), $5, verdict($5 <= 0.5), $6 / 1024, $7 / 1024,
    verdict($6 <= $7 + 15 * 1024))
}
END {
  printf "%-10s %-31s %-11s %-25s %-17s %s\n", "screen", "first frame: ours / bare", "unhardened",
    "reward CPU (x first)", "fall tick p95", "peak memory: ours / bare"
  printf "%-10s %-31s %-11s %-25s %-17s %s\n", "goal", "ratio <= 1.15", "(ratio)", "<= 1.5 x the first",
    "<= 0.5 ms", "<= bare + 15 MB"
  for (i = 1; i <= NR; i++) print lines[i]
}' sizes.txt

echo
# The history's first frames need a screen again: the table across sizes stopped the last one.
start_x_server
measure_history
stop_x_server

echo
cd "$root"
bash bench/report.sh "$build"
