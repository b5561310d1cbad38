#!/usr/bin/env bash
# Sets up the machine, builds Delve and starts the game in a window.
# Any arguments go to the game (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" >/dev/null
exec "${DELVE_BUILD_DIR:-$root/build}/src/app/delve" "$@"
