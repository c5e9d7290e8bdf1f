#!/usr/bin/env bash
# Builds the fuzz targets with clang (into build-fuzz/) and runs each one for a
# short fixed time, starting from the seeds in fuzz/corpus/. Fails when a target
# crashes; the input that did it is left in build-fuzz/fuzz/artifacts/.
#   FUZZ_SECONDS=20 (default) sets the time per target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
targets=(fuzz_user_data fuzz_land_data)
bash tools/build.sh fuzz "${targets[@]}"
artifacts=build-fuzz/fuzz/artifacts
mkdir -p "$artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for target in "${targets[@]}"; do
  work=$(mktemp -d)  # inputs found this run; the seeds stay as they are
  log=build-fuzz/fuzz/$target.log
  if build-fuzz/fuzz/$target -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$artifacts/$target-" "$work" "fuzz/corpus/${target#fuzz_}" >"$log" 2>&1; then
    echo "$target: no crash in ${seconds}s ($(grep -o '^Done [0-9]* runs' "$log" | tail -1))"
  else
    echo "$target: FAILED, see $log and $artifacts/"
    tail -40 "$log"
    status=1
  fi
  rm -rf "$work"
done
exit $status
