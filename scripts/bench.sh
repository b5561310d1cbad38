#!/usr/bin/env bash
# Builds Delve optimised and runs the benchmarks in bench/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
export DELVE_BUILD_DIR=${DELVE_BUILD_DIR:-$root/build-release}
DELVE_BUILD_TYPE=Release bash "$root/scripts/build.sh" -DDELVE_TESTS=OFF >/dev/null
for b in "$DELVE_BUILD_DIR"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2 "$@"
done
