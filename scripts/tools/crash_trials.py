#!/usr/bin/env python3
"""Crash trials of the save store, run by scripts/crash_trials.sh.

Each trial does to a real `delve` what a player's machine can do to it and then
checks the data folder the way the next start would see it:

  kills      kill -9 at a random moment of a headless bot run that saves; the
             record must load, no completed save may be lost (the generation on
             disk is never older than the last one the run logged as written),
             and the bot's deepest level never goes back.
  full disk  a bot run whose writes under the data folder fail with ENOSPC, and
  read-only  one whose folder acts read-only (EROFS), both through the preload
             library fail_writes.so: the last good record stays byte for byte,
             the log says so, and saving works again afterwards.
  damaged    a truncated, garbled or foreign store file and a garbled or foreign
             record inside a sound file: the bad bytes are kept aside unchanged
             and named in the log, the game starts on the generation before.
  purchase   a purchase paid but not yet granted (owed on disk), with the
             granting run killed at random moments: it is granted exactly once.

Everything happens in fresh folders under one temporary folder. The kill
moments come from a seeded generator, so a failing trial can be run again
(`--seed`). The only clock used is the one that picks when to kill.
"""

import argparse
import base64
import glob
import json
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

PREFS = "prefs.dat"
BACKUP = "prefs.dat.bak"
OWED = "purchases-owed.json"
GRANTED_SEPARATOR = "\n"  # between the transaction ids the shop has granted
PROFILE = "profile"
MAGIC = b"DLVPREFS"
HEADER = 32
CIPHER_BLOCK = 16  # bytes of an AES block

# Names of files a start keeps aside when it finds something it cannot read.
ASIDE_PATTERNS = [
    "prefs.dat.corrupt-*",
    "prefs.dat.bak.corrupt-*",
    "profile.unreadable-*",
    "purchases-owed.json.unreadable-*",
    "cloud/**/*.unreadable",
]


class TrialFailed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise TrialFailed(what)


# ---- the store file ------------------------------------------------------------------------


def decode_prefs(data):
    """The entries and generation of a store file's bytes; None when it is not sound."""
    if len(data) < HEADER + 4 or data[:8] != MAGIC:
        return None
    version, count, generation, body = struct.unpack_from("<IIQQ", data, 8)
    if version != 1 or body != len(data) - HEADER - 4:
        return None
    if zlib.crc32(data[:-4]) & 0xFFFFFFFF != struct.unpack_from("<I", data, len(data) - 4)[0]:
        return None
    entries, at = {}, HEADER
    for _ in range(count):
        (n,) = struct.unpack_from("<I", data, at)
        key = data[at + 4 : at + 4 + n]
        at += 4 + n
        (n,) = struct.unpack_from("<I", data, at)
        entries[key] = data[at + 4 : at + 4 + n]
        at += 4 + n
    return entries, generation


def encode_prefs(entries, generation):
    body = b"".join(
        struct.pack("<I", len(k)) + k + struct.pack("<I", len(v)) + v for k, v in sorted(entries.items())
    )
    head = MAGIC + struct.pack("<IIQQ", 1, len(entries), generation, len(body))
    out = head + body
    return out + struct.pack("<I", zlib.crc32(out) & 0xFFFFFFFF)


def generation_on_disk(folder):
    for name in (PREFS, BACKUP):
        path = os.path.join(folder, name)
        if os.path.exists(path):
            decoded = decode_prefs(open(path, "rb").read())
            check(decoded is not None, f"{name} is not a sound store file")
            if name == PREFS:
                return decoded[1]
    return 0


def kept_aside(folder):
    found = set()
    for pattern in ASIDE_PATTERNS:
        found.update(glob.glob(os.path.join(folder, pattern), recursive=True))
    return found


def temporaries(folder):
    return glob.glob(os.path.join(folder, "prefs.dat.tmp*")) + glob.glob(
        os.path.join(folder, "**", ".*.tmp*"), recursive=True
    )


# ---- the game ------------------------------------------------------------------------------


