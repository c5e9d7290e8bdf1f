#!/usr/bin/env bash
# A balance run: plays K seeds for H simulated hours each, in parallel, headless
# and as fast as the machine goes, with the autoplay bot; writes every seed's
# timeline (seed-N.csv) and report (seed-N.json), draws the plots as PNG files
# and writes summary.md, all into DIR.
#   tools/balance.sh [--seeds K] [--hours H] [--out DIR]   (defaults: 5, 10, balance/)
#   tools/balance.sh --replot [--out DIR]   draws DIR's timelines again without playing
#   tools/balance.sh --bouts PLAY,AWAY,COUNT [--seeds K] [--out DIR]   play as a player
#     does: COUNT bouts of PLAY simulated seconds with AWAY seconds of wall clock
#     between them (the welcome back pays for those), through the real program
#     restarted on the same saved game; e.g. 600,28800,14 is ten minutes twice a
#     day for a week. A seed's timeline joins its bouts on the play-time axis.
#   tools/balance.sh --tuning FILE [--seeds K] [--hours H] [--out DIR]   the comparison:
#     the same seeds played with the shipped values (DIR/baseline/) and with the
#     file's changed tuning tables (DIR/tuned/), each drawn as above, then both
#     drawn over each other (DIR/compare-*.png) and DIR/compare.md.
#   --ads CONFIG   the test ad network the runs play with (the game's --ads):
#     default fill=1,delay=1.5,fail=0, a player whose advertisements load, so the
#     boosts, the black market and the motorcycle are played; none for a player
#     without them.
# The game comes from build/ (tools/build.sh plain), or ZORVALUNE=path.
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=5
hours=10
out=balance
replot=0
tuning=
bouts=
ads=fill=1,delay=1.5,fail=0
usage() {
  echo "usage: tools/balance.sh [--seeds K] [--hours H | --bouts PLAY,AWAY,COUNT] [--out DIR] [--replot] [--tuning FILE] [--ads CONFIG]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) [ $# -ge 2 ] || usage; seeds=$2; shift 2 ;;
    --hours) [ $# -ge 2 ] || usage; hours=$2; shift 2 ;;
    --out) [ $# -ge 2 ] || usage; out=$2; shift 2 ;;
    --replot) replot=1; shift ;;
    --tuning) [ $# -ge 2 ] || usage; tuning=$2; shift 2 ;;
    --bouts) [ $# -ge 2 ] || usage; bouts=$2; shift 2 ;;
    --ads) [ $# -ge 2 ] || usage; ads=$2; shift 2 ;;
    -h|--help) usage ;;
    *) echo "balance: unknown option $1" >&2; usage ;;
  esac
done
[[ "$seeds" =~ ^[1-9][0-9]*$ ]] || { echo "balance: --seeds must be a whole number of 1 or more" >&2; exit 2; }
[[ "$hours" =~ ^([0-9]+\.?[0-9]*|\.[0-9]+)$ ]] && awk -v h="$hours" 'BEGIN { exit !(h > 0) }' ||
  { echo "balance: --hours must be a number above 0" >&2; exit 2; }
if [ -n "$bouts" ]; then
  [[ "$bouts" =~ ^([1-9][0-9]*),([0-9]+),([1-9][0-9]*)$ ]] ||
    { echo "balance: --bouts is PLAY,AWAY,COUNT in whole seconds and bouts, e.g. 600,28800,14" >&2; exit 2; }
  boutPlay=${BASH_REMATCH[1]}
  boutAway=${BASH_REMATCH[2]}
  boutCount=${BASH_REMATCH[3]}
  (( boutPlay % 60 == 0 )) || { echo "balance: a bout's play is whole minutes (a multiple of 60 s)" >&2; exit 2; }
fi
command -v gnuplot >/dev/null || { echo "balance: gnuplot is missing (tools/setup.sh installs it)" >&2; exit 1; }

