#!/usr/bin/env python3
"""Checks the table sources the way the table tool does, plus the balance limits.

    python3 tools/balance/check.py        exit code 1 and one line per fault when something is wrong
"""

import csv
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOURCE = os.path.join(ROOT, "assets", "Excels", "Source")

GRADES = ["Normal", "Magic", "Rare", "Unique", "Heroic", "Legendary", "Mythic"]
ENUMS = {
    "StageType": ["Normal", "Boss", "Pass"],
    "StatType": ["Attack", "Hp", "CriticalProbability", "CriticalDamageRate", "HpRecovery", "ExpBonusRate",
                 "GoldBonusRate", "MoveSpeedRate", "AttackSpeedRate", "GrowthStoneRate",
                 "WeaponGrowthDungeonRate", "SkillGrowthDungeonRate", "AccessoryGrowthDungeonRate",
                 "GoldDungeonRate", "ExpDungeonRate", "AwakeningDungeonRate", "BossAttackRate", "HpRecoveryRate",
                 "DarkSkillDamageRate", "LightSkillDamageRate", "ElementSkillDamageRate", "SoulSkillDamageRate",
                 "SkillCoolTime", "SkillSpecific", "SkillDamageRate", "None"],
    "SummonFullType": ["WeaponSummon1", "WeaponSummon2", "AccessorySummon1", "AccessorySummon2",
                       "SkillSummon1", "SkillSummon2"],
    "QuestCycleType": ["Daily", "Weekly", "Repeat"],
    "CurrencyType": ["Dia", "Gold", "WeaponGrowthStone", "AwakeningStone", "AccessoryGrowthStone",
                     "SkillGrowthStone", "LevelPoint", "SkillGrowthDungeonTicket", "AwakeningDungeonTicket",
                     "ShowInUI", "AdSkip", "Ad"],
    "QuestType": ["MaxStageClear", "MonsterKillCount", "PlayTime", "PlayDay", "DungeonClear", "WeaponGrowth",
                  "AccessoryGrowth", "SkillGrowth", "WeaponMerge", "AccessoryMerge", "WeaponSummon",
                  "AccessorySummon", "SkillSummon", "CharacterDeath", "SkillUse", "AdWatch", "DailyQuestClear",
                  "WeeklyQuestClear"],
    "CostType": ["LevelPointResetDia"],
    "GradeType": GRADES,
    "FullGradeType": [g + str(s) for g in GRADES for s in range(1, 6)],
    "RenewalType": ["Infinite", "OnlyOnce", "Daily"],
    "TargetType": ["Range", "Number", "Straight", "Self"],
    "SkillType": ["Attack", "Move", "DotAttack", "Stun", "Heal", "Push", "Gather", "AttackBuff", "TargetAttack"],
    "SkillUpgradeType": ["Heal", "ResetCoolTime", "AddTime", "AddAttackRate", "AddNumber", "Poison", "Electric",
                         "Chill", "Airborne", "Panic", "Blind", "ReduceCoolTime", "NextAddAttackRate17",
                         "NextIsCritical", "NextAddAttackRate", "AddAttackToChill", "AddAttackToPoison",
                         "AddAttackToElectric", "AddAttackToBlind", "AddAttackToAirborne", "AddAttackToPanic"],
    "PlayType": ["TotalSkillCoolTime"],
    "PowerType": ["GoldAttack", "GoldHp", "GoldCriticalProbability", "GoldCriticalDamageRate", "LevelUpAttack",
                  "LevelUpHp", "LevelUpCriticalProbability", "LevelUpCriticalDamageRate", "LevelUpSkillDamageRate",
                  "NormalGrowth", "MagicGrowth", "RareGrowth", "UniqueGrowth", "HeroicGrowth", "LegendaryGrowth",
                  "MythicGrowth", "NormalAwakening", "MagicAwakening", "RareAwakening", "UniqueAwakening",
                  "HeroicAwakening", "LegendaryAwakening", "MythicAwakening", "None"],
    "EffectSound": ["Skill1", "Skill2", "Skill3", "Skill6", "Skill7", "Skill9", "Attack", "Attacked", "Reward",
                    "None"],
}

