"""The wave scripts of the campaign and the tower, which tools/curves.py writes into assets/StreamingAssets.

A wave is a few formations, each of them a figure that one line can trace. They come about as fast as the energy for
a line does. The clock of a wave all but stops while the hero draws and dashes, so it lasts twice as long as it says.
"""

import json
import math
from collections import namedtuple
from pathlib import Path

SCRIPT_FOLDER = Path(__file__).resolve().parent.parent / "assets" / "StreamingAssets"

# Every script but the boss's takes the same cast, in this order.
CAST = ("crowd", "fighter", "shooter", "rare", "elite")
CROWD, FIGHTER, SHOOTER, RARE, ELITE = range(1, len(CAST) + 1)

# Each script comes in these sizes, named "Rows1" to "Rows3": how many times more enemies fill its figures.
SIZES = {1: 1.15, 2: 1.55, 3: 2}
# A figure appears from one end to the other in this time, which shows the way to trace it.
FIGURE_SECONDS = 0.5
# The next wave does not wait for stragglers longer than this after the last figure.
STRAGGLER_SECONDS = 5
# The wave before the boss, which has to be cleared to the last enemy.
LAST_STAND = "Horde"
# Loose enemies between the figures, a minute.
STRAY_PACE = 24


# A figure maps 0..1 to a point of the field.

def path(*corners):
    def point(share):
        leg = min(int(share * (len(corners) - 1)), len(corners) - 2)
        along = share * (len(corners) - 1) - leg
        return tuple(start + (end - start) * along for start, end in zip(corners[leg], corners[leg + 1]))
    return point


def spiral(first_radius, last_radius, first_angle, last_angle, centre=(0, 0)):
    """A little taller than wide, as the field is. Angles are in degrees."""
    def point(share):
        radius = first_radius + (last_radius - first_radius) * share
        angle = math.radians(first_angle + (last_angle - first_angle) * share)
        return centre[0] + radius * math.cos(angle), centre[1] + 1.15 * radius * math.sin(angle)
    return point


def arc(radius, first_angle, last_angle):
    return spiral(radius, radius, first_angle, last_angle)


def ring(radius, centre=(0, 0)):
    return spiral(radius, radius, 90, 425, centre)


def pack(x, y):
    return spiral(0.4, 1.9, 0, 800, (x, y))


def row(y):
    return path((-5.5, y), (5.5, y))


def column(x):
    return path((x, 6.5), (x, -6.5))


def snake(side):
    return lambda share: (side * 4.5 * math.sin(2 * math.pi * share), 7 - 14 * share)


def wedge(tip_y, wing_y):
    return path((-5.5, wing_y), (0, tip_y), (5.5, wing_y))


def spot(x, y):
    return lambda share: (x, y)


# When a figure comes, who stands in it and how many of them, before the size is applied.
Formation = namedtuple("Formation", "time figure member count")

