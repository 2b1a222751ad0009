#!/usr/bin/env python3
"""Writes every table source under assets/Excels/Source/ from the curves below.

Run by hand after a balance change:  python3 tools/balance/generate.py
then check:                          python3 tools/balance/check.py
The output CSVs are committed; the build never runs this script.
Every tuning number lives in the CURVES section; the rest only lays out rows.
"""

import csv
import io
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import texts as T  # noqa: E402
from skills import SKILLS  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOURCE = os.path.join(ROOT, "assets", "Excels", "Source")

GRADES = ["Normal", "Magic", "Rare", "Unique", "Heroic", "Legendary", "Mythic"]
FULL_GRADES = [g + str(s) for g in GRADES for s in range(1, 6)]
INT32_MAX = 2**31 - 1
INT64_MAX = 2**63 - 1

# ---------------------------------------------------------------- CURVES

STAGES = 200            # field stages, chapters of 10
CHAPTER = 10
PASS_STAGES = {45, 95, 145, 195}   # bonus hunting grounds, skipped by auto progress

# Monster health and attack: log10 grows per stage by a slope that eases from SLOPE to SLOPE_END
# over the stages (late growth of the player is slower: levels and gold stats near their caps),
# plus an early extra that fades over DECAY stages (the player's first upgrades are cheap, so it
# outgrows the first monsters fast), and steps by CHAPTER_STEP when a chapter begins. Fitted to `simulate.py --pace 30 1.03`:
# a normal monster takes about two strikes from a player who farmed the stage before.
HP_BASE = 18
HP_CURVE = dict(slope=0.039, slope_end=0.034, early=0.15, decay=12.0, chapter_step=1.07)
BOSS_HP_FACTOR = 14      # a boss has this many normal monsters' health
ATK_BASE = 3
ATK_CURVE = dict(slope=0.033, slope_end=0.030, early=0.12, decay=10.0, chapter_step=1.06)
BOSS_ATK_FACTOR = 2.5

# Rewards per kill.
GOLD_BASE = 6
GOLD_GROWTH = 1.088
EXP_BASE = 4
EXP_GROWTH = 1.05
STONE_BASE = 1.0
STONE_GROWTH = 1.03

# Character level: experience needed = exp per kill at the matching stage x kills per level.
MAX_LEVEL = 500
LEVELS_PER_STAGE = 2.5

# Gold stats: value is linear in level; price = base * L^power * growth^L.
GOLD_STATS = {
    #  stat:                (max,  value0, per level, price base, power, growth)
    "Attack":              (5000, 10, 6, 6.0, 1.5, 1.0025),
    "Hp":                  (5000, 120, 45, 5.0, 1.5, 1.0025),
    "HpRecovery":          (3000, 6, 3, 4.0, 1.5, 1.003),
    "CriticalProbability": (1000, 100, 5, 20.0, 1.7, 1.007),
    "CriticalDamageRate":  (3000, 150, 1, 15.0, 1.6, 1.0035),
}

# Level points: (value per level, max level), in the screen's display order.
LEVEL_POINTS = [
    ("Attack", 20, 1000), ("Hp", 200, 1000), ("CriticalProbability", 10, 500),
    ("CriticalDamageRate", 5, 500), ("SkillDamageRate", 1, 300),
    ("ExpBonusRate", 1, 100), ("GoldBonusRate", 1, 100),
]

# Items: percent bonuses rising by ITEM_GROWTH per full grade.
ITEM_GROWTH = 1.32
WEAPON_OWN_ATTACK = 4       # Normal1's owned attack %
ACCESSORY_OWN_HP = 5        # Normal1's owned hp %
EQUIP_FACTOR = 2.5          # equip bonus vs. own bonus
GROWTH_SHARE = 0.12         # bonus per growth level vs. base bonus
ITEM_CAPS = [10, 20, 30, 40, 50, 65, 80, 100]      # growth cap per awakening 0..7
SKILL_CAPS = [10, 20, 35, 50, 75, 100]             # growth cap per awakening 0..5
MAX_GROWTH = max(ITEM_CAPS + SKILL_CAPS)

# Growth stones to reach growth g: base(full grade) * g^GROWTH_POWER.
GROWTH_COST_BASE = 3.0
GROWTH_COST_GRADE = 1.12
GROWTH_POWER = 1.35

# Awakening: copies per level (by grade) and stones = base(full grade) * level^1.6.
AWAKEN_COPIES = {
    "Normal": [1, 2, 3, 4, 5, 6, 8], "Magic": [1, 2, 3, 4, 5, 6, 8],
    "Rare": [1, 2, 3, 4, 5, 6, 7], "Unique": [1, 2, 2, 3, 4, 5, 6],
    "Heroic": [1, 1, 2, 2, 3, 4, 5], "Legendary": [1, 1, 1, 2, 2, 3, 3],
    "Mythic": [1, 1, 1, 2, 2, 2, 3],
}
SKILL_AWAKEN_COPIES = {
    "Normal": [2, 3, 5, 8, 12], "Magic": [2, 3, 4, 6, 10], "Rare": [1, 2, 3, 5, 8],
    "Unique": [1, 2, 3, 4, 6], "Heroic": [1, 1, 2, 3, 4], "Legendary": [1, 1, 2, 2, 3],
    "Mythic": [1, 1, 1, 2, 2],
}
AWAKEN_STONE_BASE = 10.0
AWAKEN_STONE_GRADE = 1.12

# Drops: chapter c drops the three full grades ending at drop_top(c).
WEAPON_DROP_PERCENT = 2
ACCESSORY_DROP_PERCENT = 2
BOSS_DROP_PERCENT = 50

# Dungeons.
DUNGEON_LEVELS = 30
DUNGEON_STAGE_STEP = 6      # dungeon level n is as hard as field stage n * step
AWAKEN_STONES_BASE = 60
AWAKEN_STONES_GROWTH = 1.14
SKILL_STONES_BASE = 400
SKILL_STONES_GROWTH = 1.16