I, L, F, B, S = "int", "long", "float", "bool", "text"
LI, LS = "list:int", "list:text"


def e(name):
    return "enum:" + name


LEVEL = [("Id", I), ("Value", L), ("Spend", e("CurrencyType")), ("SpendCount", L)]
DUNGEON = [("Id", I), ("StageType", e("StageType")), ("MinSpawnCount", I), ("MaxSpawnCount", I),
           ("MaxMonsterCount", I), ("SpawnCoolTime", I), ("GoalCount", I), ("MonsterAttack", L),
           ("MonsterHp", L), ("Monsters", LI), ("NameId", I), ("Background", S)]
AWAKEN = [("Id", I)] + [c for n in range(1, 8) for c in (("Option%d" % n, e("StatType")), ("Value%d" % n, I))] \
    + [("Level%d" % n, I) for n in range(8)]
SKILL_AWAKEN = [("Id", I), ("Option1", e("StatType")), ("Value1", I), ("Option2", e("StatType")), ("Value2", I)] \
    + [c for n in range(3, 6) for c in (("Option%d" % n, e("StatType")), ("Upgrade%d" % n, e("SkillUpgradeType")),
                                        ("Value%d" % n, I))] + [("Level%d" % n, I) for n in range(6)]
ITEM = [("Id", I), ("NameId", I), ("Grade", e("GradeType")), ("FullGrade", e("FullGradeType"))]
ITEM_TAIL = [("OwnAttack", I), ("OwnGrowthAttack", I), ("OwnHp", I), ("OwnGrowthHp", I), ("Resource", S),
             ("Awakening", I), ("AwakeningMaterial", I)]