class Game:
    def __init__(self, binary, work):
        self.binary = binary
        self.work = work
        self.runs = 0

    def log_path(self, name):
        return os.path.join(self.work, "logs", f"{self.runs:05d}-{name}.log")

    def start(self, folder, args, name, env=None):
        """Starts delve on `folder`; returns the process and its log's path (stderr, -v)."""
        self.runs += 1
        log = self.log_path(name)
        full_env = dict(os.environ)
        full_env.update(env or {})
        with open(log, "wb") as sink:
            process = subprocess.Popen(
                [self.binary, *args, "--data-dir", folder, "-v"],
                stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL,
                stderr=sink,
                env=full_env,
            )
        return process, log

    def run(self, folder, args, name, env=None, timeout=600):
        process, log = self.start(folder, args, name, env)
        try:
            code = process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            raise TrialFailed(f"{name}: still running after {timeout} s (log {log})")
        return code, open(log, encoding="utf-8", errors="replace").read(), log

    def bot(self, folder, levels, seed, name, env=None, extra=()):
        code, text, log = self.run(
            folder, ["--headless", "--autoplay", "--levels", str(levels), "--seed", str(seed), *extra], name, env
        )
        check(code == 0, f"{name}: the bot run ended with {code} (log {log})")
        return text

    def hub(self, folder, name, frames=300, env=None, extra=()):
        """A start without the bot: start-up, the loading screen and a short stay in the hub."""
        code, text, log = self.run(folder, ["--headless", "--frames", str(frames), *extra], name, env)
        check(code == 0, f"{name}: the run ended with {code} (log {log})")
        return text

    def record(self, folder):
        """The record as `delve save dump` reads it: {key: value}; {} when the folder has none."""
        result = subprocess.run(
            [self.binary, "save", "dump", "--data-dir", folder], capture_output=True, text=True, timeout=60
        )
        if result.returncode != 0:
            raise TrialFailed(f"`delve save dump` failed ({result.returncode}): {result.stderr.strip()}")
        try:
            data = json.loads(result.stdout)
        except json.JSONDecodeError as error:
            raise TrialFailed(f"`delve save dump` printed no JSON: {error}")
        return {item["Key"]: item["Value"] for item in data.get("items", [])}


def number(record, key, default=0.0):
    try:
        return float(record.get(key, default))
    except ValueError:
        return default


def errors_in(text):
    return [line for line in text.splitlines() if line.startswith("[error]")]


def written_generations(text):
    found = []
    for line in text.splitlines():
        if "prefs: wrote generation " in line:
            found.append(int(line.split("prefs: wrote generation ")[1].split()[0]))
    return found


# ---- kills ---------------------------------------------------------------------------------


def kill_trials(game, rng, count, seed, work):
    folder = os.path.join(work, "kills")
    os.makedirs(folder)
    deepest, writes, inside, where = 1.0, 0, 0, {}
    for trial in range(count):
        before = generation_on_disk(folder)
        aside_before = kept_aside(folder)
        # A run long enough never to end by itself; the kill ends it somewhere in
        # start-up, the hub, a level or a save.
        process, log = game.start(
            folder,
            ["--headless", "--autoplay", "--levels", "100000", "--seed", str(seed + trial)],
            f"kill-{trial}",
        )
        time.sleep(rng.uniform(0.05, 2.0))
        code = process.poll()
        check(code is None, f"kill {trial}: the bot run ended by itself with {code} (log {log})")
        process.send_signal(signal.SIGKILL)
        process.wait()

        text = open(log, encoding="utf-8", errors="replace").read()
        done = written_generations(text)
        writes += len(done)
        left = temporaries(folder)
        if left:
            inside += 1  # the kill landed while a file was being written
            for path in left:
                kind = "the store" if os.path.basename(path).startswith(PREFS) else "a cloud version"
                where[kind] = where.get(kind, 0) + 1
        check(not errors_in(text), f"kill {trial}: the run logged errors: {errors_in(text)[:3]} (log {log})")
        on_disk = generation_on_disk(folder)
        last = max(done, default=before)
        check(on_disk >= last, f"kill {trial}: generation {on_disk} on disk, but {last} was written (log {log})")
        check(on_disk >= before, f"kill {trial}: generation went back from {before} to {on_disk}")
        new_aside = kept_aside(folder) - aside_before
        check(not new_aside, f"kill {trial}: files were kept aside: {sorted(new_aside)} (log {log})")
        if on_disk:
            record = game.record(folder)
            level = number(record, "lvlMax", 1)
            check(level >= deepest, f"kill {trial}: lvlMax went back from {deepest} to {level}")
            deepest = level
        if (trial + 1) % 10 == 0:
            print(f"  kills: {trial + 1}/{count}, lvlMax {deepest:g}, {writes} saves written", flush=True)

    # The last state starts cleanly and plays on.
    text = game.bot(folder, 1, seed + count, "kill-after")
    check(not errors_in(text), f"after the kills: errors at start-up: {errors_in(text)[:3]}")
    final = game.record(folder)
    check(number(final, "lvlMax", 1) >= deepest, "after the kills: lvlMax went back")
    return (
        f"{count} kills: every record loaded, no completed save lost, no file kept aside; "
        f"{writes} saves written, {inside} kills left a write unfinished "
        f"({', '.join(f'{n} of {k}' for k, n in sorted(where.items())) or 'none'}); lvlMax reached {number(final, 'lvlMax', 1):g}"
    )


