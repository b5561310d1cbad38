#!/usr/bin/env bash
# The soak: the bot plays many levels headless in one process under the
# address and undefined-behaviour sanitizers, with no error allowed, and the
# memory is read after every level played (the peak after 10, 100 and 200).
#
#   scripts/soak.sh              200 levels: long (hours under the sanitizers, as
#                                a level the bot gives up on costs it 900 game seconds)
#   scripts/soak.sh --short      10 levels (CI: about half a minute)
#   scripts/soak.sh --levels N --seed S --keep
#
# The game is $DELVE_BUILD_DIR/src/app/delve, by default the sanitizer build
# build-sanitize/ (made by `DELVE_BUILD_DIR=build-sanitize scripts/build.sh
# -DDELVE_SANITIZE=ON -DDELVE_BENCH=OFF`, as CI does); point it at build/ for
# the memory of a normal build. The data folder is a fresh one under /tmp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DELVE_BUILD_DIR:-$root/build-sanitize}
delve=$build/src/app/delve

levels=200
extra=()
while [ $# -gt 0 ]; do
  case $1 in
    --short) levels=10 ;;
    --levels) levels=$2; shift ;;
    --seed) extra+=(--seed "$2"); shift ;;
    --keep) extra+=(--keep) ;;
    -h | --help) sed -n '2,14p' "$0"; exit 0 ;;
    *) echo "soak: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
  shift
done

if [ ! -x "$delve" ]; then
  echo "soak: no game at $delve; build it first (see --help)" >&2
  exit 2
fi
python3 "$root/scripts/tools/soak.py" --delve "$delve" --levels "$levels" "${extra[@]}"
