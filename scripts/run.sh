#!/usr/bin/env bash
# Installs what is missing, builds Velquor and starts it on the current display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/bootstrap.sh"
VELQUOR_BUILD_DIR=${VELQUOR_BUILD_DIR:-$root/build} "$root/scripts/build.sh" -DVELQUOR_TESTS=OFF -DVELQUOR_BENCH=OFF
if [ -z "${DISPLAY:-}" ]; then
  echo "Velquor is built (${VELQUOR_BUILD_DIR:-$root/build}/velquor), but there is no X display to start it on:" >&2
  echo "run it inside a desktop session (DISPLAY must be set)." >&2
  exit 1
fi
exec "${VELQUOR_BUILD_DIR:-$root/build}/velquor"
