#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ (or
# $VELQUOR_FUZZ_BUILD_DIR) and runs each for SECONDS (default 30), starting
# from its committed seeds in fuzz/corpus/<target>/.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 600 hotkey_text
#
# New inputs the fuzzer finds go to build-fuzz/corpus/, never into the seeds.
# A crash, sanitizer report, leak or an input slower than $VELQUOR_FUZZ_TIMEOUT
# seconds (default 10) fails the run; the input is kept in
# build-fuzz/artifacts/ and replays with: build-fuzz/fuzz/fuzz_TARGET FILE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
[ $# -gt 0 ] && shift
build=${VELQUOR_FUZZ_BUILD_DIR:-$root/build-fuzz}
timeout=${VELQUOR_FUZZ_TIMEOUT:-10}

"$root/scripts/bootstrap.sh" --sanitize
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELQUOR_FUZZ=ON -DVELQUOR_TESTS=OFF -DVELQUOR_BENCH=OFF >/dev/null
cmake --build "$build" -j"${VELQUOR_JOBS:-$(nproc)}" --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/artifacts"
failed=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== fuzz_$target for ${seconds}s"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout="$timeout" \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$corpus" "$root/fuzz/corpus/$target" 2>"$build/fuzz-$target.log"; then
    tail -n 60 "$build/fuzz-$target.log"
    failed+=("$target")
  else
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/fuzz-$target.log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
