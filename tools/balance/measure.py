#!/usr/bin/env python3
"""Measures the balance targets with inkclaw-balance and prints them as Markdown. Fails if a target is missed."""

import argparse
import csv
import json
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from statistics import mean, median

ROOT = Path(__file__).resolve().parents[2]

CHAPTERS = range(1, 21)
FIRST_TOWER_STAGE = 1001
NOVICE_RUNS, NOVICE_WINS = 10, 9
# A player of a person's pace, from a new save: the tutorial battle, then chapter 1.
HUMAN_RUNS, HUMAN_TUTORIAL_WINS, HUMAN_CHAPTER_WINS = 10, 10, 7
IDLE_DAYS, IDLE_WALL = 5, 5
FEWEST_DAYS, MOST_DAYS, LONGEST_STAY = 15, 45, 5
WEAPON_CHAPTER, WEAPON_RUNS = 10, 6
WEAPON_HEROES = {"sword": "role101", "twin knives": "role103", "hammer": "role105", "staff": "role107"}
# Shares of the recommended power: the first should mostly lose, the others mostly win.
WEAK, RECOMMENDED, STRONG = 0.7, 1, 1.3


def wins(battles):
    return sum(battle["won"] for battle in battles)


def win_rate(battles):
    return wins(battles) / len(battles)


def listed(values):
    return ", ".join(str(value) for value in values)


def print_table(heads, rows):
    for row in [heads, ["---"] * len(heads), *rows]:
        print("| " + " | ".join(str(cell) for cell in row) + " |")
    print()


def quest_count():
    with open(ROOT / "assets" / "CSV" / "Task.csv", encoding="utf-8") as table:
        return sum(row[0].startswith("main") for row in csv.reader(table))


def first_wins(career):
    """The battle that first won each chapter."""
    return {battle["chapter"]: battle for battle in reversed(career)
            if battle["won"] and battle["chapter"] in CHAPTERS}


def longest_stay(career, ending):
    """The most days from reaching a chapter to winning it, or to the career's end."""
    days = [1] + sorted(battle["day"] for battle in first_wins(career).values())
    if CHAPTERS[-1] not in first_wins(career):
        days.append(ending["day"])
    return max(later - earlier for earlier, later in zip(days, days[1:]))


