#!/usr/bin/env bash
# Installs what is missing, builds Velquor with its benchmarks and runs each
# benchmark program under an Xvfb of its own; every program prints its figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/bootstrap.sh" --tests
export VELQUOR_BUILD_DIR=${VELQUOR_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
export VELQUOR_BINARY="$VELQUOR_BUILD_DIR/velquor"
for bench in "$VELQUOR_BUILD_DIR"/bench/bench_*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$root/tests/with-xvfb.sh" "$bench"
done