# The comparison: both runs at once (each plays its seeds in parallel), then
# the two drawn over each other.
if [ -n "$tuning" ]; then
  [ -f "$tuning" ] || { echo "balance: no tuning file $tuning" >&2; exit 2; }
  tuning=$(cd "$(dirname "$tuning")" && pwd)/$(basename "$tuning")
  if [ "$replot" -eq 0 ] && [ -z "${ZORVALUNE:-}" ] && [ ! -x build/zorvalune ]; then
    bash tools/build.sh plain zorvalune
  fi
  args=(--seeds "$seeds" --hours "$hours" --ads "$ads" ${bouts:+--bouts "$bouts"})
  [ "$replot" -eq 1 ] && args=(--replot)
  bash "$0" "${args[@]}" --out "$out/baseline" & base=$!
  BALANCE_TUNING=$tuning bash "$0" "${args[@]}" --out "$out/tuned" & tuned=$!
  wait "$base" || { echo "balance: the baseline run failed" >&2; exit 1; }
  wait "$tuned" || { echo "balance: the tuned run failed" >&2; exit 1; }
  cp "$tuning" "$out/tuning.json"
  python3 tools/balance_summary.py --compare "$out"
  gnuplot <<GNUPLOT
load "$out/baseline/plot.gp"
set datafile separator ","
set terminal pngcairo size 1000,600 font "DejaVu Sans,11"
set grid
set key outside right top
set autoscale xfix
set xlabel "simulated time (hours)"
baseFile(i) = sprintf("$out/baseline/seed-%d.csv", i)
tunedFile(i) = sprintf("$out/tuned/seed-%d.csv", i)
# value(name): the plot of one timeline column, baseline blue and tuned red.
do for [kind in "level coins coinsEarned coinsSpent"] {
  set output sprintf("$out/compare-%s.png", kind)
  set title sprintf("%s: shipped values (blue) and the tuning file (red); thin: seeds, bold: median", kind)
  set ylabel kind
  plot for [i=1:seeds] baseFile(i) using (column("simSeconds")/3600):kind with lines lw 1 lc rgb "#8fb3e0" notitle, \
       for [i=1:seeds] tunedFile(i) using (column("simSeconds")/3600):kind with lines lw 1 lc rgb "#e89a9a" notitle, \
       "$out/baseline/median.csv" using "hours":kind with lines lw 4 lc rgb "#1f5fb4" title "shipped (median)", \
       "$out/tuned/median.csv" using "hours":kind with lines lw 4 lc rgb "#c0141c" title "tuned (median)"
}
GNUPLOT
  echo "balance: compared $seeds seeds; plots in $out/baseline, $out/tuned and $out/compare-*.png, see $out/compare.md"
  exit 0
fi

