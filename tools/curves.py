#!/usr/bin/env python3
"""Derives the tables that follow a curve and rewrites their rows in assets/CSV. All other tables are edited by hand.

Everything hangs on the power that each chapter recommends. Enemies are scaled to it, and upgrades are priced so that
the step to the next chapter takes `income_hours` of idle income. docs/balance.md tells how to measure the result.
"""

import math
from collections import namedtuple
from pathlib import Path

from waves import CAST, LAST_STAND, SIZES, write_scripts

CSV_FOLDER = Path(__file__).resolve().parent.parent / "assets" / "CSV"

LAST_CHAPTER = 20
TOWER_STAGES = 23
FLOORS_PER_STAGE = 10
MAX_HERO_LEVEL = 30
MAX_SLOT_LEVEL = 50
MAX_RUN_LEVEL = 120

# The power of a new player, against whom the enemies of Enemy.csv are drawn up.
NOVICE_POWER = 1200
RECOMMENDED_POWER = [1100, 2200, 3800, 6000, 9000, 13000, 18000, 25000, 34000, 45000,
                     59000, 77000, 100000, 125000, 155000, 190000, 235000, 290000, 355000, 430000]

# How fast a daily player grows, per chapter.
HERO_LEVELS_PER_CHAPTER = 1.1
SLOT_LEVELS_PER_CHAPTER = 1.7
GOLD_GROWTH = 1.35

# What talents and treasures make up for, per wave. The first waves bring level after level.
OPENING_WAVES = 5
OPENING_HP_GROWTH = 1.18
WAVE_HP_GROWTH = 1.1
WAVE_ATTACK_GROWTH = 1.04
WAVE_SPEED_GROWTH = 1.01

# The power that the tower's first stage recommends, and how that grows with each floor: steeply enough to end a run
# in about ten minutes, and gently on the floors that only a player beyond the campaign sees.
TOWER_FIRST_POWER = 9000
STEEP_FLOORS = 100
STEEP_FLOOR_GROWTH = 1.06
HIGH_FLOOR_GROWTH = 1.025
# How many floors a run climbs from the stage that suits the hero's power.
FLOORS_PER_RUN = 20
# As `TEMPERS`: for the first stage, which gives the hero no head start, and for the others.
FIRST_STAGE_TEMPER = (0.8, 0.2)
TOWER_TEMPER = (2.2, 0.7)

PROP, EQUIP, HERO = 1, 2, 3

Scenery = namedtuple("Scenery", "battlefield picture")
BAMBOO = Scenery("main_ground_0", "map_zhulin")
COURTYARD = Scenery("main_ground_tingyuan", "map_tingyuan")
CAMP = Scenery("main_ground_bingying", "map_bingying")

BOSS_MODELS = {"boss1": "EnemyPigKing", "boss2": "EnemyShakeKing", "boss3": "EnemyCrocodileKing",
               "boss4": "EnemyMonkeyKing", "boss5": "EnemyTigerKing"}

