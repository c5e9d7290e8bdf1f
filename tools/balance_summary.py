#!/usr/bin/env python3
"""Reads the balance timelines (seed-*.csv in DIR) and writes what the plots
and the summary need: DIR/median.csv (the median over seeds, minute by minute,
time in hours), DIR/milestones.dat (seed index, hours, milestone row, name),
DIR/plot.gp (the milestone rows' labels and the lands that were dug, for
tools/balance.sh's gnuplot), DIR/income-N.csv (each seed's share of its
income so far by source, minute by minute) and DIR/summary.md (the median
and the range over seeds of the time to the first of each milestone, and the
income by source).

The sources of income are the timeline's columns named ...CoinsEarned other
than coinsEarned itself (all mine sales), so a new source in the game shows
here without a change."""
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


def income_sources(header):
    return [c for c in header if c.endswith("CoinsEarned") and c != "coinsEarned"]


def source_label(column):
    """counterCoinsEarned -> "counter", blackMarketCoinsEarned -> "black market"."""
    name = column[: -len("CoinsEarned")]
    words = "".join(" " + ch.lower() if ch.isupper() else ch for ch in name)
    return {"ad": "advertisements", "worker": "workers"}.get(words, words)


def shares(row, sources):
    total = sum(float(row[c]) for c in sources)
    return [float(row[c]) / total if total > 0 else 0.0 for c in sources]