# Summons (weights out of 10000).
SUMMON_GRADE = [5000, 3000, 1400, 450, 120, 28, 2]
SUMMON_STEP = [4000, 3000, 1800, 900, 300]
SUMMON_SKILL = [4500, 3000, 1600, 600, 220, 70, 10]

# Power per level of each source.
POWER = {
    "GoldAttack": 10, "GoldHp": 4, "GoldCriticalProbability": 20, "GoldCriticalDamageRate": 12,
    "LevelUpAttack": 60, "LevelUpHp": 30, "LevelUpCriticalProbability": 80,
    "LevelUpCriticalDamageRate": 60, "LevelUpSkillDamageRate": 50,
}
GROWTH_POWER_BASE = 20      # Normal growth level; x2 per grade
AWAKEN_POWER_BASE = 300     # Normal awakening level; x2 per grade

# Daily check-in: a 28-day calendar, one reward a day, the seventh day of each week larger. Gold
# and growth stones pay a share of what a day of play earns from kills at the stage a player has
# reached when the day begins: ATTEND_PACE is the measured pace (DESIGN-NOTES: hours of continuous
# play -> stage first reached), played ATTEND_PLAY_HOURS a day, at ATTEND_KILLS_PER_HOUR (a kill
# every 2.7 s: two strikes and the walk). Dia sits beside the ~800 a day from quests and ads.
ATTEND_DAYS = 28
ATTEND_PLAY_HOURS = 2.0
ATTEND_KILLS_PER_HOUR = 1300
ATTEND_PACE = [(0, 1), (0.08, 10), (0.15, 20), (0.3, 50), (0.85, 75), (2.6, 100), (8.8, 125),
               (45.6, 150), (96, 175), (242, 200)]
# Days 1..6 of every week: (currency, share of the day's kill earnings) or (currency, fixed count
# in week 1, added each later week).
ATTEND_WEEKDAYS = [("Gold", 0.15), ("WeaponGrowthStone", 0.25), ("Dia", (100, 50)),
                   ("AccessoryGrowthStone", 0.25), ("Gold", 0.15), ("SkillGrowthStone", (1000, 500))]
# Day 7 of weeks 1..4: a 10-summon, a day of awakening-stone boxes, two 10-summons, two 30-summons.
ATTEND_WEEK_END = [("Dia", 500), ("AwakeningStone", 1500), ("Dia", 1000), ("Dia", 3000)]

# ---------------------------------------------------------------- helpers


def rnd(x):
    return int(math.floor(x + 0.5))


def chapter_of(stage):
    return (stage - 1) // CHAPTER + 1


def stage_scale(stage, curve):
    """Exponential with a fading early extra rate and a step at every new chapter."""
    def rate(i):
        eased = curve["slope"] + (curve["slope_end"] - curve["slope"]) * (i - 1) / (STAGES - 1)
        return eased + curve["early"] * math.exp(-(i - 1) / curve["decay"])
    log10 = sum(rate(i) for i in range(1, stage))
    return 10 ** log10 * curve["chapter_step"] ** (chapter_of(stage) - 1)


def monster_hp(stage):
    return rnd(HP_BASE * stage_scale(stage, HP_CURVE))


def monster_atk(stage):
    return rnd(ATK_BASE * stage_scale(stage, ATK_CURVE))


def gold_per_kill(stage):
    return rnd(GOLD_BASE * GOLD_GROWTH ** (stage - 1))


def exp_per_kill(stage):
    return rnd(EXP_BASE * EXP_GROWTH ** (stage - 1))


def stones_per_kill(stage):
    return max(1, rnd(STONE_BASE * STONE_GROWTH ** (stage - 1)))


def drop_top(chapter):
    return min(30, 2 + rnd((chapter - 1) * 1.45))


def fmt_float(x):
    s = ("%.4f" % x).rstrip("0")
    return s + "0" if s.endswith(".") else s


def cell(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, float):
        return fmt_float(v)
    if isinstance(v, (list, tuple)):
        return "|".join(cell(x) for x in v)
    return str(v)


def write(workbook, sheet, header, rows):
    folder = os.path.join(SOURCE, workbook)
    os.makedirs(folder, exist_ok=True)
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    w.writerow(header)
    for r in rows:
        if len(r) != len(header):
            raise SystemExit("%s/%s: row %r has %d cells, header %d" % (workbook, sheet, r[:1], len(r), len(header)))
        w.writerow([cell(v) for v in r])
    with open(os.path.join(folder, sheet + ".csv"), "w", encoding="utf-8", newline="") as f:
        f.write(buf.getvalue())


KO, EN = {}, {}


def text(key, ko, en):
    if key in KO and (KO[key], EN[key]) != (ko, en):
        raise SystemExit("text key %d used twice" % key)
    KO[key], EN[key] = ko, en
    return key


# ---------------------------------------------------------------- definitions

