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
# A machine where Xvfb itself cannot start has no window to test: skip (77).
if ! xvfb-run -a -s "-screen 0 1280x720x24" true >/dev/null 2>&1; then
  echo "Xvfb cannot start here; window test skipped"
  exit 77
fi
for scene in Hub SampleScene; do
  xvfb-run -a -s "-screen 0 1280x720x24" \
    "$delve" --scene "$scene" --frames 90 --seed 7 --data-dir "$work/data" \
    --screenshot "$work/$scene.png" --screenshot-without-text "$work/$scene-notext.png" >/dev/null 2>"$work/$scene.log" || { cat "$work/$scene.log"; exit 1; }
  python3 "$check" "$work/$scene.png" --without-text "$work/$scene-notext.png"
done
