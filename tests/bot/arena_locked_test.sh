#!/usr/bin/env bash
# The bot's arena run from a fresh save: the arena is locked until level 6,
# so the program says so in one line on stderr, prints no summary and exits 1.
# usage: arena_locked_test.sh DELVE_BINARY
set -uo pipefail
delve=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
"$delve" --headless --autoplay --arena --levels 3 --seed 5 --data-dir "$work/data" >"$work/out" 2>"$work/err"
code=$?
[ "$code" -eq 1 ] || { echo "FAIL exit code $code, not 1"; cat "$work/out" "$work/err"; exit 1; }
grep -q '^delve: the arena opens once level 6 is unlocked, and this save has unlocked up to level 1; ' "$work/err" ||
  { echo "FAIL no refusal line"; cat "$work/err"; exit 1; }
[ "$(grep -c '^delve: the arena' "$work/err")" -eq 1 ] || { echo "FAIL the refusal is not one line"; cat "$work/err"; exit 1; }
if grep -q '^arena' "$work/out"; then echo "FAIL a locked arena printed stages or a summary"; cat "$work/out"; exit 1; fi
echo "ok   $(grep '^delve: the arena' "$work/err")"
