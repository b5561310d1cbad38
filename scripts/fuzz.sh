#!/usr/bin/env bash
# Builds the libFuzzer programs (fuzz/) with clang, the address and
# undefined-behaviour sanitizers, and runs each on its seed corpus.
#
#   scripts/fuzz.sh --short            every target for a few seconds (CI): 8 s each by default
#   scripts/fuzz.sh --seconds N        every target for N seconds
#   scripts/fuzz.sh --hours H          every target for H hours (the long run; see fuzz/README.md)
#   scripts/fuzz.sh ... --jobs J       J targets at a time (default 1)
#   scripts/fuzz.sh ... TARGET...      only these targets (fuzz_record, fuzz_prefs, ...)
#   scripts/fuzz.sh --build-only       build and stop
#
# The build goes to build-fuzz/ ($DELVE_FUZZ_BUILD_DIR). Each target's corpus
# grows in <build>/corpus/<target> from fuzz/corpus/<target> (never written
# to); a finding lands in <build>/findings/<target>/, and the run ends with
# exit code 1, naming the file and the command that replays it. $FUZZ_SECONDS
# sets the short form's seconds. No display, network or clock is needed: the
# run ends on each target's own time budget.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DELVE_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-8}
jobs=1
build_only=0
# The short form (CI) starts every target from the same seed, so two runs of
# one tree try the same inputs first; the longer forms draw a fresh one.
seed_arg=()
targets=()
all_targets=(fuzz_record fuzz_prefs fuzz_cloud_envelope fuzz_inventory fuzz_item_catalogue
  fuzz_store_catalogue fuzz_rich_text fuzz_save_import fuzz_saved_game_folder fuzz_purchases_owed)

usage() { awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; }
while [ $# -gt 0 ]; do
  case "$1" in
    --short) seed_arg=(-seed=1); shift ;;
    --seconds) seconds=${2:?--seconds needs a number}; shift 2 ;;
    --hours) seconds=$(awk -v h="${2:?--hours needs a number}" 'BEGIN { printf "%d", h * 3600 }'); shift 2 ;;
    --jobs) jobs=${2:?--jobs needs a number}; shift 2 ;;
    --build-only) build_only=1; shift ;;
    -h | --help) usage; exit 0 ;;
    fuzz_*) targets+=("$1"); shift ;;
    *) echo "fuzz.sh: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done
case "$seconds$jobs" in
  *[!0-9]*) echo "fuzz.sh: --seconds, --hours and --jobs take whole positive numbers" >&2; exit 2 ;;
esac
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ is not installed (scripts/setup.sh installs clang and libclang-rt-dev)" >&2
  exit 1
fi

# Only the game layer and what it uses: the readers live there. -O1 with line
# tables is what libFuzzer suggests: quick to build, quick to run, and the
# sanitizers' reports still name file and line.
# ccache as scripts/build.sh sets it up (the same cache and settings), so a
# machine that built before compiles only what changed.
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=)
if [ -z "${CCACHE_DISABLE:-}" ] && ccache=$(command -v ccache 2>/dev/null); then
  cache_dir=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/delve-ccache}
  mkdir -p "$cache_dir"
  sloppiness=pch_defines,time_macros,include_file_mtime,include_file_ctime
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=$(command -v env);CCACHE_DIR=$cache_dir;CCACHE_SLOPPINESS=$sloppiness;CCACHE_DEPEND=1;$ccache")
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" "${launcher[@]}" \
  -DDELVE_FUZZ=ON -DDELVE_TESTS=OFF -DDELVE_BENCH=OFF -DDELVE_WINDOW=OFF -DDELVE_ONLY=game >/dev/null
build_jobs=${FUZZ_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake --build "$build" --parallel "$build_jobs" --target "${targets[@]}"
[ $build_only -eq 0 ] || exit 0

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_one() {
  local target=$1
  local seeds="$root/fuzz/corpus/${target#fuzz_}"
  local corpus="$build/corpus/$target" findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  local dict=()
  case "$target" in
    fuzz_rich_text) dict=(-dict="$root/fuzz/rich_text.dict") ;;
    fuzz_record | fuzz_inventory | fuzz_item_catalogue | fuzz_store_catalogue | fuzz_save_import | \
      fuzz_saved_game_folder | fuzz_purchases_owed)
      dict=(-dict="$root/fuzz/json.dict") ;;
  esac
  local log="$build/findings/$target.log"
  # The catalogues' seeds are whole files of some 20 KB; the rest stay small.
  local max_len=8192
  case "$target" in fuzz_item_catalogue | fuzz_store_catalogue) max_len=32768 ;; esac
  if "$build/fuzz/$target" "$corpus" "$seeds" "${dict[@]}" "${seed_arg[@]}" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=$max_len -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1; then
    echo "fuzz: $target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs in ${seconds} s, nothing found"
  else
    local found
    found=$(ls -t "$findings" 2>/dev/null | head -n1)
    echo "fuzz: $target FOUND something: $findings/$found (replay: $build/fuzz/$target $findings/$found; log $log)" >&2
    grep -m3 -E 'ERROR|runtime error|broken promise' "$log" >&2 || tail -n 5 "$log" >&2
    return 1
  fi
}

failed=0
running=0
for target in "${targets[@]}"; do
  if [ "$jobs" -le 1 ]; then
    run_one "$target" || failed=1
  else
    run_one "$target" &
    running=$((running + 1))
    if [ $running -ge "$jobs" ]; then
      wait -n || failed=1
      running=$((running - 1))
    fi
  fi
done
while [ $running -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