class Measurement:
    """Plays all the battles on creation."""

    def __init__(self, options, saves):
        self.program = options.program
        seeds = range(1, options.careers + 1)
        with ThreadPoolExecutor(options.jobs) as self.pool:
            # A career's last line tells how far it got, after the chores that followed its last battle.
            careers = self.play_all(["career", "--seed", seed, "--saves", saves / str(seed)] for seed in seeds)
            self.careers, self.endings = [lines[:-1] for lines in careers], [lines[-1] for lines in careers]
            idlers = self.play_all(["career", "--seed", seed, "--idle", "--days", IDLE_DAYS] for seed in seeds)
            self.idlers = [lines[:-1] for lines in idlers]
            self.novice = self.play(["trial", 1, "--runs", NOVICE_RUNS])
            self.human_tutorial, self.human = self.play_all(
                ["trial", chapter, "--human", "--runs", HUMAN_RUNS] for chapter in (0, 1))
            self.weapons = {weapon: self.try_weapon(saves, hero, seeds) for weapon, hero in WEAPON_HEROES.items()}
            self.trials = {share: self.try_kept_saves(saves, share) for share in (WEAK, RECOMMENDED, STRONG)}

    def play(self, arguments):
        output = subprocess.check_output([self.program, *map(str, arguments)], text=True)
        return [json.loads(line) for line in output.splitlines()]

    def play_all(self, commands):
        return list(self.pool.map(self.play, commands))

    def try_weapon(self, saves, hero, seeds):
        """From each career's save of the chapter."""
        commands = (["trial", WEAPON_CHAPTER, "--save", saves / str(seed) / str(WEAPON_CHAPTER), "--hero", hero,
                     "--power", RECOMMENDED, "--runs", WEAPON_RUNS] for seed in seeds)
        return [battle for battles in self.play_all(commands) for battle in battles]

    def try_kept_saves(self, saves, share):
        """Each chapter once from each career's save."""
        kept = enumerate(sorted(saves.glob("*/*")), 1)
        commands = (["trial", save.name, "--save", save, "--power", share, "--seed", seed] for seed, save in kept)
        return [battle for battles in self.play_all(commands) for battle in battles]

    def targets(self):
        """Each as what is asked, what was measured and whether that meets it."""
        yield (f"A new player wins chapter 1 on {NOVICE_WINS} of {NOVICE_RUNS} seeds", wins(self.novice),
               wins(self.novice) >= NOVICE_WINS)
        yield (f"At a person's pace, a new player wins the tutorial on {HUMAN_TUTORIAL_WINS} of {HUMAN_RUNS} seeds",
               wins(self.human_tutorial), wins(self.human_tutorial) >= HUMAN_TUTORIAL_WINS)
        yield (f"At a person's pace, a new player wins chapter 1 on {HUMAN_CHAPTER_WINS} of {HUMAN_RUNS} seeds",
               wins(self.human), wins(self.human) >= HUMAN_CHAPTER_WINS)
        walls = [len(first_wins(career)) + 1 for career in self.idlers]
        yield (f"One who never upgrades is stopped by chapter {IDLE_WALL}", f"at chapter {listed(walls)}",
               max(walls) <= IDLE_WALL)
        ends = [first_wins(career).get(CHAPTERS[-1], {}).get("day") for career in self.careers]
        yield (f"A daily player wins chapter {CHAPTERS[-1]} in {FEWEST_DAYS} to {MOST_DAYS} days",
               f"on day {listed(ends)}", all(end and FEWEST_DAYS <= end <= MOST_DAYS for end in ends))
        stays = [longest_stay(career, ending) for career, ending in zip(self.careers, self.endings)]
        yield (f"No chapter holds that player for more than {LONGEST_STAY} days", f"at most {listed(stays)}",
               max(stays) <= LONGEST_STAY)
        yield (f"Every weapon clears chapter {WEAPON_CHAPTER} at the recommended power",
               listed(f"{weapon} {wins(battles)}/{len(battles)}" for weapon, battles in self.weapons.items()),
               all(wins(battles) for battles in self.weapons.values()))
        rates = {share: win_rate(battles) for share, battles in self.trials.items()}
        yield ("The recommended power is near the power that wins",
               listed(f"{rate:.0%} won at {share:g} times" for share, rate in rates.items()),
               rates[WEAK] < 0.5 <= rates[RECOMMENDED])
        quests, done = quest_count(), [ending["quest"] - 1 for ending in self.endings]
        yield f"All {quests} main quests can be completed", listed(done), min(done) == quests

    def chapter_row(self, chapter):
        firsts = [first_wins(career)[chapter] for career in self.careers if chapter in first_wins(career)]
        if not firsts:
            return [chapter, "never won"]

        def average(key, unit=1):
            return mean(battle[key] for battle in firsts) / unit

        return [chapter, listed(battle["day"] for battle in firsts), firsts[0]["recommended"],
                median(battle["power"] for battle in firsts), f"{average('seconds', 60):.1f}",
                f"{average('bossSeconds'):.0f}", f"{average('levelUps'):.0f}",
                f"{average('crowd'):.0f} / {average('largestCrowd'):.0f}",
                f"{average('aloneSeconds') / average('seconds'):.0%}"]

    def human_rows(self):
        for name, battles in (("The tutorial", self.human_tutorial), ("Chapter 1", self.human)):
            lost = [battle["wave"] for battle in battles if not battle["won"]]
            health = sorted(battle["lowestHealth"] for battle in battles)
            yield [name, f"{wins(battles)} of {len(battles)}", listed(lost) or "-",
                   f"{median(health):.0f}% / {health[0]}%", f"{mean(battle['seconds'] for battle in battles) / 60:.1f}",
                   f"{mean(battle['crowd'] for battle in battles):.0f} / {max(battle['largestCrowd'] for battle in battles)}"]

    def tower_rows(self):
        climbs = [battle for career in self.careers for battle in career if battle["chapter"] >= FIRST_TOWER_STAGE]
        for stage in sorted({battle["chapter"] for battle in climbs}):
            own = [battle for battle in climbs if battle["chapter"] == stage]
            yield [stage - FIRST_TOWER_STAGE + 1, len(own), own[0]["recommended"],
                   *(round(median(battle[key] for battle in own)) for key in ("power", "wave", "seconds"))]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", default=ROOT / "build" / "inkclaw-balance")
    parser.add_argument("--careers", type=int, default=3, help="how many daily players to follow")
    parser.add_argument("--jobs", type=int, default=3, help="how many games to run at once")
    with tempfile.TemporaryDirectory() as saves:
        measurement = Measurement(parser.parse_args(), Path(saves))

    targets = list(measurement.targets())
    print_table(["Target", "Measured", "Met"], [[ask, got, "yes" if met else "NO"] for ask, got, met in targets])
    print_table(["At a person's pace", "Won", "Lost in wave", "Lowest health, median / least", "Minutes",
                 "Crowd, mean / most"], measurement.human_rows())
    print_table(["Chapter", "Won on day", "Recommended", "Won with", "Minutes", "Boss, seconds", "Level-ups",
                 "Crowd, mean / most", "Alone"], map(measurement.chapter_row, CHAPTERS))
    print_table(["From stage", "Climbs", "Recommended", "Power", "Fell on floor", "Seconds"], measurement.tower_rows())
    return 0 if all(met for _, _, met in targets) else 1


if __name__ == "__main__":
    sys.exit(main())
