#!/usr/bin/env bash
# Checks tools/balance.sh on a short run of two seeds: the timelines, plots and
# summary are written, the plots are PNG images, and the summary's times to the
# first level-up, its final levels and the counter's income agree with the timelines;
# and a run in bouts joins its timelines and is paid the welcome back.
#   tools/check_balance.sh GAME
set -euo pipefail
cd "$(dirname "$0")/.."
game=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "check_balance: $*" >&2; exit 1; }

ZORVALUNE=$game bash tools/balance.sh --seeds 2 --hours 0.1 --out "$out" >/dev/null
for f in seed-1.csv seed-2.csv summary.md level.png coins.png depth.png milestones.png income.png; do
  [ -s "$out/$f" ] || fail "$f is missing or empty"
done
for f in level coins depth milestones income; do
  [ "$(head -c 8 "$out/$f.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$f.png is not a PNG image"
done

# A column's number in a timeline's header.
col() { head -1 "$1" | tr ',' '\n' | grep -nx "$2" | cut -d: -f1; }
t=$(col "$out/seed-1.csv" simSeconds)
m=$(col "$out/seed-1.csv" milestone)
l=$(col "$out/seed-1.csv" level)
# The first level-up of each seed, in seconds.
firsts=()
for s in 1 2; do
  firsts+=("$(awk -F, -v t="$t" -v m="$m" 'NR > 1 && $m ~ /levelUp/ { print $t; exit }' "$out/seed-$s.csv")")
done
[ -n "${firsts[0]}" ] && [ -n "${firsts[1]}" ] || fail "a seed reached no level in six minutes"
expect=$(awk -v a="${firsts[0]}" -v b="${firsts[1]}" 'BEGIN {
  lo = a < b ? a : b; hi = a < b ? b : a
  printf "| levelUp | %.1f | %.1f | %.1f | 2 of 2 |", (a + b) / 120, lo / 60, hi / 60 }')
grep -qF "$expect" "$out/summary.md" || fail "summary's level-up row is not \"$expect\": $(grep levelUp "$out/summary.md")"
levels=$(for s in 1 2; do tail -1 "$out/seed-$s.csv" | cut -d, -f"$l"; done | sort -n | tr '\n' ' ')
expect=$(echo "$levels" | awk '{ printf "| level | %g | %g | %g |", ($1 + $2) / 2, $1, $2 }')
grep -qF "$expect" "$out/summary.md" || fail "summary's final level row is not \"$expect\""
# The counter's income at the end, from the timelines' last rows.
c=$(col "$out/seed-1.csv" counterCoinsEarned)
counter=$(for s in 1 2; do tail -1 "$out/seed-$s.csv" | cut -d, -f"$c"; done | sort -g | tr '\n' ' ')
expect=$(echo "$counter" | awk '{ printf "| counter | %g | %g | %g |", ($1 + $2) / 2, $1, $2 }')
grep -qF "$expect" "$out/summary.md" || fail "summary's counter income row is not \"$expect\": $(grep '| counter' "$out/summary.md")"
# Bouts: two of a minute with an hour away; the joined timeline runs on for two
# minutes of play, the second bout opens the welcome back, and its coins count.
ZORVALUNE=$game bash tools/balance.sh --seeds 1 --bouts 60,3600,2 --out "$out/bouts" >/dev/null
b="$out/bouts/seed-1.csv"
[ -s "$b" ] && [ -s "$out/bouts/income.png" ] || fail "the bouts' timeline or plots are missing"
grep -q welcomeBack "$b" || fail "the second bout opened no welcome back"
last=$(tail -1 "$b")
t=$(echo "$last" | cut -d, -f"$(col "$b" simSeconds)")
w=$(echo "$last" | cut -d, -f"$(col "$b" welcomeBackCoinsEarned)")
awk -v t="$t" -v w="$w" 'BEGIN { exit !(t > 119 && t < 121 && w > 0) }' ||
  fail "the joined bouts end at $t s of play with $w welcome-back coins"
echo "check_balance: ok"
