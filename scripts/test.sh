#!/usr/bin/env bash
# Installs what is missing, builds Velquor with its tests and runs every test,
# each test program under an Xvfb of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/bootstrap.sh" --tests
export VELQUOR_BUILD_DIR=${VELQUOR_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
cd "$VELQUOR_BUILD_DIR"
ctest --output-on-failure -j"$(nproc)"
