#!/usr/bin/env python3
"""Reads the balance timelines (seed-*.csv in DIR) and writes what the plots
and the summary need: DIR/median.csv (the median over seeds, minute by minute,
time in hours), DIR/milestones.dat (seed index, hours, milestone row, name),
DIR/plot.gp (the milestone rows' labels and the lands that were dug, for
tools/balance.sh's gnuplot) and DIR/summary.md (the median
and the range over seeds of the time to the first of each milestone)."""
import csv
import glob
import os
import statistics
import sys


def read(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def minutes(t):
    return f"{t / 60:.1f}"


def main(out):
    paths = sorted(glob.glob(os.path.join(out, "seed-*.csv")),
                   key=lambda p: int(os.path.basename(p)[5:-4]))
    if not paths:
        sys.exit(f"balance: no timelines in {out}")
    runs = {int(os.path.basename(p)[5:-4]): read(p) for p in paths}
    header = list(next(iter(runs.values()))[0].keys())
    values = [c for c in header if c not in ("simSeconds", "milestone")]

    # Minute rows only: every run has one at each whole minute it reached (the
    # game's step is 1/60 s in single precision, so the minutes drift by a few
    # milliseconds over hours; the first row of a minute is its minute row).
    by_minute = {}
    for rows in runs.values():
        taken = set()
        for r in rows:
            t = float(r["simSeconds"])
            m = round(t / 60)
            if abs(t - m * 60) < 0.05 and m not in taken:
                taken.add(m)
                by_minute.setdefault(m, []).append(r)
    with open(os.path.join(out, "median.csv"), "w") as f:
        f.write("hours," + ",".join(values) + "\n")
        for m in sorted(by_minute):
            rows = by_minute[m]
            if len(rows) < len(runs):
                continue  # a minute not every seed reached
            med = [statistics.median(float(r[c]) for r in rows) for c in values]
            f.write(f"{m / 60:.6f}," + ",".join(f"{v:g}" for v in med) + "\n")

    # The first time each seed reached each milestone.
    first = {}
    order = []
    marks = []
    for i, (seed, rows) in enumerate(sorted(runs.items())):
        for r in rows:
            if not r["milestone"]:
                continue
            t = float(r["simSeconds"])
            for name in r["milestone"].split("|"):
                if name not in order:
                    order.append(name)
                marks.append((i, t / 3600, name))
                first.setdefault(name, {}).setdefault(seed, t)
    with open(os.path.join(out, "milestones.dat"), "w") as f:
        f.write("# seedIndex hours row name\n")
        for i, h, name in marks:
            f.write(f"{i} {h:.6f} {order.index(name)} {name}\n")
        if not marks:
            f.write("0 0 -1 none\n")  # gnuplot refuses an empty file
    dug = [k for k in range(8) if any(float(r[f"land{k}Depth"]) > 0 for rows in runs.values() for r in rows)]
    with open(os.path.join(out, "plot.gp"), "w") as f:
        tics = ", ".join(f'"{n}" {k}' for k, n in enumerate(order))
        f.write(f"milestoneTics = 'set ytics ({tics})'\n")
        f.write(f"milestoneRows = {max(len(order), 1)}\n")
        f.write(f"seeds = {len(runs)}\n")
        f.write(f'dugLands = "{" ".join(str(k) for k in (dug or [0]))}"\n')

    hours = max(float(rows[-1]["simSeconds"]) for rows in runs.values()) / 3600
    lines = [
        "# Balance run",
        "",
        f"{len(runs)} seeds ({', '.join(str(s) for s in sorted(runs))}), "
        f"{hours:g} simulated hours each, autoplay.",
        "",
        "Time to the first of each milestone, in simulated minutes "
        "(seeds that never reached it are counted in the last column):",
        "",
        "| milestone | median | fastest | slowest | seeds that reached it |",
        "|---|---|---|---|---|",
    ]
    for name in order:
        times = sorted(first[name].values())
        lines.append(f"| {name} | {minutes(statistics.median(times))} | {minutes(times[0])} | "
                     f"{minutes(times[-1])} | {len(times)} of {len(runs)} |")
    last = [rows[-1] for rows in runs.values()]
    lines += ["", "At the end of the run (median, range over seeds):", "",
              "| value | median | lowest | highest |", "|---|---|---|---|"]
    for c in ("level", "coins", "gems", "coinsEarned", "coinsSpent", "land0Depth", "land0Workers", "adsPaid"):
        v = sorted(float(r[c]) for r in last)
        lines.append(f"| {c} | {statistics.median(v):g} | {v[0]:g} | {v[-1]:g} |")
    with open(os.path.join(out, "summary.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
