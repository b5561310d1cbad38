#!/usr/bin/env bash
# Renders a hub frame and a battle frame in a real window under Xvfb and
# checks that both pictures are real frames: many colours and visible text.
# usage: window_test.sh DELVE_BINARY PNG_CHECK
set -euo pipefail
delve=$1
check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
# The GL driver under Xvfb keeps memory until exit; that is not ours to report.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
for scene in Hub SampleScene; do
  "$(dirname "$0")/../xvfb_run.sh" \
    "$delve" --scene "$scene" --frames 90 --seed 7 --data-dir "$work/data" \
    --screenshot "$work/$scene.png" --screenshot-without-text "$work/$scene-notext.png" >/dev/null 2>"$work/$scene.log" || { code=$?; cat "$work/$scene.log"; exit $code; }
  python3 "$check" "$work/$scene.png" --without-text "$work/$scene-notext.png"
done
