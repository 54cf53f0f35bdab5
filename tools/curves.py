#!/usr/bin/env python3
"""Derives the tables that follow a curve and rewrites their rows in assets/CSV. All other tables are edited by hand.

Everything hangs on one model: the hero that a daily player has on reaching a chapter (`expected_hero`). Enemies are
scaled to that hero, and upgrades are priced so that the step to the next chapter takes `income_hours` of idle income.
"""

import math
from collections import namedtuple
from pathlib import Path

CSV_FOLDER = Path(__file__).resolve().parent.parent / "assets" / "CSV"

LAST_CHAPTER = 20
TOWER_STAGES = 23
FLOORS_PER_STAGE = 10
MAX_HERO_LEVEL = 30
MAX_SLOT_LEVEL = 50
MAX_RUN_LEVEL = 120

# How fast the expected player grows, per chapter.
HERO_LEVELS_PER_CHAPTER = 0.85
SLOT_LEVELS_PER_CHAPTER = 1.5
GOLD_GROWTH = 1.35

# Enemies follow the expected hero to this power: below 1, a player who keeps up pulls slowly ahead.
DIFFICULTY_EXPONENT = 0.95
# What talents and treasures are expected to make up for, per wave.
WAVE_HP_GROWTH = 1.09
WAVE_ATTACK_GROWTH = 1.04
WAVE_SPEED_GROWTH = 1.01

TOWER_FIRST_STRENGTH = 2.5
TOWER_FLOOR_GROWTH = 1.03
# How many times stronger than at its start a run in the tower is taken to become.
TOWER_RUN_BONUS = 3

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

# The members of a theme that fill the places of each wave script.
SCRIPT_CASTS = {
    "Trickle": ("crowd", "fighter"),
    "Ring": ("fighter", "crowd"),
    "Pincer": ("fighter", "crowd"),
    "Swarm": ("crowd", "fighter"),
    "Volley": ("crowd", "shooter"),
    "Mixed": ("crowd", "fighter", "shooter"),
    "Horde": ("crowd", "fighter", "rare"),
    "Elite": ("crowd", "shooter", "elite"),
    "Siege": ("crowd", "fighter", "rare", "elite"),
    "Boss": ("boss",),
}
ORDINARY_SCRIPTS = ["Ring", "Pincer", "Volley", "Swarm", "Mixed", "Horde"]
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


# The expected player. `chapter` may be a fraction here.

Hero = namedtuple("Hero", "attack health power")


def box_equip_level(chapter):
    return 2 + int(chapter) // 3


def expected_hero(chapter):
    passed = chapter - 1
    level = 1 + HERO_LEVELS_PER_CHAPTER * passed
    quality = 2 + passed / 10
    growth = (1 + (level - 1) * 0.15 * (quality - 2)) * 1.12 ** (level - 1) * (1 + passed / 70)

    slots_filled = min(1, 0.45 + 0.15 * passed)
    piece = 1.2 ** (1 + min(passed, 1) + passed / 3.5) * (1 + 0.4 * passed / 5.5)
    slot_level = SLOT_LEVELS_PER_CHAPTER * passed
    gear = slots_filled * piece * 1.05 ** (2 * slot_level)

    bonuses = 1 + 0.06 * passed
    attack = (40 * growth + 20 * gear + 6 * slot_level) * bonuses
    health = (400 * growth + 200 * gear + 6 * slot_level) * bonuses
    gear_score = 400 * gear + 66 * slot_level
    return Hero(attack, health, 10 * attack + health + gear_score)


def gold_per_hour(chapter):
    rate = 1800 * GOLD_GROWTH ** (max(chapter, 1) - 1)
    return 1800 if rate < 2700 else 3600 * round(rate / 3600)


def drawings_per_hour(chapter):
    rate = 8 + 2 * chapter + 0.18 * chapter**2
    return min(DIVISORS_OF_AN_HOUR, key=lambda divisor: abs(divisor - rate))


def income_hours(chapter):
    """The hours of idle income that the upgrades of one chapter cost. A day of play earns about 35."""
    return 3 + 4 * (max(chapter, 1) - 1)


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
        gold = 0.2 * chapter_gold_cost(level - 1)
        yield {"Level": level,
               "CostFragment": [5 * round((4 + 2.5 * level) / 5)] * 5,
               "CostGold": [tidy(gold * factor) for factor in gold_by_quality],
               "NeigongNumber": [1, 2, 2, 3, 4]}


# Waves.

def wave_count(chapter):
    return 10 + (chapter - 1) * 10 // (LAST_CHAPTER - 1)


def wave_scripts(count, variation):
    """A gentle start, an elite every fifth wave and the boss last; `variation` shifts the waves between."""
    scripts = ["Trickle"]
    for wave in range(2, count):
        if wave % 5 == 0:
            scripts.append("Elite" if wave == 5 else "Siege")
        else:
            choices = ORDINARY_SCRIPTS[:3] if wave < 5 else ORDINARY_SCRIPTS
            scripts.append(choices[(wave + variation) % len(choices)])
    return scripts + ["Boss"]


def waves_of(chapter_id, theme, count):
    for number, script in enumerate(wave_scripts(count, chapter_id), 1):
        enemies = [getattr(theme, member) for member in SCRIPT_CASTS[script]]
        yield {"Id": f"{chapter_id}_{number}", "WaveMod": script, "Enemys": enemies, "Remarks": theme.name}


def tutorial_waves():
    for number, enemies in enumerate(TUTORIAL_WAVES, 1):
        yield {"Id": f"0_{number}", "WaveMod": f"Tutorial{number}", "Enemys": enemies, "Remarks": "后山练功"}