# ---- full disk, read-only ------------------------------------------------------------------


def failing_disk_trial(game, shim, mode, seed, work):
    folder = os.path.join(work, f"disk-{mode}")
    os.makedirs(folder)
    game.bot(folder, 1, seed, f"{mode}-first")
    good = {name: open(os.path.join(folder, name), "rb").read() for name in (PREFS, BACKUP)}
    record = game.record(folder)
    generation = generation_on_disk(folder)

    env = {"LD_PRELOAD": shim, "DELVE_FAIL_WRITES_UNDER": os.path.abspath(folder), "DELVE_FAIL_WRITES_WITH": mode}
    text = game.bot(folder, 2, seed + 1, f"{mode}-failing", env)
    reason = "No space left on device" if mode == "ENOSPC" else "Read-only file system"
    said = [line for line in errors_in(text) if "could not save" in line and reason in line]
    check(said, f"{mode}: no error line says the save failed ({reason})")
    check("the last good file is kept" in said[0], f"{mode}: the error does not say the last good file is kept")
    check(len(said) <= 2, f"{mode}: {len(said)} error lines for one run of failures")
    for name, data in good.items():
        check(open(os.path.join(folder, name), "rb").read() == data, f"{mode}: {name} changed")
    check(game.record(folder) == record, f"{mode}: the record changed")
    check(not temporaries(os.path.join(folder)), f"{mode}: temporaries left: {temporaries(folder)}")
    check(not kept_aside(folder), f"{mode}: files kept aside")

    text = game.bot(folder, 1, seed + 2, f"{mode}-again")
    check(not errors_in(text), f"{mode}: errors once the disk works again: {errors_in(text)[:3]}")
    check(generation_on_disk(folder) > generation, f"{mode}: nothing saved once the disk works again")
    check(number(game.record(folder), "lvlMax", 1) >= number(record, "lvlMax", 1), f"{mode}: lvlMax went back")

    # The save tool on the failing disk: an import that cannot land changes
    # nothing and says so, and so does an export into the folder.
    exported = os.path.join(work, f"{mode}-export.json")
    tool = [game.binary, "save", "export", exported, "--data-dir", folder]
    check(subprocess.run(tool, capture_output=True).returncode == 0, f"{mode}: the export failed on a sound disk")
    before_import = open(os.path.join(folder, PREFS), "rb").read()
    failing_env = dict(os.environ, **env)
    for action in (["import", exported], ["export", os.path.join(folder, "out.json")]):
        done = subprocess.run([game.binary, "save", *action, "--data-dir", folder], capture_output=True, text=True,
                              env=failing_env)
        check(done.returncode == 1 and reason in done.stderr,
              f"{mode}: `delve save {action[0]}` answered {done.returncode}: {done.stderr.strip()}")
    check(open(os.path.join(folder, PREFS), "rb").read() == before_import, f"{mode}: a failed import changed the store")
    check(not os.path.exists(os.path.join(folder, "out.json")), f"{mode}: a failed export left a file")

    # A purchase owed when the disk fails: its grant cannot be stored, so it
    # stays owed, and the next start with a working disk grants it once.
    transaction = f"local-1798000000-2-disk{mode}"
    with open(os.path.join(folder, OWED), "w") as owed:
        json.dump({"version": 1, "owed": [{"productId": "350gold", "transactionId": transaction}]}, owed)
    gold = number(game.record(folder), "gold")
    game.hub(folder, f"{mode}-purchase-failing", env=env)
    check(transaction in open(os.path.join(folder, OWED)).read(), f"{mode}: the owed purchase was dropped")
    check(number(game.record(folder), "gold") == gold, f"{mode}: gold changed with nothing saved")
    game.hub(folder, f"{mode}-purchase-again")
    game.hub(folder, f"{mode}-purchase-after")
    record = game.record(folder)
    check(record.get("grantedPurchases", "").split(GRANTED_SEPARATOR).count(transaction) == 1,
          f"{mode}: the owed purchase was not granted exactly once")
    check(abs(number(record, "gold") - gold - 3500.0) < 0.01, f"{mode}: gold {number(record, 'gold')} from {gold}")

    # A damaged newest generation found while the disk fails: whatever the
    # start can or cannot do, the damaged bytes are never overwritten.
    newest = open(os.path.join(folder, PREFS), "rb").read()
    damaged = newest[: len(newest) // 3]
    open(os.path.join(folder, PREFS), "wb").write(damaged)
    before_aside = kept_aside(folder)
    text = game.bot(folder, 1, seed + 3, f"{mode}-damaged-failing", env)
    aside = kept_aside(folder) - before_aside
    still = [os.path.join(folder, PREFS)] if os.path.exists(os.path.join(folder, PREFS)) else []
    copies = [open(path, "rb").read() for path in sorted(aside) + still]
    check(damaged in copies, f"{mode}: the damaged store file was overwritten")
    check(any("cannot be read" in line for line in errors_in(text)), f"{mode}: the damaged file was not reported")
    return (f"{mode}: the last good record kept byte for byte, said once ({len(said)} error line), saving resumed; "
            f"save import and export fail with a message; an owed purchase kept owed and granted once later; "
            f"a damaged file never overwritten")


# ---- damaged records -----------------------------------------------------------------------


def prepared_folder(game, work, seed):
    """A folder with two sound generations whose records differ, made once and copied per trial."""
    folder = os.path.join(work, "damaged-base")
    os.makedirs(folder)
    game.bot(folder, 1, seed, "damaged-base")
    game.bot(folder, 1, seed + 1, "damaged-base-2")
    newest = decode_prefs(open(os.path.join(folder, PREFS), "rb").read())
    older = decode_prefs(open(os.path.join(folder, BACKUP), "rb").read())
    check(newest and older and newest[1] > older[1], "the base folder lacks two sound generations")
    return folder


def foreign_record(game, work, seed):
    """A record written by a build with other cipher settings."""
    folder = os.path.join(work, "foreign")
    os.makedirs(folder)
    env = {"DELVE_SAVE_PASSWORD": "another-build-pw", "DELVE_SAVE_SALT": "another-salt-000"}
    game.bot(folder, 1, seed, "foreign", env)
    return decode_prefs(open(os.path.join(folder, PREFS), "rb").read())[0][PROFILE.encode()]


def damaged_trials(game, rng, rounds, seed, work):
    base = prepared_folder(game, work, seed)
    newest_bytes = open(os.path.join(base, PREFS), "rb").read()
    entries, generation = decode_prefs(newest_bytes)
    foreign = foreign_record(game, work, seed + 2)

    def file_damage(name, make):
        return ("file", name, make)

    def record_damage(name, make):
        return ("record", name, make)

    cases = []
    for _ in range(rounds):
        cut = rng.randrange(0, len(newest_bytes))
        cases.append(file_damage(f"cut to {cut} bytes", lambda b, cut=cut: b[:cut]))
        spots = sorted(rng.sample(range(len(newest_bytes)), rng.randint(1, 4)))
        cases.append(
            file_damage(
                f"bytes {spots} garbled",
                lambda b, spots=spots: bytes(x ^ 0x5A if i in spots else x for i, x in enumerate(b)),
            )
        )
        spot = rng.randrange(0, len(entries[PROFILE.encode()]))
        cases.append(
            record_damage(
                f"record byte {spot} garbled",
                lambda r, spot=spot: r[:spot] + bytes([r[spot] ^ 0x21]) + r[spot + 1 :],
            )
        )
        keep = rng.randrange(0, len(entries[PROFILE.encode()]))
        cases.append(record_damage(f"record cut to {keep} bytes", lambda r, keep=keep: r[:keep]))
    cases.append(file_damage("a foreign file (text)", lambda b: b"{\"not\": \"a store\"}\n"))
    cases.append(file_damage("a foreign file (random bytes)", lambda b: bytes(rng.randrange(256) for _ in range(900))))
    cases.append(file_damage("empty", lambda b: b""))
    cases.append(record_damage("a record of other cipher settings", lambda r: foreign))

    older_level = None
    passed = 0
    for index, (kind, name, make) in enumerate(cases):
        folder = os.path.join(work, f"damaged-{index}")
        shutil.copytree(base, folder)
        if older_level is None:
            # What the generation before holds: the store loads it when the newest is bad.
            probe = os.path.join(work, "damaged-probe")
            shutil.copytree(base, probe)
            os.replace(os.path.join(probe, BACKUP), os.path.join(probe, PREFS))
            older_level = number(game.record(probe), "lvlMax", 1)
        if kind == "file":
            damaged = make(newest_bytes)
        else:
            changed = dict(entries)
            changed[PROFILE.encode()] = make(entries[PROFILE.encode()])
            damaged = encode_prefs(changed, generation)
        if decode_prefs(damaged) is not None and kind == "file":
            continue  # the damage happened to leave a sound file (a cut at its very end cannot)
        open(os.path.join(folder, PREFS), "wb").write(damaged)

        # Every other start is offline, so the cloud's copy cannot stand in for
        # the generation before and the store's own fallback is what loads.
        offline = ["--offline"] if index % 2 else []
        text = game.hub(folder, f"damaged-{index}", extra=offline)
        aside = sorted(kept_aside(folder))
        check(len(aside) == 1, f"damaged ({name}): kept aside {aside}, not one file")
        kept = open(aside[0], "rb").read()
        if kind == "file":
            check(kept == damaged, f"damaged ({name}): the file kept aside is not the damaged file")
            told = [line for line in errors_in(text) if "cannot be read" in line and os.path.basename(aside[0]) in line]
            check(told, f"damaged ({name}): no error line names {os.path.basename(aside[0])}")
            check("loaded the previous generation" in text, f"damaged ({name}): the previous generation was not loaded")
        else:
            check(kept == make(entries[PROFILE.encode()]), f"damaged ({name}): the record kept aside is not the damaged one")
            told = [line for line in text.splitlines() if "Ошибка конвертации файла сохренения: " in line
                    and os.path.basename(aside[0]) in line]
            check(told, f"damaged ({name}): no log line names {os.path.basename(aside[0])}")
            check("went back to the previous save" in text, f"damaged ({name}): the previous save was not loaded")
        # Play on: the next save writes a sound record and the kept file stays.
        game.bot(folder, 1, seed + 10 + index, f"damaged-{index}-play", extra=offline)
        record = game.record(folder)
        check(number(record, "lvlMax", 1) >= older_level, f"damaged ({name}): lvlMax below the previous save's")
        check(open(aside[0], "rb").read() == kept, f"damaged ({name}): the file kept aside changed")
        check(not errors_in(open(game.log_path(f"damaged-{index}-play")).read()), f"damaged ({name}): errors on the next start")
        passed += 1
        shutil.rmtree(folder)

    # Killed while it deals with a damaged record: the damaged bytes survive,
    # in the store or in a whole copy beside it, however early the kill.
    for trial in range(rounds * 2):
        folder = os.path.join(work, f"damaged-kill-{trial}")
        shutil.copytree(base, folder)
        spot = rng.randrange(0, len(entries[PROFILE.encode()]))
        bad = entries[PROFILE.encode()][:spot]
        changed = dict(entries)
        changed[PROFILE.encode()] = bad
        open(os.path.join(folder, PREFS), "wb").write(encode_prefs(changed, generation))
        process, log = game.start(folder, ["--headless", "--autoplay", "--levels", "100000", "--seed",
                                           str(seed + 50 + trial), "--offline"], f"damaged-kill-{trial}")
        time.sleep(rng.uniform(0.02, 1.5))
        if process.poll() is None:
            process.send_signal(signal.SIGKILL)
        process.wait()
        copies = [open(path, "rb").read() for path in kept_aside(folder)]
        stored = decode_prefs(open(os.path.join(folder, PREFS), "rb").read())
        check(stored is not None, f"damaged, killed ({trial}): the store file is not sound (log {log})")
        check(stored[0].get(PROFILE.encode()) == bad or bad in copies,
              f"damaged, killed ({trial}): the damaged record is neither in the store nor kept whole (log {log})")
        text = game.hub(folder, f"damaged-kill-{trial}-next", extra=["--offline"])
        check(not errors_in(text), f"damaged, killed ({trial}): errors on the next start: {errors_in(text)[:2]}")
        passed += 1
        shutil.rmtree(folder)

    # A record cut at every cipher block: each cut decrypts, so only the reader
    # can tell it is short, and no cut may load as a smaller record.
    raw = base64.b64decode(entries[PROFILE.encode()])
    folder = os.path.join(work, "damaged-blocks")
    os.makedirs(folder)
    for blocks in range(1, len(raw) // CIPHER_BLOCK):
        changed = dict(entries)
        changed[PROFILE.encode()] = base64.b64encode(raw[: blocks * CIPHER_BLOCK])
        open(os.path.join(folder, PREFS), "wb").write(encode_prefs(changed, generation))
        try:
            game.record(folder)
        except TrialFailed:
            continue  # refused, as it must be
        raise TrialFailed(f"damaged: a record cut to {blocks} of {len(raw) // CIPHER_BLOCK} blocks was read")
    block_cuts = len(raw) // CIPHER_BLOCK - 1
    shutil.rmtree(folder)

    # Both generations damaged: both kept aside, and an offline start begins afresh.
    folder = os.path.join(work, "damaged-both")
    shutil.copytree(base, folder)
    older_bytes = open(os.path.join(base, BACKUP), "rb").read()
    ruined = {PREFS: newest_bytes[: len(newest_bytes) // 2], BACKUP: older_bytes[:-1] + bytes([older_bytes[-1] ^ 1])}
    for name, data in ruined.items():
        os.unlink(os.path.join(folder, name))  # the backup is a hard link: write each on its own
        open(os.path.join(folder, name), "wb").write(data)
    text = game.hub(folder, "damaged-both", extra=["--offline"])
    aside = sorted(kept_aside(folder))
    check(len(aside) == 2, f"damaged (both generations): kept aside {aside}")
    check(sorted(open(path, "rb").read() for path in aside) == sorted(ruined.values()),
          "damaged (both generations): the files kept aside are not the damaged ones")
    check(len([line for line in errors_in(text) if "cannot be read" in line]) == 2,
          "damaged (both generations): not one error line per damaged file")
    passed += 1
    return (f"{passed} damaged stores and records (cut, garbled, foreign, both generations, {rounds * 2} starts killed "
            f"while keeping a record aside): each kept aside unchanged, reported, the previous save loaded; "
            f"{block_cuts} records cut at a cipher block, every one refused")


# ---- a purchase paid and not granted -------------------------------------------------------


def purchase_trials(game, rng, kills, seed, work):
    base = os.path.join(work, "purchase-base")
    os.makedirs(base)
    game.bot(base, 1, seed, "purchase-first")
    before = number(game.record(base), "gold")
    transaction = f"local-1798000000-1-trial{seed:x}"
    # What a run killed between paying and granting leaves: the purchase owed on disk.
    with open(os.path.join(base, OWED), "w") as owed:
        json.dump({"version": 1, "owed": [{"productId": "350gold", "transactionId": transaction}]}, owed)
    pack = 3500.0  # what the shop grants for "350gold"

    def state(folder):
        record = game.record(folder)
        granted = record.get("grantedPurchases", "").split(GRANTED_SEPARATOR).count(transaction)
        owed_now = transaction in open(os.path.join(folder, OWED)).read()
        return number(record, "gold"), granted, owed_now

    outcomes = {"before the grant": 0, "granted, still owed": 0, "granted and confirmed": 0}
    for trial in range(kills):
        folder = os.path.join(work, f"purchase-{trial}")
        shutil.copytree(base, folder)
        # A run of the hub alone (nothing else spends or earns), killed anywhere
        # from start-up to well after the shop has had the purchase delivered.
        process, log = game.start(folder, ["--headless", "--frames", "600"], f"purchase-kill-{trial}")
        time.sleep(rng.uniform(0.02, 0.6))
        if process.poll() is None:
            process.send_signal(signal.SIGKILL)
        process.wait()
        gold, granted, owed_now = state(folder)
        check(granted <= 1, f"purchase kill {trial}: granted {granted} times")
        check(abs(gold - (before + pack * granted)) < 0.01,
              f"purchase kill {trial}: gold {gold} after {granted} grants from {before} (log {log})")
        check(owed_now or granted == 1, f"purchase kill {trial}: no longer owed, yet never granted (log {log})")
        outcomes["before the grant" if not granted else "granted, still owed" if owed_now else "granted and confirmed"] += 1
        # The next starts grant it if it was not, never again if it was.
        game.hub(folder, f"purchase-{trial}-next")
        game.hub(folder, f"purchase-{trial}-after")
        gold, granted, owed_now = state(folder)
        check(granted == 1, f"purchase {trial}: granted {granted} times after the next starts")
        check(abs(gold - (before + pack)) < 0.01, f"purchase {trial}: gold {gold}, expected {before + pack}")
        check(not owed_now, f"purchase {trial}: still owed after it was granted")
        left = glob.glob(os.path.join(folder, "." + OWED + ".tmp*"))
        check(not left, f"purchase {trial}: a killed write's temporary is still there after two starts: {left}")
        shutil.rmtree(folder)
    spread = ", ".join(f"{n} {what}" for what, n in outcomes.items())
    return f"{kills} kills of a run granting an owed purchase ({spread}): each granted exactly once at the next start"


# ---- the driver ----------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--delve", required=True, help="the game binary")
    parser.add_argument("--shim", required=True, help="fail_writes.so")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--rounds", type=int, default=3, help="rounds of damaged-record cases")
    parser.add_argument("--purchase-kills", type=int, default=10)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", choices=["kills", "disk", "damaged", "purchase"])
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="delve-trials-", dir="/tmp")
    os.makedirs(os.path.join(work, "logs"))
    game = Game(os.path.abspath(args.delve), work)
    rng = random.Random(args.seed)
    started = time.monotonic()
    print(f"crash trials: seed {args.seed}, work folder {work}", flush=True)
    results, failed = [], False
    trials = [
        ("kills", lambda: kill_trials(game, rng, args.kills, args.seed * 1000, work)),
        ("disk", lambda: failing_disk_trial(game, args.shim, "ENOSPC", args.seed * 1000 + 200, work)),
        ("disk", lambda: failing_disk_trial(game, args.shim, "EROFS", args.seed * 1000 + 300, work)),
        ("damaged", lambda: damaged_trials(game, rng, args.rounds, args.seed * 1000 + 400, work)),
        ("purchase", lambda: purchase_trials(game, rng, args.purchase_kills, args.seed * 1000 + 500, work)),
    ]
    for kind, trial in trials:
        if args.only and kind != args.only:
            continue
        try:
            line = trial()
            results.append(line)
            print(f"ok   {line}", flush=True)
        except TrialFailed as error:
            failed = True
            print(f"FAIL {error}", flush=True)
    print(f"crash trials: {game.runs} runs of delve in {time.monotonic() - started:.0f} s; "
          f"{'FAILED' if failed else 'all passed'}", flush=True)
    if failed or args.keep:
        print(f"crash trials: logs and folders kept in {work}")
    else:
        shutil.rmtree(work)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