if [ "$replot" -eq 1 ]; then
  seeds=$(find "$out" -maxdepth 1 -name 'seed-*.csv' | wc -l)
  [ "$seeds" -gt 0 ] || { echo "balance: no timelines in $out to draw" >&2; exit 1; }
  rm -f "$out"/*.png
else
game=${ZORVALUNE:-build/zorvalune}
if [ -z "${ZORVALUNE:-}" ] && [ ! -x "$game" ]; then
  bash tools/build.sh plain zorvalune
fi
[ -x "$game" ] || { echo "balance: no game at $game" >&2; exit 1; }

mkdir -p "$out"
rm -f "$out"/seed-*.csv "$out"/seed-*.json "$out"/seed-*.log "$out"/bout-*.csv "$out"/income-*.csv "$out"/*.png
seconds=$(awk -v h="$hours" 'BEGIN { printf "%.3f", h * 3600 }')
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# One seed from a fresh saved game of its own: one run, or its bouts one after
# the other, each bout a new start of the program with the wall clock moved on
# by the time away so far (and a seed of its own, as a new session would have).
play() {
  local seed=$1 data="$out/data-$1"
  rm -rf "$data"
  if [ -z "$bouts" ]; then
    "$game" --headless --fast --autoplay --seed "$seed" --seconds "$seconds" --data-dir "$data" --ads "$ads" \
      ${BALANCE_TUNING:+--tuning "$BALANCE_TUNING"} \
      --timeline "$out/seed-$seed.csv" --report "$out/seed-$seed.json" >"$out/seed-$seed.log" 2>&1
    return
  fi
  local k
  for k in $(seq 0 $((boutCount - 1))); do
    "$game" --headless --fast --autoplay --seed "$((seed * 1000 + k))" --seconds "$boutPlay" --data-dir "$data" \
      --ads "$ads" --clock-offset "$((k * boutAway))" ${BALANCE_TUNING:+--tuning "$BALANCE_TUNING"} \
      --timeline "$out/bout-$seed-$k.csv" --report "$out/seed-$seed.json" >>"$out/seed-$seed.log" 2>&1 || return 1
  done
  python3 tools/balance_summary.py --join-bouts "$out" "$seed" "$boutCount" "$boutPlay" "$boutAway"
}
start=$(date +%s.%N)
pids=()
for seed in $(seq 1 "$seeds"); do
  play "$seed" &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { echo "balance: seed $((i + 1)) failed (see $out/seed-$((i + 1)).log)" >&2; failed=1; }
done
[ "$failed" -eq 0 ] || exit 1
wall=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
for seed in $(seq 1 "$seeds"); do rm -rf "$out/data-$seed"; done
echo "$wall" >"$out/wall-seconds.txt"
fi

python3 tools/balance_summary.py "$out"
if [ -s "$out/wall-seconds.txt" ]; then
  echo "" >>"$out/summary.md"
  echo "Wall time of the runs: $(cat "$out/wall-seconds.txt") s for $seeds seeds in parallel." >>"$out/summary.md"
fi

# One thin line per seed, the median bold and black.
gnuplot <<GNUPLOT
load "$out/plot.gp"
set datafile separator ","
set terminal pngcairo size 1000,600 font "DejaVu Sans,11"
set grid
set key outside right top
set autoscale xfix
set xlabel "simulated time (hours)"
seedFile(i) = sprintf("$out/seed-%d.csv", i)

set output "$out/level.png"
set title "Player level over time"
set ylabel "level"
plot for [i=1:seeds] seedFile(i) using (column("simSeconds")/3600):"level" with lines lw 1 title sprintf("seed %d", i), \
     "$out/median.csv" using "hours":"level" with lines lw 4 lc rgb "black" title "median"

set output "$out/coins.png"
set multiplot layout 2,1 title "Coins and gems over time"
set title ""
set ylabel "coins held"
set xlabel ""
set format y "%.1s%c"
plot for [i=1:seeds] seedFile(i) using (column("simSeconds")/3600):"coins" with lines lw 1 title sprintf("seed %d", i), \
     "$out/median.csv" using "hours":"coins" with lines lw 4 lc rgb "black" title "median"
set ylabel "gems held"
set xlabel "simulated time (hours)"
set format y "%g"
plot for [i=1:seeds] seedFile(i) using (column("simSeconds")/3600):"gems" with lines lw 1 title sprintf("seed %d", i), \
     "$out/median.csv" using "hours":"gems" with lines lw 4 lc rgb "black" title "median"
unset multiplot

set output "$out/depth.png"
set title "Depth dug per land (thin: one line per seed; bold: the median)"
set ylabel "depth (layers dug)"
set format y "%g"
plot for [k in dugLands] for [i=1:seeds] seedFile(i) using (column("simSeconds")/3600):"land".k."Depth" \
       with lines lw 1 lc (k + 1) notitle, \
     for [k in dugLands] "$out/median.csv" using "hours":"land".k."Depth" with lines lw 4 lc (k + 1) \
       title sprintf("land %d (median)", k + 0)

set output "$out/income.png"
set title "Share of the income so far, by source (thin: one line per seed; bold: the median)"
set ylabel "share of the coins earned so far"
set yrange [0:100]
set format y "%g%%"
incomeFile(i) = sprintf("$out/income-%d.csv", i)
plot for [k=1:words(incomeSources)] for [i=1:seeds] incomeFile(i) using "hours":(100 * column(word(incomeSources, k))) \
       with lines lw 1 lc k notitle, \
     for [k=1:words(incomeSources)] "$out/median.csv" using "hours":(100 * column(word(incomeSources, k)."Share")) \
       with lines lw 4 lc k title incomeLabels[k]
set autoscale y
set format y "%g"

set output "$out/milestones.png"
set datafile separator whitespace
set title "Milestones on the time axis (one row of marks per kind, one colour per seed)"
set ylabel ""
eval milestoneTics
set yrange [-0.7:milestoneRows - 0.3]
set offsets 0, 0, 0, 0
plot for [i=0:seeds-1] "$out/milestones.dat" using 2:(\$1 == i ? \$3 + 0.3 * (i - (seeds - 1) / 2.0) / seeds : NaN) \
       with points pt 7 ps 0.8 title sprintf("seed %d", i + 1)
GNUPLOT
echo "balance: $seeds seeds; plots and summary in $out/"