WAVES = {name: [Formation(*formation) for formation in formations] for name, formations in {
    "Rows": [(0, row(4.5), CROWD, 7), (0.5, row(-5), CROWD, 7), (3, column(-5), CROWD, 8),
             (5, column(5), FIGHTER, 7), (7, path((-5, 7), (5, -7)), CROWD, 9)],
    "Rings": [(0, ring(4.2), CROWD, 12), (2.5, arc(5.8, 20, 160), FIGHTER, 7), (4.5, arc(5.8, 200, 340), CROWD, 8),
              (7, ring(5), CROWD, 13)],
    "Snakes": [(0, snake(1), CROWD, 13), (2.5, row(7), FIGHTER, 5), (4.5, snake(-1), CROWD, 13),
               (7, row(-7), FIGHTER, 6), (7, row(7.5), SHOOTER, 2)],
    "Pincer": [(0, column(-6), CROWD, 8), (0, column(6), CROWD, 8), (3, arc(6, 130, 230), FIGHTER, 5),
               (3, arc(6, 50, -50), FIGHTER, 5), (6.5, row(7.5), CROWD, 7), (6.5, row(-7.5), CROWD, 7)],
    "Spiral": [(0, spiral(6, 2.5, 90, 560), CROWD, 16), (3, ring(2, (0, 5)), FIGHTER, 6),
               (3, spot(0, 5), RARE, 1), (6, spiral(2.5, 6, 270, -200), CROWD, 16)],
    "Volley": [(0, row(4.5), FIGHTER, 6), (0, row(7.5), SHOOTER, 3), (1, row(-5), CROWD, 8),
               (4, arc(5.5, 200, 340), CROWD, 9), (4, row(-8), SHOOTER, 3), (7, snake(1), CROWD, 11)],
    "Packs": [(0, pack(-3.5, 5), CROWD, 8), (0.5, pack(3.5, -5), CROWD, 8), (3, pack(3.5, 5), FIGHTER, 6),
              (5, pack(-3.5, -5), CROWD, 9), (7, pack(0, 6), CROWD, 9), (7, row(-7), RARE, 2)],
    "Wedges": [(0, wedge(3, 7.5), CROWD, 11), (2, wedge(-3, -7.5), FIGHTER, 7), (4.5, wedge(3, 7.5), CROWD, 11),
               (4.5, spot(0, 7), SHOOTER, 1), (7, wedge(-3, -7.5), CROWD, 11), (7, spot(0, -7), RARE, 1)],
    "Cross": [(0, path((-5.5, 7), (5.5, -7)), CROWD, 10), (1, path((5.5, 7), (-5.5, -7)), FIGHTER, 6),
              (4, path((-5, 6), (5, 6), (-5, -6), (5, -6)), CROWD, 15), (7, ring(5.5), CROWD, 8),
              (7, column(0), SHOOTER, 2)],
    "Horde": [(0, row(7.5), CROWD, 9), (0.5, row(6), CROWD, 9), (1, row(-7), FIGHTER, 6), (3, ring(6), CROWD, 16),
              (5.5, row(-7.5), CROWD, 9), (6, row(7.5), RARE, 2), (7.5, ring(5), CROWD, 12)],
    "Escort": [(0, arc(5, 200, 340), CROWD, 9), (1, spot(0, 5.5), ELITE, 1), (1, ring(2.2, (0, 5.5)), FIGHTER, 7),
               (4, column(-5.5), CROWD, 7), (5.5, column(5.5), CROWD, 7), (8, ring(5), CROWD, 10)],
    "Siege": [(0, ring(5.5), CROWD, 13), (1.5, spot(-4, 6), ELITE, 1), (1.5, ring(1.8, (-4, 6)), FIGHTER, 5),
              (5, spot(4, -6), ELITE, 1), (5, ring(1.8, (4, -6)), CROWD, 7), (6.5, row(7.5), SHOOTER, 2),
              (8.5, snake(-1), CROWD, 12)],
}.items()}


def candidates(member):
    return [{"EnemyId": member, "Weight": 1}]


def appointed(time, point, member):
    return {"ExecuteType": "AppointEnemy", "ExecuteStartTime": round(time, 2), "EnemyCreatePosX": round(point[0], 1),
            "EnemyCreatePosY": round(point[1], 1), "EnemyList": candidates(member)}


def formation_entries(formation, factor):
    """A lone enemy stays alone in every size."""
    count = 1 if formation.count == 1 else round(formation.count * factor)
    for place in range(count):
        share = place / max(count - 1, 1)
        yield appointed(formation.time + FIGURE_SECONDS * share, formation.figure(share), formation.member)


def strays(seconds, factor):
    return {"ExecuteType": "RandomEnemy", "ExecuteStartTime": 1.5, "ExecuteDurationTime": seconds - 1.5,
            "EnemyCreateSpeed": round(STRAY_PACE * factor), "EnemyCreatePosStandard": "World",
            "EnemyCreatePosType": "Random", "EnemyCreatePosRange": 7, "EnemyList": candidates(FIGHTER)}


def write_script(name, wave_type, longest, entries):
    lines = ",\n".join(f"    {json.dumps(entry)}" for entry in entries)
    head = f'  "WaveTypeId": "{wave_type}",\n  "MaxDurationTime": {longest:g},'
    text = f'{{\n{head}\n  "ExecuteList": [\n{lines}\n  ]\n}}\n'
    (SCRIPT_FOLDER / f"{name}.json").write_text(text, encoding="utf-8")


def write_scripts():
    for name, formations in WAVES.items():
        last = max(formation.time for formation in formations)
        longest = 0 if name == LAST_STAND else last + STRAGGLER_SECONDS
        for size, factor in SIZES.items():
            entries = [entry for formation in formations for entry in formation_entries(formation, factor)]
            write_script(f"{name}{size}", "Common", longest, entries + [strays(last, factor)])
    write_script("Boss", "Boss", 0, [appointed(0, (0, 10), 1)])