# `crowd` fills most waves, `fighter` backs it up, `shooter` keeps its distance and `rare` comes now and then.
# `prize` is the best thing in the chapter's last box.
Theme = namedtuple("Theme", "name scenery crowd fighter shooter rare elite boss prize")
CAMPAIGN = [
    Theme("翠竹林", BAMBOO, "shu1", "gou1", "ji1", "gou1", "jy1", "boss1", (EQUIP, "JIAN102", 1)),
    Theme("青蛇涧", BAMBOO, "shu1", "gou1", "wa1", "zhu1", "jy3", "boss2", (EQUIP, "XZ102", 1)),
    Theme("荒废鱼庄", COURTYARD, "gou1", "zhu1", "ji1", "gui1", "jy2", "boss3", (PROP, "role107", 25)),
    Theme("百果园", COURTYARD, "fu1", "gou1", "hou1", "wei1", "jy1", "boss4", (PROP, "role103", 20)),
    Theme("虎啸营", CAMP, "gou1", "lang1", "ji1", "hu1", "jy2", "boss5", (HERO, "role105", 1)),
    Theme("野猪岭", BAMBOO, "shu1", "zhu1", "wa1", "gui1", "jy1", "boss1", (EQUIP, "JZ103", 1)),
    Theme("狐灯古宅", COURTYARD, "fu1", "wei1", "wa1", "hu1", "jy3", "boss2", (PROP, "BoxKey", 3)),
    Theme("连环水寨", CAMP, "gou1", "gui1", "wa1", "lang1", "jy2", "boss3", (EQUIP, "MZ103", 1)),
    Theme("迷踪竹海", BAMBOO, "shu1", "wei1", "hou1", "hu1", "jy3", "boss4", (PROP, "BoxKey", 3)),
    Theme("苍狼关", CAMP, "gou1", "lang1", "ji1", "gui1", "jy1", "boss5", (HERO, "role104", 1)),
    Theme("高老酒庄", COURTYARD, "shu1", "zhu1", "hou1", "hu1", "jy2", "boss1", (EQUIP, "XZ103", 1)),
    Theme("五毒幽谷", BAMBOO, "fu1", "wei1", "wa1", "gui1", "jy3", "boss2", (PROP, "BoxKey", 5)),
    Theme("沉锚渡", CAMP, "gou1", "gui1", "ji1", "zhu1", "jy1", "boss3", (EQUIP, "WJ104", 1)),
    Theme("蟠桃别院", COURTYARD, "fu1", "lang1", "hou1", "hu1", "jy2", "boss4", (HERO, "role108", 1)),
    Theme("白虎堂", COURTYARD, "gou1", "lang1", "wa1", "wei1", "jy3", "boss5", (EQUIP, "XZ104", 1)),
    Theme("万石粮仓", CAMP, "shu1", "zhu1", "ji1", "gui1", "jy1", "boss1", (PROP, "BoxKey", 8)),
    Theme("月影寒潭", BAMBOO, "fu1", "lang1", "wa1", "hu1", "jy3", "boss2", (EQUIP, "JZ104", 1)),
    Theme("龙王旧府", COURTYARD, "gou1", "gui1", "hou1", "wei1", "jy2", "boss3", (HERO, "role106", 1)),
    Theme("齐云峰", BAMBOO, "fu1", "zhu1", "hou1", "lang1", "jy1", "boss4", (EQUIP, "XL104", 1)),
    Theme("万妖王帐", CAMP, "gou1", "lang1", "hou1", "hu1", "jy2", "boss5", (HERO, "role102", 1)),
]

# Each chapter's own factors on its enemies' health and attack. They even out the casts, the bosses and the number of
# waves, so that the recommended power wins more often than not.
TEMPERS = [(1.4, 1.1), (1.25, 0.5), (0.87, 0.29), (1.19, 0.31), (0.78, 0.33),
           (1.08, 0.44), (1.39, 0.54), (0.81, 0.44), (1.28, 0.63), (0.94, 0.49),
           (1.18, 0.54), (1.3, 0.65), (0.88, 0.53), (1.04, 0.41), (0.9, 0.44),
           (1.23, 0.58), (1.16, 0.51), (0.85, 0.49), (1.02, 0.4), (0.95, 0.5)]

# A battle opens with plain figures; the others have the chapter's shooters and rare enemies in them.
OPENING_SCRIPTS = ["Rows", "Rings", "Pincer"]
LATER_SCRIPTS = ["Snakes", "Spiral", "Volley", "Packs", "Rings", "Wedges", "Pincer", "Cross"]
TUTORIAL_WAVES = [["shu1"], ["shu1"], ["shu1", "gou1"], ["shu1", "gou1"], ["shu1", "gou1", "zhu1"]]