def definitions():
    for key, (ko, en) in T.FIXED.items():
        text(key, ko, en)
    for key, (ko, en) in T.LABELS.items():
        text(key, ko, en)

    rows = []
    for i, (member, ko, en) in enumerate(T.CURRENCIES):
        res = "none" if member == "ShowInUI" else member
        rows.append([member, text(13101 + i, ko, en), res])
    write("DbDefinitions", "Currency", ["Id", "NameId", "Resource"], rows)

    rows = []
    for member, value, fmt, name in T.STATS:
        gold_max = GOLD_STATS[member][0] if member in GOLD_STATS else 0
        rows.append([member, text(13200 + value, *fmt), text(13300 + value, *name), gold_max])
    write("DbDefinitions", "Stat", ["Id", "NameId", "GoldNameId", "GoldMaxLevel"], rows)

    write("DbDefinitions", "Cost", ["Id", "Cost"], [["LevelPointResetDia", 100]])
    write("DbDefinitions", "Play", ["Id", "Value"], [["TotalSkillCoolTime", 0.5]])

    rows = [[k, v] for k, v in POWER.items()]
    for g, grade in enumerate(GRADES):
        rows.append([grade + "Growth", GROWTH_POWER_BASE * 2 ** g])
    for g, grade in enumerate(GRADES):
        rows.append([grade + "Awakening", AWAKEN_POWER_BASE * 2 ** g])
    rows.append(["None", 0])
    write("DbDefinitions", "Power", ["Id", "Value"], rows)

    rows = [[member, text(13500 + value, *fmt)] for member, value, fmt in T.UPGRADES]
    write("DbDefinitions", "SkillUpgrade", ["Id", "NameId"], rows)

    rows = [[grade, text(13001 + g, *T.GRADES[g])] for g, grade in enumerate(GRADES)]
    write("DbDefinitions", "Grade", ["Id", "NameId"], rows)


# ---------------------------------------------------------------- character

def gold_stat_rows(stat):
    mx, v0, dv, pb, pp, pg = GOLD_STATS[stat]
    rows = []
    for lv in range(1, mx + 1):
        price = rnd(pb * lv ** pp * pg ** lv)
        rows.append([lv, v0 + dv * (lv - 1), "Gold", price])
    return rows


def need_exp(level):
    stage = (level - 1) / LEVELS_PER_STAGE + 1
    kills = 5 + 1.6 * level
    return rnd(EXP_BASE * EXP_GROWTH ** (stage - 1) * kills)


def character():
    header = ["Id", "Value", "Spend", "SpendCount"]
    for stat, sheet in [("Attack", "AttackLevel"), ("Hp", "HpLevel"), ("HpRecovery", "HpRecoveryLevel"),
                        ("CriticalDamageRate", "CriticalDamageRateLevel"),
                        ("CriticalProbability", "CriticalProbabilityLevel")]:
        write("DbCharacters", sheet, header, gold_stat_rows(stat))

    rows = [[stat, stat, value, mx, 13300 + dict((s[0], s[1]) for s in T.STATS)[stat]]
            for stat, value, mx in LEVEL_POINTS]
    write("DbCharacters", "LevelPoint", ["Id", "Stat", "Value", "MaxLevel", "NameId"], rows)

    rows = [[1, 0, "LevelPoint", 0]]
    for lv in range(2, MAX_LEVEL + 1):
        points = 3 if lv % 10 == 0 else 1
        rows.append([lv, need_exp(lv), "LevelPoint", points])
    write("DbCharacters", "CharacterLevel", ["Id", "NeedExp", "Reward", "RewardCount"], rows)


# ---------------------------------------------------------------- stages

MONSTER_ROWS = []      # [Id, AttackMultiplier, AttackCounts, MainAttackMultiplier, MainAttackDelay, AttackRange, Resource]
CHAPTER_MONSTERS = {}  # chapter -> ([normal ids], boss id)
DUNGEON_MONSTERS = {}  # "awakening"/"skill" -> [ids]

RANGED = {"SandBat", "BogWisp", "CloudSprite", "StormBird", "Ghost", "VoidEye", "Wraith", "Starfish",
          "FrostWisp", "StarSprite", "SunWisp", "ChaosOrb", "ArcaneWisp", "Grimoire", "Lich", "Cactus",
          "Mushroom", "Gemling", "Automaton", "Myconid", "Jellyfish", "MoonMoth", "Harpy"}


def monsters():
    mid = 0
    for c, (_, kinds) in enumerate(T.CHAPTERS, start=1):
        normal = []
        # One ranged kind a chapter at most: ranged monsters all reach the hero at once, so a wave of
        # nothing else (chapters 8 and 19 had three) was a wall several times any other chapter's.
        ranged_taken = False
        for k, name in enumerate(kinds[:3]):
            mid += 1
            ranged = name in RANGED and not ranged_taken
            ranged_taken = ranged_taken or ranged
            mult = [0.9, 1.0, 1.15][k]
            MONSTER_ROWS.append([mid, mult, 1, 1.0, 0, 1.8 if ranged else 0.9, "Monster_" + name])
            normal.append(mid)
        mid += 1
        MONSTER_ROWS.append([mid, 1.0, 1, 1.5, 0, 1.6, "Monster_" + kinds[3]])
        CHAPTER_MONSTERS[c] = (normal, mid)
    for key, names in [("awakening", T.AWAKENING_DUNGEON_MONSTERS), ("skill", T.SKILL_DUNGEON_MONSTERS)]:
        ids = []
        for name in names:
            mid += 1
            MONSTER_ROWS.append([mid, 1.0, 1, 1.0, 0, 1.6 if key == "awakening" else (1.8 if name in RANGED else 0.9),
                                 "Monster_" + name])
            ids.append(mid)
        DUNGEON_MONSTERS[key] = ids
    write("DbStages", "Monster", ["Id", "AttackMultiplier", "AttackCounts", "MainAttackMultiplier",
                                  "MainAttackDelay", "AttackRange", "Resource"], MONSTER_ROWS)


def stage_type(stage):
    if stage % CHAPTER == 0:
        return "Boss"
    if stage in PASS_STAGES:
        return "Pass"
    return "Normal"


def goal_count(stage):
    c, s = chapter_of(stage), (stage - 1) % CHAPTER + 1
    if stage_type(stage) == "Boss":
        return 1
    if c == 1:
        return 8 + 2 * s          # 10..26: the first boss within a few minutes
    return min(50, 20 + c + s)


def first_clear(stage):
    c, s = chapter_of(stage), (stage - 1) % CHAPTER + 1
    if s == 10:
        return "Dia", 300 + 50 * c
    if s == 5:
        return "AwakeningStone", 50 * c
    if s == 3:
        return "WeaponGrowthStone", 200 * c
    if s == 7:
        return "AccessoryGrowthStone", 200 * c
    if s == 8 and c % 2 == 0:
        return "AwakeningDungeonTicket", 1
    if s == 8:
        return "SkillGrowthDungeonTicket", 1
    return "Dia", 30 + 5 * c


