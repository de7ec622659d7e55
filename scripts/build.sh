#!/usr/bin/env bash
# Configures and builds Velquor into ./build (or $VELQUOR_BUILD_DIR), with
# $VELQUOR_JOBS parallel jobs (default: one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELQUOR_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"${VELQUOR_JOBS:-$(nproc)}"
