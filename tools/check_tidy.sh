#!/usr/bin/env bash
# Runs clang-tidy's bug-prone and performance checks (.clang-tidy) over every
# engine source, with the compile commands of a configured build (default
# build/, which tools/test.sh builds first). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${JOBS:-$(nproc)}
command -v clang-tidy >/dev/null || { echo "check_tidy: clang-tidy is not installed (tools/setup.sh installs it)" >&2; exit 2; }
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check_tidy: no $build/compile_commands.json; run tools/build.sh plain first" >&2
  exit 2
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
find engine -name '*.cpp' -print0 | sort -z |
  xargs -0 -P "$jobs" -n 4 clang-tidy -p "$build" --quiet >"$out" 2>/dev/null || true
if grep -qE '(warning|error): ' "$out"; then
  grep -E '(warning|error): ' "$out" | sort -u
  echo "check_tidy: fix the findings above (or justify a NOLINT with its reason)"
  exit 1
fi
echo "tidy ok"
