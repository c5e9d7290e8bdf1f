#!/usr/bin/env bash
# Sets up, builds and runs every test: once plainly, the same autoplay seeds on
# arm64 under qemu-user against the plain build, the threaded ones under
# ThreadSanitizer, then all under AddressSanitizer and UndefinedBehaviorSanitizer,
# ending with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
jobs=${JOBS:-$(nproc)}

# Each step ends with a line of its wall time and the processor time its
# programs took (user+sys), so a log shows what a slower machine would need.
timing=$(mktemp)
step_name=""
stamp() {  # appends the wall clock and the user/sys times of this shell's finished children
  { date +%s.%N; times; } >>"$timing"  # times, not in a subshell: a subshell's children are not ours
}
step() {  # step NAME: ends the running step's timing and starts NAME's
  step_end
  : >"$timing"
  stamp
  step_name=$1
  echo "== $step_name"
}
step_end() {
  [ -n "$step_name" ] || return 0
  stamp
  awk -v name="$step_name" '
    function seconds(t, p) { split(t, p, "m"); return p[1] * 60 + p[2] }
    NR == 1 { w0 = $1 } NR == 3 { c0 = seconds($1) + seconds($2) }
    NR == 4 { w1 = $1 } NR == 6 { c1 = seconds($1) + seconds($2) }
    END { printf "-- %s: %.0f s wall, %.0f s cpu\n", name, w1 - w0, c1 - c0 }' "$timing"
  step_name=""
}
trap 'step_end; rm -f "$timing"' EXIT

step "setup"
bash tools/setup.sh

step "format"
bash tools/check_format.sh

step "plain build"
bash tools/build.sh plain
step "plain ctest"
(cd build && ctest --output-on-failure -j "$jobs")

step "clang-tidy on the engine"
bash tools/check_tidy.sh build

step "arm64: the same game on a phone's processor (cross-build, qemu-user)"
bash tools/arm64/compare.sh

if [ -x tools/fuzz.sh ]; then
  step "fuzzing"
  bash tools/fuzz.sh
fi

step "ThreadSanitizer: the tests whose code crosses threads"
# Rewards reported on the ad SDK's thread, the main-thread queue, the test ad
# network's reward thread, the reachability check's worker, and the whole
# program paying a reward from the test ad network (tests/CMakeLists.txt's
# threaded_tests). The launches of the ad scenario cross no thread the reward's
# run does not: they play nearly seven minutes of game, run in the plain and
# the ASan build, and are left out here.
bash tools/build.sh tsan threaded_tests
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
build-tsan/tests/threaded_tests --gtest_brief=1 --gtest_filter='-AdsScenario.LaunchesAreCounted*'

step "AddressSanitizer + UndefinedBehaviorSanitizer build"
bash tools/build.sh asan
step "AddressSanitizer + UndefinedBehaviorSanitizer ctest"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd build-asan && ctest --output-on-failure -j "$jobs"