TALENT_SLOT_CHAPTERS = (3, 6, 10, 15)
# The surprises, with the first wave at which each can appear.
SURPRISES = {"1001": 1, "1002": 1, "1003": 5, "1004": 5, "1005": 5, "1006": 1, "1007": 5, "2001": 10}
EARLY_SHOP, LATE_SHOP = 1, 2

# Idle rates divide an hour or are multiples of it, so that a second-by-second count pays them exactly.
DIVISORS_OF_AN_HOUR = [n for n in range(1, 3601) if 3600 % n == 0]


def cell(value):
    if isinstance(value, (list, tuple)):
        return ";".join(cell(element) for element in value)
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def write_table(name, rows):
    """Keeps the three header lines of a table and replaces its rows. A column that a row omits is left empty."""
    path = CSV_FOLDER / f"{name}.csv"
    header = path.read_text(encoding="utf-8").splitlines()[:3]
    columns = header[1].split(",")
    lines = []
    for row in rows:
        unknown = row.keys() - set(columns)
        if unknown:
            raise KeyError(f"{name} has no column {unknown}")
        lines.append(",".join(cell(row.get(column, "")) for column in columns))
    path.write_text("\n".join(header + lines) + "\n", encoding="utf-8")


def tidy(number):
    """A whole number of two significant digits, as a price should be."""
    return max(1, int(float(f"{number:.2g}")))


# Income and prices. `chapter` may be a fraction here.

def box_equip_level(chapter):
    return 2 + int(chapter) // 3


def gold_per_hour(chapter):
    rate = 1800 * GOLD_GROWTH ** (max(chapter, 1) - 1)
    return 1800 if rate < 2700 else 3600 * round(rate / 3600)


def drawings_per_hour(chapter):
    rate = 8 + 2 * chapter + 0.18 * chapter**2
    return min(DIVISORS_OF_AN_HOUR, key=lambda divisor: abs(divisor - rate))


def income_hours(chapter):
    """The hours of idle income that the upgrades of one chapter cost. A day of play earns about 50."""
    return 3 + 30 * (max(chapter, 1) - 1) ** 0.5 * min(1, (chapter - 1) / 5)


def chapter_gold_cost(chapter):
    return income_hours(chapter) * 1800 * GOLD_GROWTH ** (max(chapter, 1) - 1)


def slot_costs():
    upgrades_per_chapter = 6 * SLOT_LEVELS_PER_CHAPTER
    for level in range(1, MAX_SLOT_LEVEL + 1):
        chapter = 1 + (level - 1) / SLOT_LEVELS_PER_CHAPTER
        yield {"Level": level,
               "CostPaper": tidy(0.8 * income_hours(chapter) * drawings_per_hour(chapter) / upgrades_per_chapter),
               "CostGold": tidy(0.45 * chapter_gold_cost(chapter) / upgrades_per_chapter)}


def hero_costs():
    gold_by_quality = [0.7, 0.8, 1, 1.2, 1.4]
    yield {"Level": 1, "CostFragment": [50] * 5, "CostGold": [0] * 5, "NeigongNumber": [0] * 5}
    for level in range(2, MAX_HERO_LEVEL + 1):
        gold = 0.2 * chapter_gold_cost(1 + (level - 2) / HERO_LEVELS_PER_CHAPTER)
        yield {"Level": level,
               "CostFragment": [5 * round((3 * level + 0.3 * level**2 + 2) / 5)] * 5,
               "CostGold": [tidy(gold * factor) for factor in gold_by_quality],
               "NeigongNumber": [1, 2, 2, 3, 4]}


# Waves.

def wave_count(chapter):
    return 10 + (chapter - 1) * 10 // (LAST_CHAPTER - 1)


def wave_script(number, count, variation):
    """An elite every fifth wave and a horde before the boss; `variation` shifts the waves between."""
    if number <= 2:
        return OPENING_SCRIPTS[(number + variation - 2) % len(OPENING_SCRIPTS)]
    if number == count - 1:
        return LAST_STAND
    if number % 5 == 0:
        return "Siege" if number == 10 else "Escort"
    return LATER_SCRIPTS[(number + 3 * variation - 6) % len(LATER_SCRIPTS)]


