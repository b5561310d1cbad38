#!/usr/bin/env bash
# Builds Delve optimised, runs every benchmark in bench/ and measures the
# program itself (start-up, the bot's speed, peak memory, the window's CPU
# use), then ends with one table: each figure beside its goal and the figure
# of the last run kept in bench/previous.tsv.
#
# usage: scripts/bench.sh [--save-previous] [--no-window] [--repetitions N] [--levels N] [-- BENCHMARK_ARGS...]
#   --save-previous  write this run's figures into bench/previous.tsv (commit it)
#   --no-window      skip what needs Xvfb (the window's start-up and CPU use)
#   --levels N       levels of the headless bot run that gives the peak memory
#                    and the bot's speed (default 50, the goal's; late levels the
#                    bot cannot finish take 900 game seconds each)
#   --repetitions N  runs of each timed figure (default 3); the table shows the
#                    median and the spread (max - min) / median of the runs
# The machine's load (from /proc/loadavg) before and after is printed with the
# table: figures of a loaded machine are slower and noisier than the goal's.
# DELVE_BUILD_DIR picks the build folder (default build-release), DELVE_JOBS
# the compile jobs (default all cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
save_previous=0
window=1
repetitions=3
levels=50
extra=()
while [ $# -gt 0 ]; do
  case $1 in
    --save-previous) save_previous=1 ;;
    --no-window) window=0 ;;
    --repetitions) repetitions=$2; shift ;;
    --levels) levels=$2; shift ;;
    --) shift; extra=("$@"); break ;;
    -h | --help) sed -n '2,18p' "$0"; exit 0 ;;
    *) echo "bench: unknown option $1 (see the top of $0)" >&2; exit 2 ;;
  esac
  shift
done

bash "$root/scripts/setup.sh"
export DELVE_BUILD_DIR=${DELVE_BUILD_DIR:-$root/build-release}
DELVE_BUILD_TYPE=Release bash "$root/scripts/build.sh" -DDELVE_TESTS=OFF >/dev/null
delve=$DELVE_BUILD_DIR/src/app/delve
out=$(mktemp -d "${TMPDIR:-/tmp}/delve-bench-XXXXXX")
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy
load_before=$(cut -d' ' -f1 /proc/loadavg)

# --- the benchmarks -----------------------------------------------------------
for b in "$DELVE_BUILD_DIR"/bench/bench_*; do
  [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "== $name"
  "$b" --benchmark_min_time=0.2 --benchmark_repetitions="$repetitions" \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json "${extra[@]}"
done

# --- the program --------------------------------------------------------------
# Each measurement writes "key value" lines into $out/program.txt, one per run.
startup() {  # startup KEY [ARGS...]: the time to the hub's first frame, in seconds
  local key=$1 data
  shift
  data=$(mktemp -d "$out/data-XXXXXX")
  "$@" --startup-time --seed 7 --data-dir "$data" 2>/dev/null |
    sed -n 's/.*Hub \([0-9.]*\) s.*/\1/p' | while read -r s; do echo "$key $s"; done >>"$out/program.txt"
}
echo "== the program: start-up headless"
for _ in $(seq "$repetitions"); do startup startup_headless "$delve" --headless; done

echo "== the program: the bot plays $levels levels headless (peak memory and speed)"
data=$(mktemp -d "$out/data-XXXXXX")
/usr/bin/time -f "peak_kb %M" -o "$out/time.txt" \
  "$delve" --headless --autoplay --levels "$levels" --seed 3 --data-dir "$data" >"$out/bot.txt" 2>&1 || true
grep -v '^\[' "$out/bot.txt" | tail -n 2
echo "bot_levels $levels" >>"$out/program.txt"
awk '/peak_kb/ {print "peak_memory_mb", $2 / 1024}' "$out/time.txt" >>"$out/program.txt"
sed -n 's/.* \([0-9.]*\) game seconds per real second.*/bot_speed \1/p' "$out/bot.txt" >>"$out/program.txt"

if [ "$window" = 1 ] && command -v xvfb-run >/dev/null; then
  xvfb=(xvfb-run -a -s "-screen 0 1920x1080x24")
  # SDL's software renderer, as a machine without a GPU draws: under Xvfb an
  # accelerated renderer would be Mesa's, whose cost is Mesa's, not the game's.
  export SDL_RENDER_DRIVER=software
  echo "== the program: start-up in the window (Xvfb)"
  for _ in $(seq "$repetitions"); do startup startup_window "${xvfb[@]}" "$delve" --window 1280x720; done

  # cpu KEY SCENE: the window's CPU use over 20 s in a scene, as a share of one
  # core, after the start and the loading screen are over. The save is a
  # player's who has played a level, so no tutorial points at anything.
  played=$(mktemp -d "$out/data-XXXXXX")
  "$delve" --headless --autoplay --levels 1 --seed 5 --data-dir "$played" >/dev/null 2>&1 || true
  cpu() {
    local key=$1 scene=$2 pidfile=$out/pid before after ticks
    ticks=$(getconf CLK_TCK)
    rm -f "$pidfile"
    "${xvfb[@]}" bash -c 'echo $$ >"$0"; exec "$@"' "$pidfile" \
      "$delve" --window 1280x720 --scene "$scene" --seed 7 --data-dir "$played" >/dev/null 2>&1 &
    local runner=$!
    sleep 6  # the window opens, the loading screen holds its two seconds, the scene wakes
    local pid
    pid=$(cat "$pidfile")
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 20
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    kill "$pid" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
    echo "$key $(awk -v d=$((after - before)) -v t="$ticks" 'BEGIN {print 100 * d / t / 20}')" >>"$out/program.txt"
  }
  echo "== the program: the window's CPU use, 20 s idle in the hub and in a battle"
  cpu cpu_hub Hub
  cpu cpu_battle SampleScene
fi
load_after=$(cut -d' ' -f1 /proc/loadavg)

# --- the table ----------------------------------------------------------------
python3 "$root/bench/bench_table.py" --results "$out" --previous "$root/bench/previous.tsv" \
  --load "$load_before" "$load_after" "$(getconf _NPROCESSORS_ONLN)" $([ "$save_previous" = 1 ] && echo --save-previous)
