#!/usr/bin/env bash
# Sets up, builds and runs every test: once plainly, once under AddressSanitizer
# and UndefinedBehaviorSanitizer, ending with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
jobs=${JOBS:-$(nproc)}

echo "== plain build"
bash tools/build.sh plain
(cd build && ctest --output-on-failure -j "$jobs")

if [ -x tools/fuzz.sh ]; then
  echo "== fuzzing"
  bash tools/fuzz.sh
fi

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
bash tools/build.sh asan
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd build-asan && ctest --output-on-failure -j "$jobs"
