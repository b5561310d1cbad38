#!/usr/bin/env bash
# Crash trials of the save store against a built delve: kill -9 at random
# moments of a saving bot run, a full disk, a read-only folder, damaged and
# foreign records, and a purchase paid but not yet granted. Every trial runs in
# a fresh folder under /tmp; the default save folder is never touched.
#
#   scripts/crash_trials.sh           the short form (CI): 100 kills, 3 rounds of damage, 10 purchase kills
#   scripts/crash_trials.sh --long    1,000 kills, 10 rounds of damage, 50 purchase kills
#   scripts/crash_trials.sh --kills N --rounds N --purchase-kills N --seed S
#                           --only kills|disk|damaged|purchase --keep
#
# The game is $DELVE_BUILD_DIR/src/app/delve (default build/). The full disk and
# the read-only folder are played by a preload library of our own
# (scripts/tools/fail_writes.c, compiled here), which fails writes under the
# trial's data folder with ENOSPC or EROFS: that works as root, where
# permissions do not bind, and needs no mount. A failure prints FAIL with the
# reason, keeps the logs and folders, and exits 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DELVE_BUILD_DIR:-$root/build}
delve=$build/src/app/delve

kills=100 rounds=3 purchase_kills=10
extra=()
while [ $# -gt 0 ]; do
  case $1 in
    --long) kills=1000 rounds=10 purchase_kills=50 ;;
    --short) ;;
    --kills) kills=$2; shift ;;
    --rounds) rounds=$2; shift ;;
    --purchase-kills) purchase_kills=$2; shift ;;
    --seed | --only) extra+=("$1" "$2"); shift ;;
    --keep) extra+=(--keep) ;;
    -h | --help) sed -n '2,17p' "$0"; exit 0 ;;
    *) echo "crash_trials: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
  shift
done

if [ ! -x "$delve" ]; then
  echo "crash_trials: no game at $delve; build first (scripts/build.sh)" >&2
  exit 2
fi

shim_dir=$(mktemp -d /tmp/delve-trials-shim.XXXXXX)
trap 'rm -rf "$shim_dir"' EXIT
${CC:-gcc} -shared -fPIC -O2 -o "$shim_dir/fail_writes.so" "$root/scripts/tools/fail_writes.c" -ldl

python3 "$root/scripts/tools/crash_trials.py" --delve "$delve" --shim "$shim_dir/fail_writes.so" \
  --kills "$kills" --rounds "$rounds" --purchase-kills "$purchase_kills" "${extra[@]}"
