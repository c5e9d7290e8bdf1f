#!/usr/bin/env bash
# Proves that a phone's processor plays the same game: cross-builds the game for
# arm64 (Debian's cross compiler, a sysroot of Debian's arm64 packages), runs the
# same autoplay seeds natively and under qemu-user, and fails when the reports
# differ in anything but the time they took.
#   tools/arm64/compare.sh [SECONDS [SEED...]]     (default: 300 s, seeds 1 to 6)
# Built with fused multiply-add on arm64, five of the six seeds part from the
# desktop's game within 300 s (the first by 120 s, the last by 311 s), so the
# default catches that drift with room to spare.
# Needs the plain build (build/zorvalune) and tools/setup.sh's arm64 packages.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-300}
shift || true
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1 2 3 4 5 6)
jobs=${JOBS:-$(nproc)}
cache=${ZORVALUNE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvalune}
sysroot=$cache/arm64-sysroot
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/zorvalune-ccache}

bash tools/arm64/sysroot.sh "$sysroot"
# Only the game: no tests, benchmarks or examples. Release at -O2, as the plain build.
cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake \
  -DZORVALUNE_SYSROOT="$sysroot" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DZORVALUNE_WERROR=ON -DZORVALUNE_TESTS=OFF -DZORVALUNE_BENCH=OFF >/dev/null
ninja -C build-arm64 -j "$jobs" zorvalune | grep -v -E '^\[[0-9]+/[0-9]+\] ' || true
ninja -C build-arm64 -j "$jobs" zorvalune >/dev/null
[ -x build/zorvalune ] || { echo "arm64: build/zorvalune is missing: run tools/build.sh plain first" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The time a run took, and what the game reads from the wall clock, are the only
# members that may differ.
strip='del(.wallSeconds, .perf, .profile.lastLogin)'
run() {  # run NAME SEED COMMAND...
  local name=$1 seed=$2
  shift 2
  mkdir -p "$out/$name-$seed"
  "$@" --headless --fast --autoplay --seconds "$seconds" --seed "$seed" --data-dir "$out/$name-$seed" \
    --report "$out/$name-$seed.json" >/dev/null 2>"$out/$name-$seed.log" ||
    { echo "arm64: the $name run of seed $seed failed:" >&2; cat "$out/$name-$seed.log" >&2; return 1; }
  jq -S "$strip" "$out/$name-$seed.json" >"$out/$name-$seed.cmp"
}
# At most $jobs runs at once: an emulated run takes some twenty times as long
# as the native one, so the native runs go first and the emulated ones share
# the cores after them.
running() { jobs -rp | wc -l; }
for name in x86-64 arm64; do
  for seed in "${seeds[@]}"; do
    while [ "$(running)" -ge "$jobs" ]; do wait -n || true; done
    if [ "$name" = x86-64 ]; then
      run x86-64 "$seed" build/zorvalune &
    else
      run arm64 "$seed" qemu-aarch64 -L "$sysroot" build-arm64/zorvalune &
    fi
  done
done
wait
failed=0
for seed in "${seeds[@]}"; do
  if [ ! -f "$out/x86-64-$seed.cmp" ] || [ ! -f "$out/arm64-$seed.cmp" ]; then
    failed=1  # run has said why
  elif ! diff -u "$out/x86-64-$seed.cmp" "$out/arm64-$seed.cmp" >"$out/diff-$seed"; then
    echo "arm64: seed $seed plays differently on arm64:" >&2
    head -40 "$out/diff-$seed" >&2
    failed=1
  else
    echo "arm64: seed $seed, ${seconds} s: the same report ($(jq -c '{frames, level: .profile.level, coin: .profile.coin}' "$out/arm64-$seed.json"))"
  fi
done
exit $failed