SCHEMA = {
    "DbCharacters/AttackLevel": LEVEL, "DbCharacters/HpLevel": LEVEL, "DbCharacters/HpRecoveryLevel": LEVEL,
    "DbCharacters/CriticalDamageRateLevel": LEVEL, "DbCharacters/CriticalProbabilityLevel": LEVEL,
    "DbCharacters/LevelPoint": [("Id", e("StatType")), ("Stat", e("StatType")), ("Value", I), ("MaxLevel", I),
                                ("NameId", I)],
    "DbCharacters/CharacterLevel": [("Id", I), ("NeedExp", L), ("Reward", e("CurrencyType")), ("RewardCount", I)],
    "DbDefinitions/Currency": [("Id", e("CurrencyType")), ("NameId", I), ("Resource", S)],
    "DbDefinitions/Stat": [("Id", e("StatType")), ("NameId", I), ("GoldNameId", I), ("GoldMaxLevel", I)],
    "DbDefinitions/Cost": [("Id", e("CostType")), ("Cost", I)],
    "DbDefinitions/Play": [("Id", e("PlayType")), ("Value", F)],
    "DbDefinitions/Power": [("Id", e("PowerType")), ("Value", I)],
    "DbDefinitions/SkillUpgrade": [("Id", e("SkillUpgradeType")), ("NameId", I)],
    "DbDefinitions/Grade": [("Id", e("GradeType")), ("NameId", I)],
    "DbDungeons/AwakeningDungeonLevel": DUNGEON, "DbDungeons/SkillGrowthDungeonLevel": DUNGEON,
    "DbDungeons/AwakeningDungeonReward": [("Id", I), ("AwakeningStone", L), ("FirstClearReward", e("CurrencyType")),
                                          ("FirstClearRewardCounts", I)],
    "DbDungeons/SkillGrowthDungeonReward": [("Id", I), ("SkillGrowthStone", I),
                                            ("FirstClearReward", e("CurrencyType")), ("FirstClearRewardCounts", I)],
    "DbEquipments/Weapon": ITEM + [("EquipAttack", I), ("EquipGrowthAttack", I)] + ITEM_TAIL,
    "DbEquipments/Accessory": ITEM + [("EquipHp", I), ("EquipGrowthHp", I)] + ITEM_TAIL,
    "DbEquipments/WeaponAwakening": AWAKEN, "DbEquipments/AccessoryAwakening": AWAKEN,
    "DbEquipments/SkillAwakening": SKILL_AWAKEN,
    "DbEquipments/AwakeningMaterial": [("Id", I)] + [("EquipmentCount%d" % n, I) for n in range(1, 8)]
    + [("StoneCount%d" % n, I) for n in range(1, 8)],
    "DbEquipments/GrowthMaterial": [("Id", I)] + [(g, L) for g in ENUMS["FullGradeType"]],
    "DbEquipments/Skill": ITEM + [("Sound", e("EffectSound")), ("ToDoCount", I), ("CoolTime", I), ("UseHit", B),
                                  ("CanMove", B), ("Animation", S), ("EffectTemplate", S), ("OwnAttack", I),
                                  ("OwnGrowthAttack", I), ("OwnHp", I), ("OwnGrowthHp", I), ("Resource", S),
                                  ("DescriptionId", I), ("DescriptionValue", LI), ("PrevSkill", I),
                                  ("NextSkill", I), ("Awakening", I), ("AwakeningMaterial", I),
                                  ("SkillTarget", S), ("ToDo", LS)],
    "DbRecords/Quest": [("Id", I), ("Cycle", e("QuestCycleType")), ("NameId", I), ("Goal", I),
                        ("Reward", e("CurrencyType")), ("RewardCount", I), ("ToDo", e("QuestType"))],
    "DbRecords/Attendance": [("Id", I), ("Reward", e("CurrencyType")), ("RewardCount", L), ("Highlight", B)],
    "DbShops/InAppShop": [("Id", I), ("NameId", I), ("Resource", S), ("ItemId", I),
                          ("RenewalInterval", e("RenewalType")), ("BuyLimit", I), ("ProductId", S)],
    "DbShops/InGameShop": [("Id", I), ("NameId", I), ("Resource", S), ("ItemId", I),
                           ("RenewalInterval", e("RenewalType")), ("BuyLimit", I), ("PriceType", e("CurrencyType")),
                           ("Price", I)],
    "DbShops/ShopItem": [("Id", I), ("Rewards", LS)],
    "DbStages/Monster": [("Id", I), ("AttackMultiplier", F), ("AttackCounts", I), ("MainAttackMultiplier", F),
                         ("MainAttackDelay", I), ("AttackRange", F), ("Resource", S)],
    "DbStages/StageBase": [("Id", e("StageType")), ("TimeLimit", I), ("IsCenterSpawn", B)],
    "DbStages/StageLevel": [("Id", I), ("StageType", e("StageType")), ("MinSpawnCount", I), ("MaxSpawnCount", I),
                            ("MaxMonsterCount", I), ("SpawnCoolTime", I), ("GoalCount", I), ("MonsterAttack", L),
                            ("MonsterHp", L), ("Monsters", LI), ("Name", S), ("Background", S)],
    "DbStages/StageReward": [("Id", I), ("Exp", L), ("Gold", L), ("WeaponGrowthStone", I),
                             ("AccessoryGrowthStone", I), ("WeaponProbability", I), ("Weapons", LI),
                             ("AccessoryProbability", I), ("Accessories", LI),
                             ("FirstClearReward", e("CurrencyType")), ("FirstClearRewardCounts", I)],
    "DbStrings/Korean": [("Id", I), ("Value", S)], "DbStrings/English": [("Id", I), ("Value", S)],
    "DbSummons/SummonGradeProbability": [("Id", e("FullGradeType")), ("Probability", I)],
    "DbSummons/SummonNumberProbability": [("Id", I), ("Probability", I)],
    "DbSummons/SummonSkillProbability": [("Id", e("GradeType")), ("Probability", I)],
    "DbSummons/SummonProduct": [("Id", e("SummonFullType")), ("Counts", I), ("Cost", I)],
}

SCREEN_TEXTS = [2, 14, 111, 138, 144, 201, 205, 401, 411, 503, 517, 518, 1001, 1002, 1003, 1004, 1204, 1205, 1601]
INT32 = (-2**31, 2**31 - 1)
INT64 = (-2**63, 2**63 - 1)
FAULTS = []


def fault(msg):
    FAULTS.append(msg)


