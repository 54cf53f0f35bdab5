#!/usr/bin/env python3
"""Long trials of the real game, outside the test run. docs/testing.md says what each proves and what was measured."""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
SAVES = ("new", "middle", "late")

# A run that needs longer than this is taken to hang.
START_UP_SECONDS = 120
SECONDS_PER_ACTION = 0.5
SECONDS_PER_BATTLE = 600

# Two props that every save raises by one, so that a lost save and a torn one both show.
COUNTERS = ("Drawing5", "Drawing6")
SAVES_PER_LIFE = 500
# A life is measured in start-ups, so that a slow machine is also killed both before and after the enter button.
LONGEST_LIFE = 2
# About how long the disk takes over a save: an aimed kill lands anywhere within it.
SAVE_SECONDS = 0.002

# The first battles fill the caches of layouts, pictures and glyphs.
WARM_UP_BATTLES = 5
TOLERATED_GROWTH_KB = 2048


def drive(options, script, seconds, *arguments, folder=None):
    """Runs a script to its end, in `folder` if given. Returns the JSON lines that it printed, and what went wrong or
    None."""
    command = [os.path.abspath(options.driver), *map(str, arguments), "-"]
    try:
        run = subprocess.run(command, input=script, capture_output=True, text=True, errors="replace", timeout=seconds,
                             cwd=folder)
    except subprocess.TimeoutExpired:
        return [], f"still running after {seconds} s"
    return json_lines(run.stdout), f"exit {run.returncode}: {run.stderr.strip()}" if run.returncode else None


def json_lines(text):
    return [json.loads(line) for line in text.splitlines(keepends=True) if line.endswith("}\n")]


def monkey(options):
    """Random play from each save over many seeds."""

    def play(seed):
        save = SAVES[seed % len(SAVES)]
        # Losing focus writes the save, for the monkey to come back to after its crashes.
        script = f'include "{HERE / save}.txt"\nfocus off\nfocus on\nmonkey {options.actions}\n'
        lines, fault = drive(options, script, START_UP_SECONDS + options.actions * SECONDS_PER_ACTION, "--seed", seed)
        print(f"seed {seed}, {save}: {fault or 'ok'}", flush=True)
        return None if fault else Counter(lines[-1]["visits"])

    with ThreadPoolExecutor(options.jobs) as pool:
        runs = list(pool.map(play, range(options.first_seed, options.first_seed + options.seeds)))
    clean = [run for run in runs if run is not None]
    visits = sum(clean, Counter())
    for place, count in visits.most_common():
        print(f"{count:8} {place}")
    print(f"{len(clean)} of {len(runs)} runs clean: {visits.total()} actions in {len(visits)} places")
    return len(clean) == len(runs)


def counters_of(dump):
    return {dump["state"]["mProps"].get(prop, 0) for prop in COUNTERS}


def live_and_die(options, folder, seconds, aim_at_save):
    """Kills a game that saves over and over. Returns the last count that it reported as saved (or None), and whether
    it was in the middle of a save."""
    save = "".join(f"give {prop} 1\n" for prop in COUNTERS) + "focus off\ndump state\nfocus on\nwait 0.2\n"
    script = folder / "life.txt"
    script.write_text("until button enterGame\n" + save * SAVES_PER_LIFE)
    old_journal = journal_stamp(folder)

    def is_saving():
        return journal_stamp(folder) not in (None, old_journal)

    with tempfile.TemporaryFile("w+", errors="replace") as output:
        game = subprocess.Popen([options.driver, "--data-dir", folder, script], stdout=output)
        time.sleep(seconds)
        while aim_at_save and not is_saving() and game.poll() is None:
            pass
        time.sleep(random.uniform(0, SAVE_SECONDS))
        if game.poll() is not None:
            sys.exit(f"the game ended by itself, with {game.returncode}")
        game.kill()
        game.wait()
        output.seek(0)
        dumps = json_lines(output.read())
    return max(counters_of(dumps[-1])) if dumps else None, is_saving()


def journal_stamp(folder):
    """The store keeps a journal only during a save, but a kill can leave one behind until the next save."""
    try:
        return (folder / "store.db-journal").stat().st_mtime_ns
    except FileNotFoundError:
        return None


def load(options, folder, prelude=""):
    script = f"until button enterGame\n{prelude}dump state\n"
    dumps, fault = drive(options, script, START_UP_SECONDS, "--data-dir", folder)
    if fault:
        sys.exit(f"the start failed: {fault}")
    return counters_of(dumps[-1])


def kills(options):
    """SIGKILL at random moments, every other one aimed at a save; each next start must load the last completed save."""
    during_saves = 0
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        launch = time.monotonic()
        loaded = load(options, folder, "reach 3\nfocus off\n")
        longest_life = LONGEST_LIFE * (time.monotonic() - launch)
        for kill in range(1, options.kills + 1):
            life = random.uniform(0, longest_life)
            reported, was_saving = live_and_die(options, folder, life, aim_at_save=kill % 2 == 0)
            saved = reported or max(loaded)
            during_saves += was_saving
            loaded = load(options, folder)
            # One more save may have been completed but not yet reported.
            if loaded not in ({saved}, {saved + 1}):
                print(f"kill {kill}: save {saved} was completed, but the counters read {loaded}")
                return False
    print(f"{options.kills} kills, {during_saves} of them during a save, over {max(loaded)} saves: nothing lost")
    return True


def memory(options):
    """Battles in a row, each from the courtyard and back."""
    battle = f'include "{HERE / "battle.txt"}"\ndump memory\n'
    script = "until button enterGame\nreach 2\npress enterGame\nuntil scene MainScene\n" + battle * options.battles
    with tempfile.TemporaryDirectory() as folder:
        dumps, fault = drive(options, script, options.battles * SECONDS_PER_BATTLE, folder=folder)
    sizes = [dump["memory"] for dump in dumps]
    for number, size in enumerate(sizes, 1):
        print(f"battle {number:2}: {size['residentKB']} KB resident, {size['heapKB']} KB of heap in use")
    if fault:
        sys.exit(fault)
    growth = sizes[-1]["heapKB"] - sizes[WARM_UP_BATTLES - 1]["heapKB"]
    print(f"the heap grew by {growth} KB after battle {WARM_UP_BATTLES}")
    return growth <= TOLERATED_GROWTH_KB


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", default=HERE.parent.parent / "build" / "inkclaw-drive", help="the build to try")
    trials = parser.add_subparsers(required=True)

    def add_trial(trial, **defaults):
        command = trials.add_parser(trial.__name__, help=trial.__doc__)
        command.set_defaults(trial=trial)
        for name, default in defaults.items():
            command.add_argument("--" + name.replace("_", "-"), type=int, default=default, help=f"{default} by default")

    add_trial(monkey, first_seed=1, seeds=60, actions=3500, jobs=os.cpu_count())
    add_trial(kills, kills=200)
    add_trial(memory, battles=20)
    options = parser.parse_args()
    os.environ.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    return 0 if options.trial(options) else 1


if __name__ == "__main__":
    sys.exit(main())