def main(out):
    paths = sorted(glob.glob(os.path.join(out, "seed-*.csv")),
                   key=lambda p: int(os.path.basename(p)[5:-4]))
    if not paths:
        sys.exit(f"balance: no timelines in {out}")
    runs = {int(os.path.basename(p)[5:-4]): read(p) for p in paths}
    header = list(next(iter(runs.values()))[0].keys())
    sources = income_sources(header)
    values = [c for c in header if c not in ("simSeconds", "milestone")]

    # Minute rows only: every run has one at each whole minute it reached (the
    # game's step is 1/60 s in single precision, so the minutes drift by a few
    # milliseconds over hours; the first row of a minute is its minute row).
    by_minute = {}
    for seed, rows in runs.items():
        taken = set()
        with open(os.path.join(out, f"income-{seed}.csv"), "w") as f:
            f.write("hours," + ",".join(sources) + "\n")
            for r in rows:
                t = float(r["simSeconds"])
                m = round(t / 60)
                if abs(t - m * 60) < 0.05 and m not in taken:
                    taken.add(m)
                    by_minute.setdefault(m, []).append(r)
                    f.write(f"{m / 60:.6f}," + ",".join(f"{v:.6f}" for v in shares(r, sources)) + "\n")
    share_columns = [c + "Share" for c in sources]
    with open(os.path.join(out, "median.csv"), "w") as f:
        f.write("hours," + ",".join(values + share_columns) + "\n")
        for m in sorted(by_minute):
            rows = by_minute[m]
            if len(rows) < len(runs):
                continue  # a minute not every seed reached
            med = [statistics.median(float(r[c]) for r in rows) for c in values]
            per_seed = [shares(r, sources) for r in rows]
            med += [statistics.median(s[i] for s in per_seed) for i in range(len(sources))]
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
        # Only the sources some seed earned from are drawn.
        earned = [c for c in sources if any(float(rows[-1][c]) > 0 for rows in runs.values())] or sources[:1]
        f.write(f'incomeSources = "{" ".join(earned)}"\n')
        labels = ", ".join(f'"{source_label(c)}"' for c in earned)
        f.write(f"array incomeLabels[{len(earned)}] = [{labels}]\n")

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
    lines += ["", "Income by source at the end of the run (coins; median and range over seeds, "
              "and the median share of each seed's income):", "",
              "| source | median | lowest | highest | share |", "|---|---|---|---|---|"]
    end_shares = [shares(r, sources) for r in last]
    for i, c in enumerate(sources):
        v = sorted(float(r[c]) for r in last)
        share = statistics.median(s[i] for s in end_shares)
        lines.append(f"| {source_label(c)} | {statistics.median(v):g} | {v[0]:g} | {v[-1]:g} | {share:.1%} |")
    lines += welcome_back_lines(runs, sources)
    with open(os.path.join(out, "summary.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def welcome_back_lines(runs, sources):
    """Each seed's welcome back: how often it greeted the player, what it paid
    and its share of the seed's income (a designer's check on its size)."""
    column = "welcomeBackCoinsEarned"
    if column not in sources:
        return []
    lines = ["", "The welcome back per seed (times it greeted the player, coins it paid, "
             "its share of the seed's income at the end, and that share as it first paid):", "",
             "| seed | greetings | coins | share of income | share as it first paid |", "|---|---|---|---|---|"]
    for seed, rows in sorted(runs.items()):
        greetings = [r for r in rows if "welcomeBack" in r["milestone"].split("|")]
        share = shares(rows[-1], sources)[sources.index(column)]
        paid = next((r for r in rows if float(r[column]) > 0), None)
        first = f"{shares(paid, sources)[sources.index(column)]:.1%}" if paid else "-"
        lines.append(f"| {seed} | {len(greetings)} | {float(rows[-1][column]):g} | {share:.1%} | {first} |")
    return lines


def first_times(runs):
    """Milestone name -> the first time (seconds) each seed reached it."""
    first = {}
    for seed, rows in runs.items():
        for r in rows:
            for name in filter(None, r["milestone"].split("|")):
                first.setdefault(name, {}).setdefault(seed, float(r["simSeconds"]))
    return first


def compare(out):
    """DIR/compare.md: the baseline (DIR/baseline) and the tuned run (DIR/tuned)
    side by side: the median time to each milestone and the end state."""
    runs = {}
    for side in ("baseline", "tuned"):
        paths = glob.glob(os.path.join(out, side, "seed-*.csv"))
        if not paths:
            sys.exit(f"balance: no timelines in {os.path.join(out, side)}")
        runs[side] = {int(os.path.basename(p)[5:-4]): read(p) for p in paths}
    with open(os.path.join(out, "tuning.json")) as f:
        tuning = f.read().strip()
    lines = ["# Balance comparison", "",
             f"The same {len(runs['baseline'])} seeds with the shipped values and with this tuning file:", "",
             "```json", tuning, "```", "",
             "Median time to the first of each milestone, in simulated minutes "
             "(seeds that reached it, of all):", "",
             "| milestone | shipped | tuned | change |", "|---|---|---|---|"]
    firsts = {side: first_times(r) for side, r in runs.items()}
    names = list(firsts["baseline"]) + [n for n in firsts["tuned"] if n not in firsts["baseline"]]

    def cell(side, name):
        times = list(firsts[side].get(name, {}).values())
        if not times:
            return None, "never"
        med = statistics.median(times)
        return med, f"{minutes(med)} ({len(times)} of {len(runs[side])})"
    for name in names:
        (b, bt), (t, tt) = cell("baseline", name), cell("tuned", name)
        change = f"{(t - b) / 60:+.1f}" if b is not None and t is not None else ""
        lines.append(f"| {name} | {bt} | {tt} | {change} |")
    lines += ["", "At the end of the run (median over seeds):", "",
              "| value | shipped | tuned |", "|---|---|---|"]
    header = list(next(iter(runs["baseline"].values()))[0].keys())
    for c in ["level", "coins", "gems", "coinsEarned", "coinsSpent"] + income_sources(header):
        meds = [statistics.median(float(rows[-1][c]) for rows in runs[side].values()) for side in runs]
        lines.append(f"| {c} | {meds[0]:g} | {meds[1]:g} |")
    with open(os.path.join(out, "compare.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def counted(column):
    """Columns that count from the start of a run (the program's counters) rather
    than show the saved game's state: joined bouts add them up."""
    return column in ("coinsEarned", "coinsSpent", "adsRequested", "adsShown", "adsPaid") or column.endswith("CoinsEarned")


def join_bouts(out, seed, count, play, away):
    """DIR/seed-N.csv from the bouts' timelines DIR/bout-N-K.csv: time is play
    time (each bout starts where the last one ended), the counters go on from
    the last bout's totals, a land counts as opened once, and a column
    calendarHours says when on the wall clock a row was played."""
    header, rows, seen_lands, carried = None, [], set(), {}
    for k in range(count):
        bout = read(os.path.join(out, f"bout-{seed}-{k}.csv"))
        if header is None:
            header = list(bout[0].keys())
        last = {}
        for i, r in enumerate(bout):
            t = float(r["simSeconds"])
            row = dict(r)
            row["simSeconds"] = f"{t + k * play:.3f}"
            row["calendarHours"] = f"{(t + k * (play + away)) / 3600:.6f}"
            for c in header:
                if counted(c):
                    row[c] = f"{float(r[c]) + carried.get(c, 0.0):g}"
            names = []
            for name in filter(None, r["milestone"].split("|")):
                if name == "landOpened":
                    if r["land"] in seen_lands:
                        continue
                    seen_lands.add(r["land"])
                names.append(name)
            row["milestone"] = "|".join(names)
            # A bout's first row repeats the last one's closing row on the same
            # minute; it stays only for a milestone of its own.
            if k == 0 or i > 0 or t > 0 or names:
                rows.append(row)
            last = r
        for c in header:
            if counted(c):
                carried[c] = carried.get(c, 0.0) + float(last[c])
    columns = header[:-1] + ["calendarHours", header[-1]]
    with open(os.path.join(out, f"seed-{seed}.csv"), "w", newline="") as f:
        w = csv.DictWriter(f, fieldnames=columns, lineterminator="\n")
        w.writeheader()
        w.writerows(rows)


if __name__ == "__main__":
    if sys.argv[1] == "--compare":
        compare(sys.argv[2])
    elif sys.argv[1] == "--join-bouts":
        join_bouts(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5]), float(sys.argv[6]))
    else:
        main(sys.argv[1])
