#!/usr/bin/env python3
"""Measures what the benchmarks cannot: the launch, the frames of a battle in a window, and an unfocused window.

Run it under a display, such as `xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" tools/speed/speed.py
launch`. Each trial runs the release build with --debug, whose log names the slow frames and what they did.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
BUILD = HERE.parent.parent / "build"
SLOW_FRAME = "slow frame"
ENTER_BUTTON = "进入按钮已显示"
FIRST_FRAME = "the first frame is drawn"

# An ordinary chapter battle: the first frames after the battle scene has loaded, with the scripted player drawing.
# A tower stage is reached by climbing to its floor first.
BATTLE = """until button enterGame
reach {reach}
{climb}press enterGame
until scene MainScene
settle
fight {chapter}
until scene BattleScene
{skip}dump frames
autoplay {seconds}
dump frames memory
"""
FIRST_TOWER_STAGE = 1001


def launch(options):
    """From starting the game to the first frame that shows the enter button."""
    firsts, enters = [], []
    for run in range(options.runs):
        with tempfile.TemporaryDirectory() as data:
            start = time.monotonic()
            game = subprocess.Popen([str(options.build / "inkclaw"), "--debug", "--data-dir", data],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            first = enter = None
            for line in game.stderr:
                if FIRST_FRAME in line:
                    first = time.monotonic() - start
                if ENTER_BUTTON in line:
                    # The button is drawn by the frame after the one that shows it.
                    enter = time.monotonic() - start + 1 / 60
                    break
            game.kill()
            game.wait()
        if first is None or enter is None:
            sys.exit("the game ended before it showed the enter button")
        firsts.append(first)
        enters.append(enter)
        print(f"run {run + 1}: first frame after {first:.2f} s, the enter button after {enter:.2f} s")
    print(f"median: first frame after {statistics.median(firsts):.2f} s, "
          f"the enter button after {statistics.median(enters):.2f} s")
    return True


def battle(options):
    """The frames of a chapter or tower stage (1 by default) from the end of its scene load, in a window, and resident
    memory at the end. --wave starts with that wave, such as "last" for the boss."""
    tower = options.chapter >= FIRST_TOWER_STAGE
    script = BATTLE.format(chapter=options.chapter, seconds=options.seconds,
                           reach=options.reach or (10 if tower else options.chapter),
                           climb=f"climb {options.chapter - FIRST_TOWER_STAGE + 1}\n" if tower else "",
                           skip=f"skipto {options.wave}\n" if options.wave else "")
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as file:
        file.write(script)
        file.flush()
        driver = subprocess.run([str(options.build / "inkclaw-drive"), "--window", "--debug", file.name],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    dumps = [json.loads(line) for line in driver.stdout.splitlines() if line.startswith("{")]
    if driver.returncode != 0 or len(dumps) != 2:
        sys.exit(f"the battle did not play through:\n{driver.stderr[-2000:]}")
    before, frames = dumps[0]["frames"], dumps[1]["frames"]
    slow = []
    for line in driver.stderr.splitlines():
        # "slow frame N: ...", numbered from the game's first frame.
        if SLOW_FRAME in line and int(line.split()[2].rstrip(":")) > before["count"] + before["sceneLoads"]:
            slow.append(line.strip())
    print(f"{frames['count']} battle frames: {frames['meanMs']} ms on average, the longest {frames['longestMs']} ms, "
          f"{frames['slow']} over 33 ms")
    for line in slow:
        print("  " + line)
    memory = dumps[1]["memory"]
    print(f"resident memory {memory['residentKB'] // 1024} MB, heap in use {memory['heapKB'] // 1024} MB")
    return frames["slow"] == 0


def ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def unfocused(options):
    """The share of a core that the game takes while its window is hidden from the desktop."""
    with tempfile.TemporaryDirectory() as data:
        game = subprocess.Popen([str(options.build / "inkclaw"), "--data-dir", data],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(3)
            window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(game.pid)],
                                    capture_output=True, text=True, check=True).stdout.split()[0]
            # Without a window manager, unmapping is how the window loses its focus.
            subprocess.run(["xdotool", "windowunmap", window], check=True)
            time.sleep(2)
            first = ticks(game.pid)
            time.sleep(options.seconds)
            spent = (ticks(game.pid) - first) / os.sysconf("SC_CLK_TCK")
        finally:
            game.kill()
            game.wait()
    share = 100 * spent / options.seconds
    print(f"{share:.1f}% of a core over {options.seconds} s without focus")
    return share < 2


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=BUILD, help="the release build folder")
    trials = parser.add_subparsers(required=True)
    for trial, defaults in ((launch, {"runs": 5}), (battle, {"chapter": 1, "seconds": 20, "reach": 0, "wave": ""}),
                            (unfocused, {"seconds": 20})):
        command = trials.add_parser(trial.__name__, help=trial.__doc__)
        command.set_defaults(trial=trial)
        for name, default in defaults.items():
            command.add_argument("--" + name, type=type(default), default=default, help=f"{default} by default")
    options = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("there is no display: run this under xvfb-run")
    sys.exit(0 if options.trial(options) else 1)


if __name__ == "__main__":
    main()
