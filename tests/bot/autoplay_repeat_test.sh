#!/usr/bin/env bash
# A headless bot run is on the scripted clock with a seeded Random, so the same
# seed plays the same game: two runs of one level print the same level line.
# usage: autoplay_repeat_test.sh DELVE_BINARY
set -uo pipefail
delve=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in 1 2; do
  mkdir -p "$work/data$run"
  "$delve" --headless --autoplay --levels 1 --seed 11 --data-dir "$work/data$run" >"$work/out$run" 2>"$work/log$run" ||
    { echo "FAIL run $run exited with $?"; tail -n 5 "$work/log$run"; exit 1; }
  grep -q '^level 1: ' "$work/out$run" || { echo "FAIL run $run printed no level line"; cat "$work/out$run"; exit 1; }
  grep -q '^autoplay: 1 level played' "$work/out$run" || { echo "FAIL run $run printed no summary"; cat "$work/out$run"; exit 1; }
done
if ! cmp -s <(grep '^level' "$work/out1") <(grep '^level' "$work/out2"); then
  echo "FAIL the same seed played two games:"; diff "$work/out1" "$work/out2"; exit 1
fi
echo "ok   $(grep '^level' "$work/out1")"
