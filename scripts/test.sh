#!/usr/bin/env bash
# Sets up the machine, builds Delve and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$@"
build=${DELVE_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 2)
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 300
