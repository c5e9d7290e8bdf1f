#!/usr/bin/env bash
# The game clock holds at any drawing rate: 60 seconds of autoplay drawn at 30
# and at 60 frames a second (paced to real time, not --fast) take the same wall
# time and give the same report.
#   tools/check_clock_rates.sh path/to/zorvalune
set -euo pipefail
game=${1:?usage: tools/check_clock_rates.sh ZORVALUNE}
seconds=${CLOCK_SECONDS:-60}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for fps in 30 60; do
  mkdir -p "$out/$fps"
  "$game" --headless --autoplay --seed 4 --seconds "$seconds" --fps "$fps" --data-dir "$out/$fps" \
    --report "$out/$fps.json" >/dev/null 2>"$out/$fps.log" &
done
wait
strip='del(.wallSeconds, .perf, .profile.lastLogin)'
if ! diff -u <(jq -S "$strip" "$out/30.json") <(jq -S "$strip" "$out/60.json") >"$out/diff"; then
  echo "clock: 30 and 60 fps play different games:"
  head -40 "$out/diff"
  exit 1
fi
for fps in 30 60; do
  wall=$(jq .wallSeconds "$out/$fps.json")
  # Real time, give or take a loaded machine's hiccups (not a slow-motion 2x).
  if ! jq -e --argjson s "$seconds" '.wallSeconds > $s * 0.95 and .wallSeconds < $s * 1.15' "$out/$fps.json" >/dev/null; then
    echo "clock: ${seconds} s of game at $fps fps took $wall s of real time"
    exit 1
  fi
  echo "clock: $fps fps: ${seconds} s of game in $wall s, frames $(jq .frames "$out/$fps.json")"
done