def stages():
    write("DbStages", "StageBase", ["Id", "TimeLimit", "IsCenterSpawn"],
          [["Normal", -1, False], ["Boss", 60, True], ["Pass", -1, False]])

    level_rows, reward_rows = [], []
    for st in range(1, STAGES + 1):
        c, s = chapter_of(st), (st - 1) % CHAPTER + 1
        kind = stage_type(st)
        normal, boss = CHAPTER_MONSTERS[c]
        hp, atk = monster_hp(st), monster_atk(st)
        if kind == "Boss":
            row = [st, kind, 1, 2, 1, 3, 1, rnd(atk * BOSS_ATK_FACTOR), hp * BOSS_HP_FACTOR, [boss]]
        else:
            # Chapter 1 teaches the fight: small waves a new hero can clear as they come.
            lo, hi, most = (2, 3, 8) if c == 1 else (4, 7, 12)
            row = [st, kind, lo, hi, most, 3, goal_count(st), atk, hp, normal]
        row += ["%d-%d" % (c, s), str(c)]
        level_rows.append(row)

        top = drop_top(c)
        drops = list(range(max(1, top - 2), top + 1))
        gold, exp, stone = gold_per_kill(st), exp_per_kill(st), stones_per_kill(st)
        wp = ap = WEAPON_DROP_PERCENT
        if kind == "Boss":
            gold, exp, stone = gold * 10, exp * 10, stone * 10
            wp = ap = BOSS_DROP_PERCENT
        if kind == "Pass":   # a bonus hunting ground: richer kills, no first clear
            gold, exp, stone = gold * 2, exp * 2, stone * 2
        cur, cnt = first_clear(st)
        reward_rows.append([st, exp, gold, stone, stone, wp, drops, ap, drops, cur, cnt])

    write("DbStages", "StageLevel", ["Id", "StageType", "MinSpawnCount", "MaxSpawnCount", "MaxMonsterCount",
                                     "SpawnCoolTime", "GoalCount", "MonsterAttack", "MonsterHp", "Monsters",
                                     "Name", "Background"], level_rows)
    write("DbStages", "StageReward", ["Id", "Exp", "Gold", "WeaponGrowthStone", "AccessoryGrowthStone",
                                      "WeaponProbability", "Weapons", "AccessoryProbability", "Accessories",
                                      "FirstClearReward", "FirstClearRewardCounts"], reward_rows)


