#!/usr/bin/env python3
"""The table at the end of scripts/bench.sh: every figure beside its goal and
the previous run's figure (bench/previous.tsv), from the benchmarks' JSON
files and the program's own measurements (program.txt: "key value" lines, one
per run)."""

import argparse
import datetime
import json
import re
import statistics
import sys
from pathlib import Path

# key, what is measured, unit, goal ("<=" or ">=", value, or None), where the runs come from:
#   ("bench", program, run name pattern, counter or None for the time)
#   ("program", key, offset added to each run)
FIGURES = [
    ("battle_frame", "battle frame, level 30, full, in combat", "ms", ("<=", 0.5),
     ("bench", "bench_battle", r"BM_BattleFrame$", None)),
    ("save_main", "save, the main thread's share", "ms", ("<=", 0.1),
     ("bench", "bench_save", r"BM_Save$", None)),
    ("durable_write_p99", "save, the durable write off the main thread (p99)", "ms", ("<=", 2.0),
     ("bench", "bench_prefs", r"BM_DurableWrite\b", "p99_ms")),
    ("layout", "dungeon layout", "ms", ("<=", 0.5),
     ("bench", "bench_dungeon", r"BM_LayoutOfElevenRooms$", None)),
    ("level_build", "whole level build with dressed enemies", "ms", ("<=", 2.0),
     ("bench", "bench_dungeon_scene", r"BM_LevelWithSceneObjectsAndEnemies$", None)),
    ("bot_speed", "bot speed, 50 levels headless", "x real time", (">=", 1000.0),
     ("program", "bot_speed", 0.0)),
    ("window_frame_720", "window frame, software, 1280x720 (battle)", "ms", ("<=", 4.0),
     ("bench", "bench_window_frame", r"BM_WindowFrame_Battle/1280/720$", None)),
    ("window_frame_1080", "window frame, software, 1920x1080 (battle)", "ms", ("<=", 8.0),
     ("bench", "bench_window_frame", r"BM_WindowFrame_Battle/1920/1080$", None)),
    ("hub_frame_720", "window frame, software, 1280x720 (hub)", "ms", ("<=", 4.0),
     ("bench", "bench_window_frame", r"BM_WindowFrame_Hub/1280/720$", None)),
    ("hub_frame_1080", "window frame, software, 1920x1080 (hub)", "ms", ("<=", 8.0),
     ("bench", "bench_window_frame", r"BM_WindowFrame_Hub/1920/1080$", None)),
    ("startup_headless", "start-up to the first hub frame, headless", "ms", ("<=", 150.0),
     ("program", "startup_headless", 0.0)),
    ("startup_window_beyond", "start-up in the window beyond the 2 s loading screen", "s", ("<=", 0.3),
     ("program", "startup_window", -2.0)),
    ("peak_memory", "peak memory, 50 levels headless", "MB", ("<=", 64.0),
     ("program", "peak_memory_mb", 0.0)),
    ("cpu_hub", "window CPU, 20 s idle in the hub", "% of a core", ("<=", 10.0),
     ("program", "cpu_hub", 0.0)),
    ("cpu_battle", "window CPU, 20 s in a battle", "% of a core", None,
     ("program", "cpu_battle", 0.0)),
]

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def bench_runs(results, program, pattern, counter):
    path = results / f"{program}.json"
    if not path.exists():
        return []
    runs = []
    for entry in json.loads(path.read_text()).get("benchmarks", []):
        if entry.get("run_type") != "iteration" or entry.get("error_occurred"):
            continue
        if not re.search(pattern, entry.get("run_name", entry["name"])):
            continue
        if counter:
            if counter in entry:
                runs.append(float(entry[counter]))
        else:
            runs.append(float(entry["real_time"]) * TO_MS[entry.get("time_unit", "ns")])
    return runs