def wave_size(number, chapter):
    """The crowds grow within a battle, and sooner in later chapters."""
    return min(1 + (number + chapter // 2) // 8, max(SIZES))


def waves_of(chapter_id, theme, count, chapter):
    """The waves of a chapter, or of a tower stage that is as crowded as `chapter`."""
    for number in range(1, count):
        script = f"{wave_script(number, count, chapter_id)}{wave_size(number, chapter)}"
        enemies = [getattr(theme, member) for member in CAST]
        yield {"Id": f"{chapter_id}_{number}", "WaveMod": script, "Enemys": enemies, "Remarks": theme.name}
    yield {"Id": f"{chapter_id}_{count}", "WaveMod": "Boss", "Enemys": theme.boss, "Remarks": theme.name}


def tutorial_waves():
    for number, enemies in enumerate(TUTORIAL_WAVES, 1):
        yield {"Id": f"0_{number}", "WaveMod": f"Tutorial{number}", "Enemys": enemies, "Remarks": "后山练功"}


# Chapters and tower stages.

def battle_columns(theme, waves, health, attack, health_growths, attack_growth):
    """`health_growths` has a factor for each wave after the first."""
    count = len(waves)
    return {"Waves": [wave["Id"] for wave in waves], "MaxWaves": count,
            "EnemyInitialHPkPower": float(health), "EnemyWavesHPkPower": [1] + health_growths,
            "EnemyInitialAtkPower": float(attack), "EnemyWavesAtkPower": [1] + [attack_growth] * (count - 1),
            "EnemyInitialSpeedPower": 1, "EnemyWavesSpeedPower": [1] + [WAVE_SPEED_GROWTH] * (count - 1),
            "EnemyInitialCreateSpeedPower": 1, "EnemyWavesCreateSpeedPower": [1] * count,
            "BossIcon": BOSS_MODELS[theme.boss], "BackgroundIcon": theme.scenery.picture,
            "MapBackground": theme.scenery.battlefield, "MonsterExpProbability": 1,
            "SurpriseEvents": list(SURPRISES), "SurpriseWave": list(SURPRISES.values()),
            "WaveTreasureCoinsNum": [20 + 2 * wave for wave in range(count)]}


def drop_quality_weights(chapter):
    """A bell over the six qualities that moves up as the campaign goes on."""
    centre = 1.2 + chapter / 6.5
    return [round(100 * math.exp(-((quality - centre) ** 2) / 1.1)) for quality in range(1, 7)]


def income_columns(chapter, wave_total):
    level = box_equip_level(chapter)
    halfway = chapter + 0.5
    return {"BoxEquipLevel": level, "ChapterTarget": [0, wave_total // 2],
            "TimeGold": [gold_per_hour(chapter), gold_per_hour(halfway)],
            "TimeDrawing": [drawings_per_hour(chapter), drawings_per_hour(halfway)],
            "MonsterGoldNum": tidy(gold_per_hour(chapter) / 150), "MonsterGoldProbability": 0.15,
            "AverageWaveRewardCount": 100, "EliteRewardCount": 1, "BossRewardCount": 3,
            "GoldAndfEquipWeight": [50, 50], "EquipDropLevel": [level - 1, level], "EquipDropLevelWeight": [60, 40],
            "EquipDropQualityWeight": drop_quality_weights(chapter),
            "PropDropIDs": ["DropGold", "DropDrawing"], "PropDropWeight": [40, 60]}


def tutorial_row(waves):
    return {"Id": 0, "Name": "0.后山练功", "ChapterType": 1, "TreasureQualityPattern": EARLY_SHOP,
            **battle_columns(CAMPAIGN[0], waves, 0.8, 0.1, [1] * (len(waves) - 1), 1), **income_columns(0, len(waves)),
            "SurpriseEvents": "", "SurpriseWave": "", "MonsterGoldProbability": 0, "AverageWaveRewardCount": 100000}


def chapter_row(chapter, theme, waves):
    power = RECOMMENDED_POWER[chapter - 1]
    health, attack = (temper * power / NOVICE_POWER for temper in TEMPERS[chapter - 1])
    health_growths = [OPENING_HP_GROWTH if wave < OPENING_WAVES else WAVE_HP_GROWTH for wave in range(1, len(waves))]
    row = {"Id": chapter, "Name": f"{chapter}.{theme.name}", "ChapterType": 1, "TicketConsume": 5,
           "TargetAttributeScore": power,
           "TreasureQualityPattern": EARLY_SHOP if chapter <= 5 else LATE_SHOP,
           "FirstClearAwardProp": ["Diamond", "Gold"],
           "FirstClearAwardCount": [50 + 10 * chapter, tidy(gold_per_hour(chapter))],
           **battle_columns(theme, waves, health, attack, health_growths, WAVE_ATTACK_GROWTH),
           **income_columns(chapter, len(waves))}
    if chapter in TALENT_SLOT_CHAPTERS:
        row.update(GetAttribute="TalentSlot", UnlockDescribe="通关后天赋栏位+1")
    return row


def floor_power(floor):
    """The fight power for a run that starts on a floor."""
    steep = min(floor - 1, STEEP_FLOORS)
    return TOWER_FIRST_POWER * STEEP_FLOOR_GROWTH**steep * HIGH_FLOOR_GROWTH ** (floor - 1 - steep)


def stage_chapter(stage):
    """The chapter that a daily player is in on first climbing a stage."""
    return min(2 + 2 * stage, LAST_CHAPTER)


def stage_row(stage, theme, waves):
    first, last = (stage - 1) * FLOORS_PER_STAGE + 1, stage * FLOORS_PER_STAGE
    tempers = FIRST_STAGE_TEMPER if stage == 1 else TOWER_TEMPER
    health, attack = (temper * floor_power(first) / NOVICE_POWER for temper in tempers)
    growth = floor_power(first + 1) / floor_power(first)
    row = {"Id": 1000 + stage, "Name": f"{stage}.试炼第{stage}重", "ChapterType": 2, "StageStartEnd": [first, last],
           "TicketConsume": 5, "TargetAttributeScore": tidy(floor_power(first)), "TreasureQualityPattern": LATE_SHOP,
           "BoxEquipLevel": box_equip_level(stage_chapter(stage)),
           **battle_columns(theme, waves, health, attack, [growth] * (FLOORS_PER_STAGE - 1), growth)}
    if stage > 1:
        # Makes up for the talents and treasures that the floors below would have given.
        attack_percent, coins = min(30 * (stage - 1), 150), min(60 * (stage - 1), 400)
        row.update(StartBuffAttributeType=[10105, 401801], StartBuffAttributeValue=[attack_percent / 100, coins],
                   StartBuffAttributeDescribe=[f"攻击+{attack_percent}%", f"初始古币+{coins}"])
    return row


def award_row(award_id, chapter_type, chapter_id, wave, goods):
    types, ids, counts = zip(*goods)
    return {"Id": award_id, "ChapterType": chapter_type, "Chapter": chapter_id, "Wave": wave,
            "ChapterTargetRewardType": types, "ChapterTargetRewardID": ids, "ChapterTargetRewardValue": counts}


def chapter_boxes(chapter, theme):
    count = wave_count(chapter)
    gold, drawings = tidy(gold_per_hour(chapter) / 2), drawings_per_hour(chapter)
    early_gift = (EQUIP, "WJ102", 1) if chapter == 1 else (PROP, f"Drawing{chapter % 6 + 1}", drawings)
    fragments = (PROP, "role101" if chapter <= 3 else "role103", 10)
    boxes = {count // 3: [(PROP, "Gold", gold), early_gift],
             2 * count // 3: [(PROP, "Diamond", 30), (PROP, f"Drawing{(chapter + 3) % 6 + 1}", drawings), fragments],
             count: [theme.prize, (PROP, "Gold", gold), (PROP, "Drawing1", drawings)]}
    rows = [award_row(chapter * 10 + i, 0, chapter, wave, goods) for i, (wave, goods) in enumerate(boxes.items(), 1)]
    rows[-1].update(PromptRewardType=theme.prize[0], PromptReward=theme.prize[1])
    return rows


def tower_chests(stage):
    halfway = [(PROP, "TreeCoin", 10 + 2 * stage), (PROP, "Gold", tidy(gold_per_hour(stage_chapter(stage)) / 2))]
    top = [(PROP, "Diamond", 20 + 2 * stage), (PROP, "BoxKey" if stage % 3 == 0 else "RecastingHammer", 1)]
    last_floor = stage * FLOORS_PER_STAGE
    return [award_row(999 + 2 * stage, 1, 1000 + stage, last_floor - FLOORS_PER_STAGE // 2, halfway),
            award_row(1000 + 2 * stage, 1, 1000 + stage, last_floor, top)]


def write_battles():
    waves = list(tutorial_waves())
    chapters, awards = [tutorial_row(waves)], []
    for chapter, theme in enumerate(CAMPAIGN, 1):
        own_waves = list(waves_of(chapter, theme, wave_count(chapter), chapter))
        waves += own_waves
        chapters.append(chapter_row(chapter, theme, own_waves))
        awards += chapter_boxes(chapter, theme)
    for stage in range(1, TOWER_STAGES + 1):
        theme = CAMPAIGN[(stage + 1) % LAST_CHAPTER]
        own_waves = list(waves_of(1000 + stage, theme, FLOORS_PER_STAGE, stage_chapter(stage)))
        waves += own_waves
        chapters.append(stage_row(stage, theme, own_waves))
        awards += tower_chests(stage)
    write_table("Chapter", chapters)
    write_table("ChapterWave", waves)
    write_table("ChapterAward", awards)


# Within a run, and the tower ranking.

def run_levels():
    """Experience counts orbs, one per kill. The first is the tutorial's, and two more levels must follow soon."""
    for level in range(1, MAX_RUN_LEVEL + 1):
        yield {"Level": level, "Exp": {1: 1, 2: 6}.get(level, 9 * level - 11 + max(0, level - 20) ** 2 // 2)}


def treasure_odds():
    for pattern, head_start in ((EARLY_SHOP, 0), (LATE_SHOP, 2)):
        for wave in range(1, wave_count(LAST_CHAPTER) + 2):
            step = wave + head_start
            qualities = [max(100, 600 - 25 * step), 300, 80 + 12 * step, 9 * step, max(0, 4 * (step - 3))]
            levels = [1000 - 25 * step, 20 * step, max(0, 6 * (step - 7)), max(0, 2 * (step - 14)), 0]
            yield {"TreasureId": pattern * 1000 + wave, "TreasureQualityPattern": pattern,
                   **{f"QualityWeight{i}": weight for i, weight in enumerate(qualities, 1)},
                   **{f"LevelWeight{i}": weight for i, weight in enumerate(levels, 1)}}


def rank_floors():
    top_floor = TOWER_STAGES * FLOORS_PER_STAGE
    power = 0
    for floor in range(1, top_floor + 1):
        power = max(power + 50, round(floor_power(floor - FLOORS_PER_RUN) / 10) * 10)
        yield {"Wave": floor, "TargetPower": power}
    # No rival may be shown above the top floor.
    yield {"Wave": top_floor + 1, "TargetPower": 9 * 10**18}


def main():
    write_scripts()
    write_battles()
    write_table("EquipStrengthen", slot_costs())
    write_table("RoleLevel", hero_costs())
    write_table("ChapterLevelExp", run_levels())
    write_table("TreasureQualityProbability", treasure_odds())
    write_table("RankWave", rank_floors())


if __name__ == "__main__":
    main()
