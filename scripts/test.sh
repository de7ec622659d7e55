#!/usr/bin/env bash
# Installs what is missing, builds Velquor with its tests and runs every test,
# each test program under an Xvfb of its own.
#
# --sanitize: the same suite built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ (or $VELQUOR_SANITIZE_BUILD_DIR);
# LeakSanitizer checks every program at its end, with the library leaks of
# scripts/lsan-suppressions.txt passed over and GTK's accessibility bridge not
# loaded. Any report, of a test program or of a program it starts, fails the
# run and is printed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != "--sanitize" ]; then
  "$root/scripts/bootstrap.sh" --tests
  export VELQUOR_BUILD_DIR=${VELQUOR_BUILD_DIR:-$root/build}
  "$root/scripts/build.sh"
  cd "$VELQUOR_BUILD_DIR"
  exec ctest --output-on-failure -j"${VELQUOR_JOBS:-$(nproc)}"
fi

"$root/scripts/bootstrap.sh" --tests --sanitize
export VELQUOR_BUILD_DIR=${VELQUOR_SANITIZE_BUILD_DIR:-$root/build-sanitize}
CC=clang-14 CXX=clang++-14 "$root/scripts/build.sh" -DVELQUOR_SANITIZE=ON -DVELQUOR_BENCH=OFF

reports="$VELQUOR_BUILD_DIR/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
# Reports go to files, so that those of child processes (the installed
# program, the paste target) are not lost with their output.
export ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
# GTK's accessibility bridge leaks strings it makes through GLib at start; no
# assistive technology listens under Xvfb, and passing over GLib's allocator
# would pass over our own GLib leaks too.
export NO_AT_BRIDGE=1

status=0
(cd "$VELQUOR_BUILD_DIR" && ctest --output-on-failure -j"${VELQUOR_JOBS:-$(nproc)}") || status=$?
if [ -n "$(ls -A "$reports")" ]; then
  for report in "$reports"/*; do
    echo "== sanitizer report $(basename "$report")"
    cat "$report"
  done
  echo "Sanitizer reports: $(ls "$reports" | wc -l) (see above)" >&2
  status=1
fi
exit $status
