#!/usr/bin/env bash
# Configures and builds one flavour of the project.
#   tools/build.sh plain   -> build/        (optimised, with debug info)
#   tools/build.sh asan    -> build-asan/   (AddressSanitizer + UndefinedBehaviorSanitizer, -O1)
#   tools/build.sh tsan    -> build-tsan/   (ThreadSanitizer, for the threaded tests, -O1)
#   tools/build.sh fuzz    -> build-fuzz/   (clang, libFuzzer targets)
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-plain}
shift || true
jobs=${JOBS:-$(nproc)}
sanitizer_flags="-O1 -g1"
case "$flavour" in
  plain) dir=build; args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  # The sanitizer builds keep the asserts of a debug build but optimise a little
  # and keep only line tables: the tests run faster than at -O0, the build costs
  # no more, and a report still names file and line. The examples' pictures are
  # checked in the plain build; under the sanitizers the scenarios draw the
  # same game scene.
  asan)  dir=build-asan; args=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=$sanitizer_flags"
                                -DZORVALUNE_SANITIZE=ON -DZORVALUNE_BENCH=OFF -DZORVALUNE_EXAMPLES=OFF) ;;
  tsan)  dir=build-tsan; args=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=$sanitizer_flags"
                                -DZORVALUNE_TSAN=ON -DZORVALUNE_BENCH=OFF -DZORVALUNE_EXAMPLES=OFF) ;;
  fuzz)  dir=build-fuzz; args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
                                -DZORVALUNE_FUZZ=ON -DZORVALUNE_TESTS=OFF -DZORVALUNE_BENCH=OFF) ;;
  *) echo "usage: tools/build.sh plain|asan|tsan|fuzz [ninja targets]" >&2; exit 2 ;;
esac
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/zorvalune-ccache}
cmake -S . -B "$dir" -G Ninja -DZORVALUNE_WERROR=ON "${args[@]}" >/dev/null
ninja -C "$dir" -j "$jobs" "$@" | grep -v -E '^\[[0-9]+/[0-9]+\] ' || true
# ninja's status is lost in the pipe above; ask again so a failure stops here.
ninja -C "$dir" -j "$jobs" "$@" >/dev/null
