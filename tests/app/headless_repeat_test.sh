#!/usr/bin/env bash
# A headless run is on the scripted clock, so it must end the same way every
# time however busy the machine is: the same scene and the same record. The
# same run is started RUNS times at once (they load each other) from copies of
# one data folder whose hub tour is over, so the hub saves; every run must end
# in the hub, and every record must match the first (the wall-clock "Ttime"
# of the start-up aside).
# usage: headless_repeat_test.sh DELVE_BINARY [RUNS] [FRAMES]
set -uo pipefail
delve=$1
runs=${2:-8}
frames=${3:-400}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/start.json" <<'EOF'
{"realtimeSinceStartup": 42.5, "items": [
  {"Key": "isOverTut", "Value": "1"}, {"Key": "isOverTutBattle", "Value": "1"},
  {"Key": "gold", "Value": "1234"}, {"Key": "lvlMax", "Value": "7"}]}
EOF
mkdir -p "$work/start"
"$delve" save import "$work/start.json" --data-dir "$work/start" >/dev/null || exit 1

for run in $(seq "$runs"); do
  cp -r "$work/start" "$work/run$run"
  "$delve" --headless --frames "$frames" --seed 7 --data-dir "$work/run$run" \
    >"$work/run$run.out" 2>"$work/run$run.log" &
done
wait

failures=0
for run in $(seq "$runs"); do
  last=$(tail -n 1 "$work/run$run.out")
  case "$last" in
    *'ended in the scene "Hub"'*) ;;
    *) echo "FAIL run $run: $last"; failures=$((failures + 1)) ;;
  esac
  # The dump prints each entry's key and value on lines of their own.
  "$delve" save dump --data-dir "$work/run$run" | sed '/"Key": "Ttime"/{n;d}' >"$work/run$run.json"
  if ! cmp -s "$work/run1.json" "$work/run$run.json"; then
    echo "FAIL run $run left another record than run 1:"
    diff "$work/run1.json" "$work/run$run.json" | head -n 20
    failures=$((failures + 1))
  fi
done
grep -q '"realtimeSinceStartup": 42.5,' "$work/run1.json" &&
  { echo "FAIL the hub never saved in $frames frames"; failures=$((failures + 1)); }

[ "$failures" = 0 ] && echo "ok   $runs runs of $frames frames ended alike"
[ "$failures" = 0 ]
