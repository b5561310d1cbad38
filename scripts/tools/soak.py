#!/usr/bin/env python3
"""The soak, run by scripts/soak.sh: the bot plays many levels headless in one
process (normally a sanitizer build) and this watches it.

The game prints one line per level as it ends; at each, the process's resident
memory now (VmRSS) and its peak so far (VmHWM) are read from /proc. The run
passes when the game exits 0 having played every level, and neither the
sanitizers nor the game's log reported an error. Memory is reported, not
judged by a hard limit: under AddressSanitizer the freed memory it holds back
(its quarantine) grows the process for a while before it levels off, so what
shows a leak is growth that goes on in the second half of the run, which is
reported beside the figures.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

LEVEL_LINE = re.compile(r"^level (\d+): ")
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer")


def memory_of(pid):
    """(VmRSS, VmHWM) of `pid` in MiB; zeros when it is gone."""
    rss = hwm = 0.0
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    rss = int(line.split()[1]) / 1024.0
                elif line.startswith("VmHWM:"):
                    hwm = int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return rss, hwm


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--delve", required=True)
    parser.add_argument("--levels", type=int, default=200)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--every", type=int, default=10, help="print the memory every this many levels")
    parser.add_argument("--keep", action="store_true", help="keep the data folder and the log")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="delve-soak-", dir="/tmp")
    data, log_path = os.path.join(work, "data"), os.path.join(work, "stderr.log")
    env = dict(os.environ)
    # Stop at the first report, and look for leaks at the end of the run.
    env.setdefault("ASAN_OPTIONS", "halt_on_error=1:detect_leaks=1:abort_on_error=0")
    env.setdefault("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1")
    command = [args.delve, "--headless", "--autoplay", "--levels", str(args.levels), "--seed", str(args.seed),
               "--data-dir", data]
    print(f"soak: {' '.join(command)}", flush=True)
    started = time.monotonic()
    marks = {}
    outcomes = {}
    played = 0
    highest = 0  # the highest level won: how far the run got
    with open(log_path, "wb") as log:
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=log, env=env,
                                   text=True)
        summary = ""
        for line in process.stdout:
            match = LEVEL_LINE.match(line)
            if match:
                # Counted by lines, not by the level's number: a level the bot
                # gives up on is played again under the same number.
                played += 1
                outcome = line.split(":", 1)[1].split(" in ")[0].strip()
                outcomes[outcome] = outcomes.get(outcome, 0) + 1
                if outcome == "won":
                    highest = max(highest, int(match.group(1)))
                rss, hwm = memory_of(process.pid)
                marks[played] = (rss, hwm, time.monotonic() - started)
                if played % args.every == 0 or played in (1, args.levels):
                    print(f"soak: {played:4d} played (level {match.group(1)} {outcome}): {rss:7.1f} MiB now, "
                          f"{hwm:7.1f} MiB peak, {time.monotonic() - started:6.0f} s", flush=True)
            elif line.startswith("autoplay:"):
                summary = line.strip()
        code = process.wait()

    text = open(log_path, encoding="utf-8", errors="replace").read()
    sanitizer = [line for line in text.splitlines() if any(mark in line for mark in SANITIZER_MARKS)]
    errors = [line for line in text.splitlines() if line.startswith("[error]")]
    assertions = [line for line in text.splitlines() if line.startswith("assertion failed")]
    print(f"soak: {summary}")
    print(f"soak: outcomes: {', '.join(f'{n} {what}' for what, n in sorted(outcomes.items()))}; "
          f"the highest level won: {highest}")
    print(f"soak: exit {code}, {played} of {args.levels} levels, {len(sanitizer)} sanitizer reports, "
          f"{len(errors)} error lines, {len(assertions)} assertions, {time.monotonic() - started:.0f} s")
    for line in (sanitizer + assertions + errors)[:10]:
        print(f"soak:   {line}")

    shown = [level for level in (10, 100, 200, args.levels) if level in marks]
    for level in sorted(set(shown)):
        rss, hwm, _ = marks[level]
        print(f"soak: peak after {level} levels played: {hwm:.1f} MiB (resident {rss:.1f} MiB)")
    if args.levels >= 4 and args.levels in marks and args.levels // 2 in marks:
        half, end = marks[args.levels // 2][0], marks[args.levels][0]
        print(f"soak: resident memory from {args.levels // 2} to {args.levels} levels played: "
              f"{half:.1f} -> {end:.1f} MiB ({(end - half) / half * 100 if half else 0:+.1f} %)")

    failed = code != 0 or played < args.levels or sanitizer or errors or assertions
    print(f"soak: {'FAILED' if failed else 'passed'}")
    if failed or args.keep:
        print(f"soak: the data folder and stderr.log are kept in {work}")
    else:
        shutil.rmtree(work)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