def dungeons():
    header = ["Id", "StageType", "MinSpawnCount", "MaxSpawnCount", "MaxMonsterCount", "SpawnCoolTime",
              "GoalCount", "MonsterAttack", "MonsterHp", "Monsters", "NameId", "Background"]
    aw, sk = [], []
    aw_rew, sk_rew = [], []
    for n in range(1, DUNGEON_LEVELS + 1):
        st = min(STAGES, n * DUNGEON_STAGE_STEP)
        hp, atk = monster_hp(st), monster_atk(st)
        # The awakening dungeon: one guardian, beaten within the boss timer.
        aw.append([n, "Boss", 1, 2, 1, 3, 1, rnd(atk * BOSS_ATK_FACTOR), hp * BOSS_HP_FACTOR * 2,
                   [DUNGEON_MONSTERS["awakening"][(n - 1) // 15]],
                   text(16000 + n, T.DUNGEON_NAMES["awakening"][0].format(n),
                        T.DUNGEON_NAMES["awakening"][1].format(n)), "7"])
        # The skill dungeon: a horde that hits hard; survive and reach the goal.
        sk.append([n, "Normal", 5, 8, 16, 2, 40, rnd(atk * 1.6), rnd(hp * 1.5), DUNGEON_MONSTERS["skill"],
                   text(16100 + n, T.DUNGEON_NAMES["skill"][0].format(n),
                        T.DUNGEON_NAMES["skill"][1].format(n)), "19"])
        aw_rew.append([n, rnd(AWAKEN_STONES_BASE * AWAKEN_STONES_GROWTH ** (n - 1)), "Dia", 100 + 20 * n])
        sk_rew.append([n, rnd(SKILL_STONES_BASE * SKILL_STONES_GROWTH ** (n - 1)), "Dia", 100 + 20 * n])
    write("DbDungeons", "AwakeningDungeonLevel", header, aw)
    write("DbDungeons", "AwakeningDungeonReward", ["Id", "AwakeningStone", "FirstClearReward",
                                                   "FirstClearRewardCounts"], aw_rew)
    write("DbDungeons", "SkillGrowthDungeonLevel", header, sk)
    write("DbDungeons", "SkillGrowthDungeonReward", ["Id", "SkillGrowthStone", "FirstClearReward",
                                                     "FirstClearRewardCounts"], sk_rew)


# ---------------------------------------------------------------- equipment

def grade_bonus(base, fg):
    return rnd(base * ITEM_GROWTH ** fg)


def weapons():
    rows, awaken = [], []
    for i, (ko, en) in enumerate(T.WEAPONS):
        wid, fg, grade = i + 1, i, i // 5
        own = grade_bonus(WEAPON_OWN_ATTACK, fg)
        equip = rnd(own * EQUIP_FACTOR)
        own_hp = max(1, rnd(own * 0.3))
        rows.append([wid, text(10000 + wid, ko, en), GRADES[grade], FULL_GRADES[fg],
                     equip, max(1, rnd(equip * GROWTH_SHARE)), own, max(1, rnd(own * GROWTH_SHARE)),
                     own_hp, max(1, rnd(own_hp * GROWTH_SHARE)), "Weapon%02d" % wid, wid, wid])
        options = [("Attack", rnd(own * 0.5)), ("CriticalProbability", 20 + 10 * grade),
                   ("MoveSpeedRate", 1 + grade // 3), ("Attack", own), ("AttackSpeedRate", 1 + grade // 2),
                   ("CriticalDamageRate", 5 + 3 * wid), ("Attack", own * 2)]
        awaken.append([wid] + [x for o in options for x in o] + ITEM_CAPS)
    write("DbEquipments", "Weapon", ["Id", "NameId", "Grade", "FullGrade", "EquipAttack", "EquipGrowthAttack",
                                     "OwnAttack", "OwnGrowthAttack", "OwnHp", "OwnGrowthHp", "Resource",
                                     "Awakening", "AwakeningMaterial"], rows)
    write("DbEquipments", "WeaponAwakening", awakening_header(7, False), awaken)


def accessories():
    rows, awaken = [], []
    for i, (ko, en) in enumerate(T.ACCESSORIES):
        aid, fg, grade = i + 1, i, i // 5
        own_hp = grade_bonus(ACCESSORY_OWN_HP, fg)
        equip = rnd(own_hp * EQUIP_FACTOR)
        own_atk = max(1, rnd(own_hp * 0.4))
        rows.append([aid, text(11000 + aid, ko, en), GRADES[grade], FULL_GRADES[fg],
                     equip, max(1, rnd(equip * GROWTH_SHARE)), own_atk, max(1, rnd(own_atk * GROWTH_SHARE)),
                     own_hp, max(1, rnd(own_hp * GROWTH_SHARE)), "Accessory%02d" % aid, aid, aid])
        options = [("Hp", rnd(own_hp * 0.5)), ("HpRecovery", rnd(8 * 1.35 ** fg)),
                   ("CriticalDamageRate", 5 + 3 * aid), ("Hp", own_hp), ("HpRecoveryRate", 5 + 4 * grade),
                   ("CriticalProbability", 20 + 10 * grade), ("Attack", own_atk * 2)]
        awaken.append([aid] + [x for o in options for x in o] + ITEM_CAPS)
    write("DbEquipments", "Accessory", ["Id", "NameId", "Grade", "FullGrade", "EquipHp", "EquipGrowthHp",
                                        "OwnAttack", "OwnGrowthAttack", "OwnHp", "OwnGrowthHp", "Resource",
                                        "Awakening", "AwakeningMaterial"], rows)
    write("DbEquipments", "AccessoryAwakening", awakening_header(7, False), awaken)


def awakening_header(levels, skill):
    h = ["Id"]
    for n in range(1, levels + 1):
        h.append("Option%d" % n)
        if skill and n >= 3:
            h.append("Upgrade%d" % n)
        h.append("Value%d" % n)
    return h + ["Level%d" % n for n in range(levels + 1)]


def skill_rows():
    rows, awaken = [], []
    step = {}
    for i, sk in enumerate(SKILLS):
        sid = i + 1
        g = GRADES.index(sk["grade"])
        step[g] = step.get(g, 0) + 1
        fg = g * 5 + step[g] - 1
        own = grade_bonus(3, fg)
        own_hp = grade_bonus(3, fg)
        name = text(12000 + sid, *sk["name"])
        desc = text(12100 + sid, *sk["desc"])
        rows.append([sid, name, sk["grade"], FULL_GRADES[fg], sk["sound"], sk["count"], sk["cool"],
                     sk["hit"], sk["move"], sk["anim"], sk["effect"],
                     own, max(1, rnd(own * 0.1)), own_hp, max(1, rnd(own_hp * 0.1)),
                     "Skill%02d" % sid, desc, sk["values"],
                     sid - 1 if sid > 1 else -1, sid + 1 if sid < len(SKILLS) else -1,
                     sid, 101 + g, sk["target"], sk["todo"]])
        ups = sk["upgrades"]
        if len({u for u, _ in ups}) != 3:
            raise SystemExit("skill %d repeats an upgrade" % sid)
        awaken.append([sid, "Attack", rnd(own * 0.5), "CriticalDamageRate", 10 + 5 * g,
                       "SkillSpecific", ups[0][0], ups[0][1],
                       "SkillSpecific", ups[1][0], ups[1][1],
                       "SkillSpecific", ups[2][0], ups[2][1]] + SKILL_CAPS)
    write("DbEquipments", "Skill", ["Id", "NameId", "Grade", "FullGrade", "Sound", "ToDoCount", "CoolTime",
                                    "UseHit", "CanMove", "Animation", "EffectTemplate", "OwnAttack",
                                    "OwnGrowthAttack", "OwnHp", "OwnGrowthHp", "Resource", "DescriptionId",
                                    "DescriptionValue", "PrevSkill", "NextSkill", "Awakening",
                                    "AwakeningMaterial", "SkillTarget", "ToDo"], rows)
    write("DbEquipments", "SkillAwakening", awakening_header(5, True), awaken)


def materials():
    header = ["Id"] + ["EquipmentCount%d" % n for n in range(1, 8)] + ["StoneCount%d" % n for n in range(1, 8)]
    rows = []
    for fg in range(35):   # weapons and accessories: one row per full grade, key = full grade + 1
        grade = GRADES[fg // 5]
        stones = [rnd(AWAKEN_STONE_BASE * AWAKEN_STONE_GRADE ** fg * n ** 1.6) for n in range(1, 8)]
        rows.append([fg + 1] + AWAKEN_COPIES[grade] + stones)
    for g, grade in enumerate(GRADES):   # skills: one row per grade, key 101..107; levels 6, 7 unused
        fg = g * 5 + 2
        stones = [rnd(AWAKEN_STONE_BASE * AWAKEN_STONE_GRADE ** fg * n ** 1.6) for n in range(1, 6)]
        rows.append([101 + g] + SKILL_AWAKEN_COPIES[grade] + [0, 0] + stones + [0, 0])
    write("DbEquipments", "AwakeningMaterial", header, rows)

    # One row past the highest cap so a screen asking the next price at the cap finds a row.
    rows = []
    for lv in range(1, MAX_GROWTH + 2):
        rows.append([lv] + [rnd(GROWTH_COST_BASE * GROWTH_COST_GRADE ** fg * lv ** GROWTH_POWER)
                            for fg in range(35)])
    write("DbEquipments", "GrowthMaterial", ["Id"] + FULL_GRADES, rows)


# ---------------------------------------------------------------- quests

QUESTS = [
    # cycle, todo, goal, reward, count, (ko, en)
    ("Daily", "PlayTime", 1800, "Dia", 50, ("30분 동안 플레이하기", "Play for 30 minutes")),
    ("Daily", "MonsterKillCount", 300, "Dia", 50, ("몬스터 300마리 처치", "Defeat 300 monsters")),
    ("Daily", "SkillUse", 50, "SkillGrowthStone", 500, ("스킬 50회 사용", "Use skills 50 times")),
    ("Daily", "WeaponSummon", 10, "Dia", 50, ("무기 10회 소환", "Summon 10 weapons")),
    ("Daily", "AccessorySummon", 10, "Dia", 50, ("장신구 10회 소환", "Summon 10 accessories")),
    ("Daily", "SkillSummon", 10, "Dia", 50, ("스킬 10회 소환", "Summon 10 skills")),
    ("Daily", "AdWatch", 3, "Dia", 100, ("광고 3회 시청", "Watch 3 ads")),
    ("Daily", "DungeonClear", 2, "AwakeningStone", 200, ("던전 2회 클리어", "Clear dungeons 2 times")),
    ("Daily", "WeaponGrowth", 5, "WeaponGrowthStone", 1000, ("무기 5회 성장", "Grow weapons 5 times")),
    ("Daily", "AccessoryGrowth", 5, "AccessoryGrowthStone", 1000, ("장신구 5회 성장", "Grow accessories 5 times")),
    ("Daily", "DailyQuestClear", 8, "Dia", 200, ("일일 퀘스트 8개 완료", "Complete 8 daily quests")),
    ("Weekly", "PlayTime", 18000, "Dia", 300, ("5시간 동안 플레이하기", "Play for 5 hours")),
    ("Weekly", "MonsterKillCount", 5000, "Dia", 300, ("몬스터 5,000마리 처치", "Defeat 5,000 monsters")),
    ("Weekly", "MaxStageClear", 20, "Dia", 300, ("스테이지 20회 클리어", "Clear stages 20 times")),
    ("Weekly", "DungeonClear", 15, "AwakeningStone", 1500, ("던전 15회 클리어", "Clear dungeons 15 times")),
    ("Weekly", "WeaponMerge", 10, "WeaponGrowthStone", 5000, ("무기 10회 합성", "Merge weapons 10 times")),
    ("Weekly", "AccessoryMerge", 10, "AccessoryGrowthStone", 5000, ("장신구 10회 합성", "Merge accessories 10 times")),
    ("Weekly", "SkillGrowth", 20, "SkillGrowthStone", 3000, ("스킬 20회 성장", "Grow skills 20 times")),
    ("Weekly", "WeeklyQuestClear", 6, "Dia", 1000, ("주간 퀘스트 6개 완료", "Complete 6 weekly quests")),
    ("Repeat", "MonsterKillCount", 500, "Dia", 10, ("몬스터 500마리 처치", "Defeat 500 monsters")),
    ("Repeat", "MaxStageClear", 5, "Dia", 30, ("스테이지 5회 클리어", "Clear stages 5 times")),
    ("Repeat", "PlayTime", 600, "Dia", 10, ("10분 동안 플레이하기", "Play for 10 minutes")),
    ("Repeat", "SkillUse", 100, "SkillGrowthStone", 300, ("스킬 100회 사용", "Use skills 100 times")),
    ("Repeat", "WeaponSummon", 50, "WeaponGrowthStone", 1000, ("무기 50회 소환", "Summon 50 weapons")),
    ("Repeat", "AccessorySummon", 50, "AccessoryGrowthStone", 1000, ("장신구 50회 소환", "Summon 50 accessories")),
    ("Repeat", "SkillSummon", 50, "SkillGrowthStone", 1000, ("스킬 50회 소환", "Summon 50 skills")),
    ("Repeat", "WeaponMerge", 20, "AwakeningStone", 100, ("무기 20회 합성", "Merge weapons 20 times")),
    ("Repeat", "AccessoryMerge", 20, "AwakeningStone", 100, ("장신구 20회 합성", "Merge accessories 20 times")),
    ("Repeat", "CharacterDeath", 5, "AwakeningStone", 50, ("5회 쓰러지기", "Fall in battle 5 times")),
    ("Repeat", "DungeonClear", 10, "Dia", 100, ("던전 10회 클리어", "Clear dungeons 10 times")),
    ("Repeat", "AdWatch", 5, "Dia", 50, ("광고 5회 시청", "Watch 5 ads")),
]


def quests():
    rows = []
    for qid, (cycle, todo, goal, reward, count, (ko, en)) in enumerate(QUESTS):
        rows.append([qid, cycle, text(14000 + qid, ko, en), goal, reward, count, todo])
    write("DbRecords", "Quest", ["Id", "Cycle", "NameId", "Goal", "Reward", "RewardCount", "ToDo"], rows)


# ---------------------------------------------------------------- daily check-in

def stage_after(hours):
    """The stage first reached after `hours` of play, between the measured points by log-hours."""
    for (h0, s0), (h1, s1) in zip(ATTEND_PACE, ATTEND_PACE[1:]):
        if hours <= h1:
            if h0 == 0:
                return rnd(s0 + (s1 - s0) * hours / h1)
            return rnd(s0 + (s1 - s0) * math.log(hours / h0) / math.log(h1 / h0))
    return ATTEND_PACE[-1][1]


def day_kill_earnings(day):
    """Gold and growth stones a day of play earns from kills, at the stage reached when `day` begins."""
    stage = min(STAGES, stage_after(ATTEND_PLAY_HOURS * (day - 1)))
    kills = ATTEND_KILLS_PER_HOUR * ATTEND_PLAY_HOURS
    return stage, gold_per_kill(stage) * kills, stones_per_kill(stage) * kills


def attendance_reward(day):
    week, weekday = (day - 1) // 7, (day - 1) % 7
    if weekday == 6:
        return ATTEND_WEEK_END[week][0], ATTEND_WEEK_END[week][1], True
    currency, amount = ATTEND_WEEKDAYS[weekday]
    if isinstance(amount, tuple):
        return currency, amount[0] + amount[1] * week, False
    _, gold, stones = day_kill_earnings(day)
    earned = gold if currency == "Gold" else stones
    # Two significant figures: a calendar reads better in round numbers.
    count = float("%.2g" % (amount * earned))
    return currency, max(1, int(count)), False


def attendance():
    rows = [[day, *attendance_reward(day)] for day in range(1, ATTEND_DAYS + 1)]
    write("DbRecords", "Attendance", ["Id", "Reward", "RewardCount", "Highlight"], rows)


# ---------------------------------------------------------------- summons and shops

def summons():
    rows = [[GRADES[g] + "1", p] for g, p in enumerate(SUMMON_GRADE)]
    write("DbSummons", "SummonGradeProbability", ["Id", "Probability"], rows)
    write("DbSummons", "SummonNumberProbability", ["Id", "Probability"], [[k, p] for k, p in enumerate(SUMMON_STEP)])
    write("DbSummons", "SummonSkillProbability", ["Id", "Probability"],
          [[GRADES[g], p] for g, p in enumerate(SUMMON_SKILL)])
    write("DbSummons", "SummonProduct", ["Id", "Counts", "Cost"],
          [["WeaponSummon1", 10, 500], ["WeaponSummon2", 30, 1400],
           ["AccessorySummon1", 10, 500], ["AccessorySummon2", 30, 1400],
           ["SkillSummon1", 10, 500], ["SkillSummon2", 30, 1400]])


# In-app rows 1..8 (row 6 is the ad skip), in-game rows from 101: one key space for purchase counts.
IN_APP = [
    # id, picture, renewal, limit, rewards, (ko, en)
    (1, "Shop_DiaHandful", "Infinite", 0, ["Dia:500"], ("다이아 한 줌", "Handful of Dia")),
    (2, "Shop_DiaPouch", "Infinite", 0, ["Dia:2800"], ("다이아 주머니", "Pouch of Dia")),
    (3, "Shop_DiaChest", "Infinite", 0, ["Dia:6500"], ("다이아 상자", "Chest of Dia")),
    (4, "Shop_DiaVault", "Infinite", 0, ["Dia:14000"], ("다이아 금고", "Vault of Dia")),
    (5, "Shop_Starter", "OnlyOnce", 1, ["Dia:3000", "AwakeningStone:2000", "WeaponGrowthStone:20000",
                                         "AccessoryGrowthStone:20000"], ("초보 모험가 패키지", "Starter Pack")),
    (6, "Shop_AdSkip", "OnlyOnce", 1, ["AdSkip:1", "Dia:1000"], ("광고 제거", "Ad Skip")),
    (7, "Shop_DailyDia", "Daily", 1, ["Dia:300"], ("오늘의 다이아", "Daily Dia")),
    (8, "Shop_GrowthPack", "Infinite", 0, ["WeaponGrowthStone:50000", "AccessoryGrowthStone:50000",
                                           "SkillGrowthStone:20000"], ("성장 패키지", "Growth Pack")),
]
IN_GAME = [
    # id, picture, renewal, limit, price type, price, rewards, (ko, en)
    (101, "Shop_AdDia", "Daily", 5, "Ad", 0, ["Dia:50"], ("무료 다이아", "Free Dia")),
    (102, "Shop_AdTicket", "Daily", 2, "Ad", 0, ["AwakeningDungeonTicket:1", "SkillGrowthDungeonTicket:1"],
     ("무료 던전 입장권", "Free Dungeon Tickets")),
    (103, "Shop_AdStones", "Daily", 3, "Ad", 0, ["WeaponGrowthStone:1000", "AccessoryGrowthStone:1000"],
     ("무료 강화석", "Free Growth Stones")),
    (104, "Shop_WeaponStoneBox", "Infinite", 0, "Dia", 300, ["WeaponGrowthStone:5000"],
     ("무기 강화석 상자", "Weapon Stone Box")),
    (105, "Shop_AccessoryStoneBox", "Infinite", 0, "Dia", 300, ["AccessoryGrowthStone:5000"],
     ("장신구 강화석 상자", "Accessory Stone Box")),
    (106, "Shop_SkillStoneBox", "Daily", 3, "Dia", 300, ["SkillGrowthStone:3000"],
     ("스킬 강화석 상자", "Skill Stone Box")),
    (107, "Shop_AwakeningStoneBox", "Daily", 3, "Dia", 500, ["AwakeningStone:500"],
     ("각성석 상자", "Awakening Stone Box")),
    (108, "Shop_AwakeningTicket", "Daily", 3, "Dia", 200, ["AwakeningDungeonTicket:1"],
     ("각성석 던전 입장권", "Awakening Dungeon Ticket")),
    (109, "Shop_SkillTicket", "Daily", 3, "Dia", 200, ["SkillGrowthDungeonTicket:1"],
     ("스킬 강화석 던전 입장권", "Skill Stone Dungeon Ticket")),
    (110, "Shop_RookieBundle", "OnlyOnce", 1, "Gold", 1000, ["Dia:300", "WeaponGrowthStone:1000",
                                                               "AccessoryGrowthStone:1000"],
     ("신입 모험가 꾸러미 (골드)", "Rookie Bundle (Gold)")),
    (111, "Shop_GoldWeaponStone", "Daily", 10, "Gold", 20000, ["WeaponGrowthStone:300"],
     ("무기 강화석 (골드)", "Weapon Stones (Gold)")),
    (112, "Shop_GoldAccessoryStone", "Daily", 10, "Gold", 20000, ["AccessoryGrowthStone:300"],
     ("장신구 강화석 (골드)", "Accessory Stones (Gold)")),
]


def shops():
    items, app, game = [], [], []
    for sid, pic, renew, limit, rewards, names in IN_APP:
        items.append([len(items) + 1, rewards])
        app.append([sid, text(15000 + sid, *names), pic, len(items), renew, limit, str(sid)])
    for sid, pic, renew, limit, ptype, price, rewards, names in IN_GAME:
        items.append([len(items) + 1, rewards])
        game.append([sid, text(15000 + sid, *names), pic, len(items), renew, limit, ptype, price])
    write("DbShops", "InAppShop", ["Id", "NameId", "Resource", "ItemId", "RenewalInterval", "BuyLimit",
                                   "ProductId"], app)
    write("DbShops", "InGameShop", ["Id", "NameId", "Resource", "ItemId", "RenewalInterval", "BuyLimit",
                                    "PriceType", "Price"], game)
    write("DbShops", "ShopItem", ["Id", "Rewards"], items)


# ---------------------------------------------------------------- languages and pictures

def kept_texts(sheet):
    """The rows of a language sheet whose Ids this generator does not write: the screens' own texts,
    added to the sheet by hand. Rewriting the sheet must not lose them."""
    path = os.path.join(SOURCE, "DbStrings", sheet + ".csv")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    kept = {}
    for r in rows:
        try:
            key = int(r["Id"])
        except (KeyError, TypeError, ValueError):
            raise SystemExit("%s: a row without a whole-number Id: %r" % (path, r))
        if key not in KO:
            kept[key] = r["Value"]
    return kept


def languages():
    for key in sorted(KO):
        if not KO[key] or not EN[key]:
            raise SystemExit("text %d is empty" % key)
    for sheet, mine in (("Korean", KO), ("English", EN)):
        texts = kept_texts(sheet)
        texts.update(mine)
        write("DbStrings", sheet, ["Id", "Value"], [[k, texts[k]] for k in sorted(texts)])


def pictures():
    lines = ["# Pictures and templates the tables name", "",
             "Written by tools/balance/generate.py: the names the table rows use, plus the fixed-scheme names",
             "the screens build from enumeration members (grade frames, stat icons).", ""]
    lines += ["## Grade frames", "", ", ".join(GRADES + ["none"]), ""]
    lines += ["## Weapons", "", ", ".join("Weapon%02d" % i for i in range(1, 36)), ""]
    lines += ["## Accessories", "", ", ".join("Accessory%02d" % i for i in range(1, 36)), ""]
    lines += ["## Skills", "", ", ".join("Skill%02d" % i for i in range(1, len(SKILLS) + 1)), ""]
    lines += ["## Currencies", "", ", ".join(m for m, _, _ in T.CURRENCIES if m != "ShowInUI"), ""]
    lines += ["## Stats", "", ", ".join("Stat_" + s[0] for s in T.STATS), ""]
    lines += ["## Shop items", ""]
    for sid, pic, *_rest in IN_APP:
        lines.append("- %s (in-app %d: %s)" % (pic, sid, _rest[-1][1]))
    for sid, pic, *_rest in IN_GAME:
        lines.append("- %s (in-game %d: %s)" % (pic, sid, _rest[-1][1]))
    lines += ["", "## Backgrounds", "",
              "Backgrounds/Chapter1 ... Backgrounds/Chapter20, Backgrounds/Login.", ""]
    for c, ((ko, en), _) in enumerate(T.CHAPTERS, start=1):
        lines.append("- Chapter%d: %s (%s)" % (c, en, ko))
    lines += ["", "The awakening dungeon uses Chapter7, the skill growth dungeon Chapter19.", ""]
    lines += ["## Monsters (Characters/<name>)", ""]
    for c, ((_, en), kinds) in enumerate(T.CHAPTERS, start=1):
        lines.append("- Chapter %d, %s: %s; boss %s" % (
            c, en, ", ".join("Monster_" + k for k in kinds[:3]), "Monster_" + kinds[3]))
    lines.append("- Awakening dungeon guardians: " + ", ".join("Monster_" + k for k in T.AWAKENING_DUNGEON_MONSTERS))
    lines.append("- Skill dungeon horde: " + ", ".join("Monster_" + k for k in T.SKILL_DUNGEON_MONSTERS))
    lines += ["", "## Skill effect templates (Particles/<name>)", "",
              "Each template carries the effect component of the same name.", ""]
    effects = {}
    for i, sk in enumerate(SKILLS, start=1):
        effects.setdefault(sk["effect"], []).append(i)
    for name in sorted(effects):
        lines.append("- %s: skills %s" % (name, ", ".join(str(i) for i in effects[name])))
    lines += ["", "## Player animations for skills", ""]
    anims = {}
    for i, sk in enumerate(SKILLS, start=1):
        anims.setdefault(sk["anim"], []).append(i)
    for name in sorted(anims):
        lines.append("- %s: skills %s" % (name, ", ".join(str(i) for i in anims[name])))
    lines.append("")
    with open(os.path.join(ROOT, "assets", "Excels", "PICTURES.md"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))


def main():
    definitions()
    character()
    monsters()
    stages()
    dungeons()
    weapons()
    accessories()
    skill_rows()
    materials()
    quests()
    attendance()
    summons()
    shops()
    languages()
    pictures()
    print("wrote sources under", os.path.relpath(SOURCE, ROOT), "with", len(KO), "texts")


if __name__ == "__main__":
    main()