def program_runs(results, key, offset):
    path = results / "program.txt"
    if not path.exists():
        return []
    runs = []
    for line in path.read_text().splitlines():
        parts = line.split()
        if len(parts) == 2 and parts[0] == key:
            runs.append(float(parts[1]) + offset)
    return runs


def read_previous(path):
    previous = {}
    if path.exists():
        for line in path.read_text().splitlines():
            if line.startswith("#") or not line.strip():
                continue
            parts = line.split("\t")
            if len(parts) >= 2:
                previous[parts[0]] = parts[1:]
    return previous


def show(value, unit=""):
    """Three significant places or so: enough for a figure this noisy."""
    if value is None:
        return "-"
    if abs(value) >= 100:
        return f"{value:.0f}"
    if abs(value) >= 10:
        return f"{value:.1f}"
    return f"{value:.3f}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--results", type=Path, required=True)
    parser.add_argument("--previous", type=Path, required=True)
    parser.add_argument("--load", nargs=3, metavar=("BEFORE", "AFTER", "CORES"), default=["?", "?", "?"])
    parser.add_argument("--save-previous", action="store_true")
    args = parser.parse_args()

    previous = read_previous(args.previous)
    levels = program_runs(args.results, "bot_levels", 0.0)
    if levels and levels[0] != 50:
        # A shorter run than the goal's is labelled with its own length, and its
        # figures are not kept as the previous ones of a 50-level run.
        shown = f"{levels[0]:.0f} levels headless"
        for i, f in enumerate(FIGURES):
            if f[0] in ("bot_speed", "peak_memory"):
                FIGURES[i] = (f[0] + f"_{levels[0]:.0f}_levels", f[1].replace("50 levels headless", shown)) + f[2:]
    rows = []
    now = {}
    for key, label, unit, goal, source in FIGURES:
        if source[0] == "bench":
            runs = bench_runs(args.results, *source[1:])
        else:
            runs = program_runs(args.results, *source[1:])
        if source[0] == "program" and key == "startup_headless":
            runs = [r * 1e3 for r in runs]  # the program says seconds
        value = statistics.median(runs) if runs else None
        spread = (max(runs) - min(runs)) / abs(value) * 100 if runs and value else None
        verdict = "-"
        if value is not None and goal:
            op, target = goal
            verdict = "meets" if (value <= target if op == "<=" else value >= target) else "MISSES"
        goal_text = f"{goal[0]} {show(goal[1], unit)}" if goal else "(measured)"
        before = previous.get(key, [None])[0]
        rows.append((label, unit, show(value, unit), goal_text, before or "-",
                     f"{spread:.0f}%" if spread is not None else "-", str(len(runs)), verdict))
        if value is not None:
            now[key] = value

    head = ("figure", "unit", "now", "goal", "previous", "spread", "runs", "")
    widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
    print()
    print(f"Delve benchmarks, {datetime.date.today()}: load {args.load[0]} before, "
          f"{args.load[1]} after, on {args.load[2]} cores (median of the runs; spread = (max - min) / median)")
    line = "  ".join(h.ljust(w) for h, w in zip(head, widths))
    print(line)
    print("-" * len(line))
    for r in rows:
        print("  ".join(str(c).ljust(w) if i in (0, 1, 3, 7) else str(c).rjust(w)
                        for i, (c, w) in enumerate(zip(r, widths))))
    missing = [label for (label, *_rest) in rows if _rest[1] == "-"]
    if missing:
        print(f"not measured this run: {', '.join(missing)}")

    if args.save_previous:
        lines = ["# The figures of the last run saved with scripts/bench.sh --save-previous:",
                 "# key, median, date, the machine's load (1-minute average) before the run."]
        for key, *_ in FIGURES:
            if key in now:
                lines.append(f"{key}\t{show(now[key], '')}\t{datetime.date.today()}\t{args.load[0]}")
            elif key in previous:
                lines.append("\t".join([key] + previous[key]))
        args.previous.write_text("\n".join(lines) + "\n")
        print(f"saved as the previous figures in {args.previous}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
