#!/usr/bin/env bash
# Runs a command in a virtual X display. Exits 77 (CTest's skip) when Xvfb
# itself cannot start on this machine: then there is no window to test.
set -uo pipefail
screen="-screen 0 1280x720x24"
if ! xvfb-run -a -s "$screen" true >/dev/null 2>&1; then
  echo "Xvfb cannot start here; skipped"
  exit 77
fi
exec xvfb-run -a -s "$screen" "$@"