def parse(value, kind, where):
    if kind.startswith("list:"):
        if value == "":
            return []
        return [parse(v, kind[5:], where) for v in value.split("|")]
    if kind in (I, L):
        if not re.fullmatch(r"-?[0-9]+", value):
            fault("%s: %r is not an integer" % (where, value))
            return 0
        v = int(value)
        lo, hi = INT32 if kind == I else INT64
        if not lo <= v <= hi:
            fault("%s: %d does not fit %s" % (where, v, kind))
        return v
    if kind == F:
        if not re.fullmatch(r"-?[0-9]+(\.[0-9]+)?", value):
            fault("%s: %r is not a float" % (where, value))
            return 0.0
        return float(value)
    if kind == B:
        if value not in ("true", "false"):
            fault("%s: %r is not true/false" % (where, value))
        return value == "true"
    if kind.startswith("enum:"):
        if value not in ENUMS[kind[5:]]:
            fault("%s: %r is not a %s member" % (where, value, kind[5:]))
        return value
    return value


def load(sheet):
    path = os.path.join(SOURCE, sheet + ".csv")
    cols = SCHEMA[sheet]
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf") or b"\r" in raw:
        fault("%s: BOM or CR line endings" % sheet)
    reader = csv.reader(raw.decode("utf-8").split("\n"))
    rows = [r for r in reader if r and any(c != "" for c in r)]
    if rows[0] != [c for c, _ in cols]:
        fault("%s: header %s, expected %s" % (sheet, rows[0], [c for c, _ in cols]))
        return {}
    table = {}
    for n, r in enumerate(rows[1:], start=2):
        if len(r) != len(cols):
            fault("%s row %d: %d cells" % (sheet, n, len(r)))
            continue
        rec = {c: parse(v, k, "%s row %d %s" % (sheet, n, c)) for (c, k), v in zip(cols, r)}
        if rec["Id"] in table:
            fault("%s row %d: duplicate key %r" % (sheet, n, rec["Id"]))
        table[rec["Id"]] = rec
    return table


