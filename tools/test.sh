#!/usr/bin/env bash
# Sets up, builds and runs every test: once plainly, the same autoplay seeds on
# arm64 under qemu-user against the plain build, the threaded ones under
# ThreadSanitizer, then all under AddressSanitizer and UndefinedBehaviorSanitizer,
# ending with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
jobs=${JOBS:-$(nproc)}

echo "== format"
bash tools/check_format.sh

echo "== plain build"
bash tools/build.sh plain
(cd build && ctest --output-on-failure -j "$jobs")

echo "== clang-tidy on the engine"
bash tools/check_tidy.sh build

echo "== arm64: the same game on a phone's processor (cross-build, qemu-user)"
bash tools/arm64/compare.sh

if [ -x tools/fuzz.sh ]; then
  echo "== fuzzing"
  bash tools/fuzz.sh
fi

echo "== ThreadSanitizer: the tests whose code crosses threads"
# Rewards reported on the ad SDK's thread, the main-thread queue, the test ad
# network's reward thread, the reachability check's worker, and the whole
# program paying a reward from the test ad network.
bash tools/build.sh tsan game_tests platform_tests scenario_tests
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
build-tsan/tests/game_tests --gtest_brief=1 --gtest_filter='RewardDispatch*:ThreadedCallbackManager*:Reachability*'
build-tsan/tests/platform_tests --gtest_brief=1 --gtest_filter='DesktopAdNetwork*'
build-tsan/tests/scenario_tests --gtest_brief=1 --gtest_filter='AdsScenario*'

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
bash tools/build.sh asan
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd build-asan && ctest --output-on-failure -j "$jobs"