# Chapters and tower stages.

def battle_columns(theme, waves, health, attack, health_growth, attack_growth):
    count = len(waves)
    return {"Waves": [wave["Id"] for wave in waves], "MaxWaves": count,
            "EnemyInitialHPkPower": float(health), "EnemyWavesHPkPower": [1] + [health_growth] * (count - 1),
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
            "MonsterGoldNum": tidy(gold_per_hour(chapter) / 150), "MonsterGoldProbability": 0.3,
            "AverageWaveRewardCount": 40, "EliteRewardCount": 1, "BossRewardCount": 3,
            "GoldAndfEquipWeight": [50, 50], "EquipDropLevel": [level - 1, level], "EquipDropLevelWeight": [60, 40],
            "EquipDropQualityWeight": drop_quality_weights(chapter),
            "PropDropIDs": ["DropGold", "DropDrawing"], "PropDropWeight": [40, 60]}


def tutorial_row(waves):
    return {"Id": 0, "Name": "0.后山练功", "ChapterType": 1, "TreasureQualityPattern": EARLY_SHOP,
            **battle_columns(CAMPAIGN[0], waves, 0.8, 0.1, 1, 1), **income_columns(0, len(waves)),
            "SurpriseEvents": "", "SurpriseWave": "", "MonsterGoldProbability": 0, "AverageWaveRewardCount": 100000}


def chapter_row(chapter, theme, waves):
    hero, novice = expected_hero(chapter), expected_hero(1)
    health = (hero.attack / novice.attack) ** DIFFICULTY_EXPONENT
    attack = (hero.health / novice.health) ** DIFFICULTY_EXPONENT
    row = {"Id": chapter, "Name": f"{chapter}.{theme.name}", "ChapterType": 1, "TicketConsume": 5,
           "TargetAttributeScore": tidy(hero.power),
           "TreasureQualityPattern": EARLY_SHOP if chapter <= 5 else LATE_SHOP,
           "FirstClearAwardProp": ["Diamond", "Gold"],
           "FirstClearAwardCount": [50 + 10 * chapter, tidy(gold_per_hour(chapter))],
           **battle_columns(theme, waves, health, attack, WAVE_HP_GROWTH, WAVE_ATTACK_GROWTH),
           **income_columns(chapter, len(waves))}
    if chapter in TALENT_SLOT_CHAPTERS:
        row.update(GetAttribute="TalentSlot", UnlockDescribe="通关后天赋栏位+1")
    return row


def floor_strength(floor):
    return TOWER_FIRST_STRENGTH * TOWER_FLOOR_GROWTH ** (floor - 1)


def floor_power(floor):
    """The fight power that is expected to reach a floor."""
    return expected_hero(1).power * floor_strength(floor) / TOWER_RUN_BONUS ** min(1, floor / 60)


def stage_row(stage, theme, waves):
    first, last = (stage - 1) * FLOORS_PER_STAGE + 1, stage * FLOORS_PER_STAGE
    strength = floor_strength(first)
    row = {"Id": 1000 + stage, "Name": f"{stage}.试炼第{stage}重", "ChapterType": 2, "StageStartEnd": [first, last],
           "TicketConsume": 5, "TargetAttributeScore": tidy(floor_power(last)), "TreasureQualityPattern": LATE_SHOP,
           "BoxEquipLevel": box_equip_level(min(stage + 4, LAST_CHAPTER)),
           **battle_columns(theme, waves, strength, strength**0.85, TOWER_FLOOR_GROWTH, TOWER_FLOOR_GROWTH**0.85)}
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
    halfway = [(PROP, "TreeCoin", 10 + 2 * stage), (PROP, "Gold", tidy(gold_per_hour(min(stage + 2, 22)) / 2))]
    top = [(PROP, "Diamond", 20 + 2 * stage), (PROP, "BoxKey" if stage % 3 == 0 else "RecastingHammer", 1)]
    last_floor = stage * FLOORS_PER_STAGE
    return [award_row(999 + 2 * stage, 1, 1000 + stage, last_floor - FLOORS_PER_STAGE // 2, halfway),
            award_row(1000 + 2 * stage, 1, 1000 + stage, last_floor, top)]


def write_battles():
    waves = list(tutorial_waves())
    chapters, awards = [tutorial_row(waves)], []
    for chapter, theme in enumerate(CAMPAIGN, 1):
        own_waves = list(waves_of(chapter, theme, wave_count(chapter)))
        waves += own_waves
        chapters.append(chapter_row(chapter, theme, own_waves))
        awards += chapter_boxes(chapter, theme)
    for stage in range(1, TOWER_STAGES + 1):
        theme = CAMPAIGN[(stage + 1) % LAST_CHAPTER]
        own_waves = list(waves_of(1000 + stage, theme, FLOORS_PER_STAGE))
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
        yield {"Level": level, "Exp": {1: 1, 2: 6}.get(level, 3 * level + max(0, level - 20) ** 2 // 4)}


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
        power = max(power + 50, round(floor_power(floor) / 10) * 10)
        yield {"Wave": floor, "TargetPower": power}
    # No rival may be shown above the top floor.
    yield {"Wave": top_floor + 1, "TargetPower": 9 * 10**18}


def main():
    write_battles()
    write_table("EquipStrengthen", slot_costs())
    write_table("RoleLevel", hero_costs())
    write_table("ChapterLevelExp", run_levels())
    write_table("TreasureQualityProbability", treasure_odds())
    write_table("RankWave", rank_floors())


if __name__ == "__main__":
    main()