def main():
    missing = [s for s in SCHEMA if not os.path.exists(os.path.join(SOURCE, s + ".csv"))]
    for s in missing:
        fault("missing sheet " + s)
    if missing:
        return report()
    t = {s.split("/")[1]: load(s) for s in SCHEMA}
    ko, en = t["Korean"], t["English"]

    def need_text(key, where):
        for lang, table in (("Korean", ko), ("English", en)):
            if key not in table or table[key]["Value"] == "":
                fault("%s: text %d missing in %s" % (where, key, lang))

    for key in SCREEN_TEXTS:
        need_text(key, "screen")
    if set(ko) != set(en):
        fault("Korean and English keys differ: %s" % sorted(set(ko) ^ set(en))[:10])
    for k in ko:
        if k in en and re.findall(r"\{\d\}", ko[k]["Value"]) and \
                sorted(set(re.findall(r"\{\d\}", ko[k]["Value"]))) != sorted(set(re.findall(r"\{\d\}", en[k]["Value"]))):
            fault("text %d: placeholders differ between Korean and English" % k)

    for sheet, table in t.items():
        for rid, rec in table.items():
            for col in ("NameId", "DescriptionId", "GoldNameId"):
                if col in rec:
                    need_text(rec[col], "%s %s %s" % (sheet, rid, col))

    # Keys without gaps.
    stages = t["StageLevel"]
    if sorted(stages) != list(range(1, len(stages) + 1)):
        fault("StageLevel keys are not 1..N")
    if set(stages) != set(t["StageReward"]):
        fault("StageLevel and StageReward keys differ")
    if sorted(t["Quest"]) != list(range(len(t["Quest"]))):
        fault("Quest keys are not 0..N-1")
    for d in ("AwakeningDungeon", "SkillGrowthDungeon"):
        if set(t[d + "Level"]) != set(t[d + "Reward"]):
            fault(d + ": level and reward keys differ")

    # References.
    for sheet in ("StageLevel", "AwakeningDungeonLevel", "SkillGrowthDungeonLevel"):
        for rid, rec in t[sheet].items():
            if not rec["Monsters"]:
                fault("%s %d: no monsters" % (sheet, rid))
            for m in rec["Monsters"]:
                if m not in t["Monster"]:
                    fault("%s %d: monster %d missing" % (sheet, rid, m))
            if rec["MinSpawnCount"] > rec["MaxMonsterCount"] or rec["MaxSpawnCount"] < rec["MinSpawnCount"]:
                fault("%s %d: spawn counts" % (sheet, rid))
            if rec["GoalCount"] <= 0:
                fault("%s %d: goal" % (sheet, rid))
    for rid, rec in t["StageReward"].items():
        for col, tab in (("Weapons", "Weapon"), ("Accessories", "Accessory")):
            for x in rec[col]:
                if x not in t[tab]:
                    fault("StageReward %d: %s %d missing" % (rid, col, x))
    for sheet, aw in (("Weapon", "WeaponAwakening"), ("Accessory", "AccessoryAwakening"), ("Skill", "SkillAwakening")):
        for rid, rec in t[sheet].items():
            if rec["Awakening"] not in t[aw]:
                fault("%s %d: awakening row %d missing" % (sheet, rid, rec["Awakening"]))
            if rec["AwakeningMaterial"] not in t["AwakeningMaterial"]:
                fault("%s %d: material row %d missing" % (sheet, rid, rec["AwakeningMaterial"]))
    for rid, rec in t["SkillAwakening"].items():
        ups = [rec["Upgrade3"], rec["Upgrade4"], rec["Upgrade5"]]
        if len(set(ups)) != 3:
            fault("SkillAwakening %d: repeated upgrade" % rid)
    for sheet in ("InAppShop", "InGameShop"):
        for rid, rec in t[sheet].items():
            if rec["ItemId"] not in t["ShopItem"]:
                fault("%s %d: bundle %d missing" % (sheet, rid, rec["ItemId"]))
    if set(t["InAppShop"]) & set(t["InGameShop"]):
        fault("shop keys shared: %s" % (set(t["InAppShop"]) & set(t["InGameShop"])))
    if 6 not in t["InAppShop"]:
        fault("in-app row 6 (ad skip) missing")
    for rid, rec in t["ShopItem"].items():
        for r in rec["Rewards"]:
            parts = r.split(":")
            if len(parts) < 2 or parts[0] not in ENUMS["CurrencyType"] or not re.fullmatch(r"-?[0-9]+", parts[1]):
                fault("ShopItem %d: bad reward %r" % (rid, r))
    renewals = {rec["RenewalInterval"] for rec in t["InGameShop"].values()}
    prices = {rec["PriceType"] for rec in t["InGameShop"].values()}
    if renewals != set(ENUMS["RenewalType"]) or not {"Dia", "Gold", "Ad"} <= prices:
        fault("in-game shop lacks a limit kind or a price kind")

    # One item per full grade, ascending.
    for sheet in ("Weapon", "Accessory"):
        tab = t[sheet]
        if sorted(tab) != list(range(1, 36)):
            fault(sheet + ": Ids are not 1..35")
        for rid, rec in tab.items():
            if rec["FullGrade"] != ENUMS["FullGradeType"][rid - 1] or rec["Grade"] != GRADES[(rid - 1) // 5]:
                fault("%s %d: grade does not follow the Id" % (sheet, rid))

    # Probabilities.
    for sheet in ("SummonGradeProbability", "SummonNumberProbability", "SummonSkillProbability"):
        total = sum(r["Probability"] for r in t[sheet].values())
        if total != 10000:
            fault("%s sums to %d" % (sheet, total))
    if set(t["SummonProduct"]) != set(ENUMS["SummonFullType"]):
        fault("summon products incomplete")
    for g in GRADES:
        if not any(s["Grade"] == g for s in t["Skill"].values()):
            fault("no skill of grade " + g)

    check_skills(t)
    check_quests(t)
    check_attendance(t)
    check_limits(t)
    return report()


def check_skills(t):
    skills = t["Skill"]
    targets, kinds, ups, effects = set(), set(), set(), set()
    for sid, s in skills.items():
        parts = s["SkillTarget"].split(":")
        if parts[0] not in ENUMS["TargetType"]:
            fault("Skill %d: target %r" % (sid, s["SkillTarget"]))
            continue
        targets.add(parts[0])
        if parts[0] == "Range" and len(parts) > 1 and parts[1].lower() not in ("true", "false"):
            fault("Skill %d: range flag %r" % (sid, parts[1]))
        for todo in s["ToDo"]:
            p = todo.split(":")
            if p[0] not in ENUMS["SkillType"]:
                fault("Skill %d: step %r" % (sid, todo))
            kinds.add(p[0])
            for v in p[1:]:
                if not re.fullmatch(r"-?[0-9]+(\.[0-9]+)?", v):
                    fault("Skill %d: step value %r" % (sid, todo))
            if p[0] == "Move" and s["EffectTemplate"] != "Skill_Blink":
                fault("Skill %d: a dash needs Skill_Blink" % sid)
            if p[0] == "TargetAttack" and s["EffectTemplate"] not in (
                    "Skill_ExplosiveSoul", "Skill_ExplosiveSoulBundle", "Skill_MonsterHit"):
                fault("Skill %d: TargetAttack needs a target-placed effect" % sid)
        if s["EffectTemplate"] in ("Skill_ExplosiveSoul", "Skill_ExplosiveSoulBundle", "Skill_MonsterHit") and \
                any(not x.startswith("TargetAttack") for x in s["ToDo"]):
            fault("Skill %d: target-placed effect with other steps" % sid)
        if parts[0] == "Self" and any(x.split(":")[0] not in ("Heal", "AttackBuff") for x in s["ToDo"]):
            fault("Skill %d: self skill with monster steps" % sid)
        if parts[0] == "Straight" and not s["UseHit"]:
            fault("Skill %d: straight skills hit through UseHit" % sid)
        if parts[0] == "Range" and parts[1].lower() == "false" and sid not in (1, 14) and \
                any(x.startswith("Attack:") for x in s["ToDo"]) and not s["UseHit"]:
            fault("Skill %d: its Attack centred on the nearest monster never hits" % sid)
        effects.add(s["EffectTemplate"])
        aw = t["SkillAwakening"][s["Awakening"]]
        ups |= {aw["Upgrade3"], aw["Upgrade4"], aw["Upgrade5"]}
        for k in (s["PrevSkill"], s["NextSkill"]):
            if k != -1 and k not in skills:
                fault("Skill %d: chain to missing skill %d" % (sid, k))
        if len(s["DescriptionValue"]) > 3:
            fault("Skill %d: more than three description values" % sid)
    for s in (1, 14):
        if not skills[s]["SkillTarget"].lower().startswith("range:false"):
            fault("skill %d must be a Range skill centred on the nearest monster" % s)
    for name, have in (("TargetType", targets), ("SkillType", kinds), ("SkillUpgradeType", ups)):
        if set(ENUMS[name]) - have:
            fault("no skill uses %s %s" % (name, sorted(set(ENUMS[name]) - have)))
    all_effects = {"Skill_Blink", "Skill_ExplosiveSoul", "Skill_ExplosiveSoulBundle", "Skill_MonsterHit",
                   "Skill_DarkCloud", "Skill_IceTornado", "Skill_PoisionZone", "Skill_DeathScythe", "Skill_Meteor",
                   "Skill_RollingScythe", "Skill_WarStomp", "Skill_EnchantAttack", "Skill_HealingFlow",
                   "Skill_GraspOfTheDead", "Skill_SummonFromHell"}
    if all_effects - effects:
        fault("effects unused: %s" % sorted(all_effects - effects))
    if len(skills) < 20 or len(skills) > 30:
        fault("skill count %d" % len(skills))


def check_quests(t):
    q = t["Quest"]
    todo = {r["ToDo"] for r in q.values()}
    missing = set(ENUMS["QuestType"]) - {"PlayDay"} - todo
    if missing:
        fault("no quest for %s" % sorted(missing))
    if {r["Cycle"] for r in q.values()} != set(ENUMS["QuestCycleType"]):
        fault("a quest cycle is missing")
    if len(q) < 24:
        fault("only %d quests" % len(q))
    for rid, r in q.items():
        if r["Goal"] <= 0:
            fault("Quest %d: goal" % rid)


def check_attendance(t):
    days = t["Attendance"]
    if sorted(days) != list(range(1, 29)):
        fault("Attendance keys are not 1..28")
    for rid, r in days.items():
        if r["RewardCount"] <= 0:
            fault("Attendance %d: reward" % rid)
        if r["Reward"] in ("ShowInUI", "AdSkip", "Ad"):
            fault("Attendance %d: %s holds no balance" % (rid, r["Reward"]))


def check_limits(t):
    """32-bit sums and products the rules compute, at their largest."""
    def item_max(rec, own, growth, aw_table, stat):
        g = aw_table[rec["Awakening"]]["Level7"] if "Level7" in aw_table[rec["Awakening"]] else \
            aw_table[rec["Awakening"]]["Level5"]
        total = rec[own] + rec[growth] * g
        n = 7 if "Option7" in aw_table[rec["Awakening"]] else 5
        total += sum(aw_table[rec["Awakening"]]["Value%d" % k] for k in range(1, n + 1)
                     if aw_table[rec["Awakening"]]["Option%d" % k] == stat)
        return total, g

    for stat, own, growth, equip in (("Attack", "OwnAttack", "OwnGrowthAttack", "EquipAttack"),
                                     ("Hp", "OwnHp", "OwnGrowthHp", "EquipHp")):
        total = 0
        for sheet, aw in (("Weapon", "WeaponAwakening"), ("Accessory", "AccessoryAwakening"),
                          ("Skill", "SkillAwakening")):
            best_equip = 0
            for rec in t[sheet].values():
                v, g = item_max(rec, own, growth, t[aw], stat)
                total += v
                if equip in rec:
                    best_equip = max(best_equip, rec[equip] + rec[equip.replace("Equip", "EquipGrowth")] * g)
            total += best_equip
        if total > INT32[1]:
            fault("%s percent sum at full growth %d exceeds 32 bits" % (stat, total))
    power = {k: r["Value"] for k, r in t["Power"].items()}
    stat_power = {"Attack": "GoldAttack", "Hp": "GoldHp", "CriticalProbability": "GoldCriticalProbability",
                  "CriticalDamageRate": "GoldCriticalDamageRate"}
    for stat, pt in stat_power.items():
        if t["Stat"][stat]["GoldMaxLevel"] * power[pt] > INT32[1]:
            fault("gold %s power overflows" % stat)
    for stat, rec in t["LevelPoint"].items():
        if rec["MaxLevel"] * rec["Value"] > INT32[1]:
            fault("level point %s value overflows" % stat)
    for stat, sheet in (("Attack", "AttackLevel"), ("Hp", "HpLevel"), ("HpRecovery", "HpRecoveryLevel"),
                        ("CriticalProbability", "CriticalProbabilityLevel"),
                        ("CriticalDamageRate", "CriticalDamageRateLevel")):
        mx = t["Stat"][stat]["GoldMaxLevel"]
        if sorted(t[sheet]) != list(range(1, mx + 1)):
            fault("%s: rows are not 1..%d" % (sheet, mx))
        if max(r["SpendCount"] for r in t[sheet].values()) * 100 > INT64[1]:
            fault("%s: a batch of 100 levels overflows" % sheet)
    caps = max(max(r["Level%d" % n] for n in range(8)) for r in
               list(t["WeaponAwakening"].values()) + list(t["AccessoryAwakening"].values()))
    caps = max(caps, max(r["Level5"] for r in t["SkillAwakening"].values()))
    if any(k not in t["GrowthMaterial"] for k in range(1, caps + 1)):
        fault("GrowthMaterial does not reach the highest cap %d" % caps)
    levels = t["CharacterLevel"]
    if sorted(levels) != list(range(1, len(levels) + 1)) or len(levels) < 500:
        fault("CharacterLevel rows are not 1..N with N >= 500")
    # A repeat quest pays (count / goal) x reward as a 32-bit product. Counts kept uncollected for
    # years: 10^8 seconds of play or kills, 10^7 of anything else.
    for rid, r in t["Quest"].items():
        most = 10**8 if r["ToDo"] in ("PlayTime", "MonsterKillCount") else 10**7
        if r["Cycle"] == "Repeat" and (most // r["Goal"]) * r["RewardCount"] > INT32[1]:
            fault("Quest %d: repeat reward can overflow" % rid)


def report():
    for f in FAULTS:
        print(f)
    print("%d fault(s)" % len(FAULTS))
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
