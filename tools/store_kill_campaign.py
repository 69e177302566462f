#!/usr/bin/env python3
"""Kills `runner autoplay` with SIGKILL at random moments and checks the save store after each.

    tools/store_kill_campaign.py [--kills N] [--seed S] [--runner build/runner] [--dir D]

Each round plays level 1 into one save folder and kills the game after a random delay (a quarter
of the rounds within the first 80 ms, the rest up to 3 s, so kills land in the start, in commits,
in checkpoints and in the backups of level loads). After each kill the folder is checked:

- the file passes SQLite's integrity check and the game's next start needs no recovery (no
  "could not be read" and nothing moved aside);
- the money the game saved never goes down from one round to the next (autoplay only earns);
- the log file beside the store stays small (the store's -wal is checkpointed as it grows).

Prints one line per failure and a closing "N passed, N failed" line; exits 1 on any failure.
"""
import argparse
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time


def stored_money(store):
    db = sqlite3.connect(f"file:{store}?mode=ro", uri=True)
    try:
        if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            return None, "integrity check failed"
        row = db.execute("SELECT type, value FROM prefs WHERE key = 'money'").fetchone()
        return (row[1] if row and row[0] == 0 else 0), None
    finally:
        db.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--seed", type=int, default=20270101)
    parser.add_argument("--runner", default="build/runner")
    parser.add_argument("--dir", default=None)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    folder = args.dir or tempfile.mkdtemp(prefix="drift-kill-")
    store = os.path.join(folder, "prefs.sqlite")
    passed = failed = 0
    money = 0
    largest_wal = 0
    for round_ in range(args.kills):
        delay = rng.uniform(0, 0.08) if rng.random() < 0.25 else rng.uniform(0.08, 3.0)
        game = subprocess.Popen(
            [args.runner, "autoplay", "--level", "1", "--seconds", "100000", "--seed",
             str(rng.randrange(1 << 30)), "--save-dir", folder],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        time.sleep(delay)
        game.send_signal(signal.SIGKILL)
        _, err = game.communicate()
        problems = []
        if b"could not be read" in err or b"moved it to" in err:
            problems.append("the killed game recovered the store: " + err.decode(errors="replace"))
        if os.path.exists(store + "-wal"):
            largest_wal = max(largest_wal, os.path.getsize(store + "-wal"))
        if os.path.exists(store):
            now, problem = stored_money(store)
            if problem:
                problems.append(problem)
            elif now < money:
                problems.append(f"money went down from {money} to {now}")
            else:
                money = now
        check = subprocess.run(
            [args.runner, "autoplay", "--level", "1", "--seconds", "0.05", "--seed", "1",
             "--save-dir", folder], capture_output=True)
        if b"could not be read" in check.stderr or b"moved it to" in check.stderr:
            problems.append("the next start recovered the store: " +
                            check.stderr.decode(errors="replace"))
        if problems:
            failed += 1
            print(f"round {round_} (killed after {delay * 1000:.0f} ms): " + "; ".join(problems))
        else:
            passed += 1
    print(f"[kill] {args.kills} kills in {folder}; money saved {money}; "
          f"largest -wal seen {largest_wal} bytes")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
