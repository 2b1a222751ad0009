#!/usr/bin/env python3
"""Plays the committed tables with a simple idle player and prints the pace of progress.

    python3 tools/balance/simulate.py [--hours H] [--verbose]

The player model: fights kill by kill on the highest stage it can hold; spends gold on the gold stat
that adds the most damage-and-survival per gold; levels up whenever it can and puts level points
into attack and hp; grows its best items with growth stones; merges copies; summons with every
500 dia; plays its dungeon tickets once a day. Tries the next stage when it would clear it, stays
and hunts otherwise. It reads the CSVs, so it measures what ships.

Assumptions (rough, on purpose): a strike every 0.75 s at attack speed 1, 1.2 s of walking per
kill, skills add 30 % damage once four are owned, monsters strike every 1.5 s and 3 of them reach
the player at once, about 800 dia a day from quests and ads.
"""

import argparse
import csv
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SRC = os.path.join(ROOT, "assets", "Excels", "Source")

STRIKE = 0.75
WALK = 1.2
MONSTER_STRIKE = 1.5
CROWD = 3
DIA_PER_DAY = 800


def table(path, key=int):
    with open(os.path.join(SRC, path + ".csv"), encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    return {key(r["Id"]) if key else r["Id"]: r for r in rows}


class Tables:
    def __init__(self):
        self.stage = table("DbStages/StageLevel")
        self.reward = table("DbStages/StageReward")
        self.level = table("DbCharacters/CharacterLevel")
        self.gold = {s: table("DbCharacters/%sLevel" % s) for s in
                     ("Attack", "Hp", "HpRecovery", "CriticalProbability", "CriticalDamageRate")}
        self.stat = table("DbDefinitions/Stat", key=None)
        self.lp = table("DbCharacters/LevelPoint", key=None)
        self.weapon = table("DbEquipments/Weapon")
        self.accessory = table("DbEquipments/Accessory")
        self.growth = table("DbEquipments/GrowthMaterial")
        self.grade_p = [int(r["Probability"]) for r in table("DbSummons/SummonGradeProbability", key=None).values()]
        self.step_p = [int(r["Probability"]) for r in table("DbSummons/SummonNumberProbability").values()]
        self.wa = table("DbEquipments/WeaponAwakening")
        self.aa = table("DbEquipments/AccessoryAwakening")
        self.mat = table("DbEquipments/AwakeningMaterial")
        self.aw_dungeon = table("DbDungeons/AwakeningDungeonLevel")
        self.sk_dungeon = table("DbDungeons/SkillGrowthDungeonLevel")


class Item:
    def __init__(self, row, equip_col):
        self.row = row
        self.count = 0
        self.have = False
        self.growth = 0
        self.awakening = 0
        self.fg = int(row["Id"]) - 1
        self.equip_col = equip_col

    def own(self, col, aw=None):
        v = int(self.row[col]) + int(self.row[col.replace("Own", "OwnGrowth")]) * self.growth
        if aw is not None:
            stat = "Attack" if col == "OwnAttack" else "Hp"
            v += sum(int(aw["Value%d" % n]) for n in range(1, self.awakening + 1) if aw["Option%d" % n] == stat)
        return v

    def equip(self):
        c = self.equip_col
        return int(self.row[c]) + int(self.row[c.replace("Equip", "EquipGrowth")]) * self.growth


class Player:
    def __init__(self, t):
        self.t = t
        self.gold = 0
        self.exp = 0
        self.level = 1
        self.points = 0
        self.dia = 0
        self.wstone = self.astone = 0
        self.lv = {s: 1 for s in t.gold}
        self.lp = {"Attack": 0, "Hp": 0, "CriticalProbability": 0, "CriticalDamageRate": 0}
        self.weapons = [Item(r, "EquipAttack") for r in t.weapon.values()]
        self.accessories = [Item(r, "EquipHp") for r in t.accessory.values()]
        self.stage = 1
        self.cleared = 0
        self.seed = 12345

    # --- numbers the rules compute
    def gold_value(self, s, lv=None):
        return int(self.t.gold[s][lv or self.lv[s]]["Value"])

    def lp_value(self, s):
        return int(self.t.lp[s]["Value"]) * self.lp[s]

    def sums(self):
        atk = hp = 0
        for items, equip_is_atk, awt in ((self.weapons, True, self.t.wa), (self.accessories, False, self.t.aa)):
            best = None
            for it in items:
                if it.have:
                    aw = awt[int(it.row["Id"])]
                    atk += it.own("OwnAttack", aw)
                    hp += it.own("OwnHp", aw)
                    if best is None or it.equip() > best.equip():
                        best = it
            if best:
                if equip_is_atk:
                    atk += best.equip()
                else:
                    hp += best.equip()
        return atk, hp

    def attack(self, sums=None):
        atk, _ = sums or self.sums()
        return (atk * 0.01 + 1) * (self.gold_value("Attack") + self.lp_value("Attack"))

    def hp(self, sums=None):
        _, hp = sums or self.sums()
        return (hp * 0.01 + 1) * (self.gold_value("Hp") + self.lp_value("Hp"))

    def dps(self, sums=None):
        cp = min(1.0, (self.gold_value("CriticalProbability") + self.lp_value("CriticalProbability")) / 10000)
        cd = (self.gold_value("CriticalDamageRate") + self.lp_value("CriticalDamageRate")) / 100
        per_hit = self.attack(sums) * (1 - cp + cp * cd)
        return per_hit

    # --- the fight
    def kill_time(self, hp):
        hits = max(1, math.ceil(hp / self.dps()))
        return WALK + hits * STRIKE / 1.3 if self.has_skills() else WALK + hits * STRIKE

    def has_skills(self):
        return self.cleared >= 15

    def can_hold(self, st):
        row = self.t.stage[st]
        mhp, matk = int(row["MonsterHp"]), int(row["MonsterAttack"])
        regen = self.gold_value("HpRecovery")
        if row["StageType"] == "Boss":
            t = self.kill_time(mhp) - WALK
            taken = t / MONSTER_STRIKE * matk
            return t <= 55 and taken < self.hp() + regen * t
        t = self.kill_time(mhp)
        taken = CROWD * matk * t / MONSTER_STRIKE
        return taken < self.hp() * 0.5 + regen * t

    # --- spending
    def spend(self):
        # level ups
        while self.level + 1 in self.t.level and self.exp >= int(self.t.level[self.level + 1]["NeedExp"]):
            self.exp -= int(self.t.level[self.level + 1]["NeedExp"])
            self.level += 1
            self.points += int(self.t.level[self.level]["RewardCount"])
        order = ["Attack", "Hp", "Attack", "CriticalDamageRate", "Attack", "CriticalProbability"]
        while self.points > 0:
            for s in order:
                if self.points and self.lp[s] < int(self.t.lp[s]["MaxLevel"]):
                    self.lp[s] += 1
                    self.points -= 1
            if all(self.lp[s] >= int(self.t.lp[s]["MaxLevel"]) for s in set(order)):
                break
        # gold stats: cheapest first, weighted by what each adds
        for _ in range(200):
            best, best_score = None, 0
            for s in ("Attack", "Hp", "HpRecovery", "CriticalProbability", "CriticalDamageRate"):
                mx = int(self.t.stat[s]["GoldMaxLevel"])
                if self.lv[s] >= mx:
                    continue
                cost = int(self.t.gold[s][self.lv[s]]["SpendCount"])
                if cost > self.gold:
                    continue
                weight = {"Attack": 1.0, "Hp": 0.6, "HpRecovery": 0.3, "CriticalProbability": 0.8,
                          "CriticalDamageRate": 0.8}[s]
                score = weight / cost
                if score > best_score:
                    best, best_score = s, score
            if not best:
                break
            self.gold -= int(self.t.gold[best][self.lv[best]]["SpendCount"])
            self.lv[best] += 1
        # items: merge and grow
        for items, stone_attr in ((self.weapons, "wstone"), (self.accessories, "astone")):
            for it in items:   # awaken before merging: copies of the best items are worth more there
                mat = self.t.mat[int(it.row["AwakeningMaterial"])]
                while it.have and it.awakening < 7 and it.count >= int(mat["EquipmentCount%d" % (it.awakening + 1)]) \
                        and it.fg >= max((x.fg for x in items if x.have), default=0) - 4:
                    it.count -= int(mat["EquipmentCount%d" % (it.awakening + 1)])
                    it.awakening += 1
            for i, it in enumerate(items[:-1]):
                if it.count >= 5:
                    q = it.count // 5
                    it.count -= 5 * q
                    self.obtain(items[i + 1], q)
            for it in sorted((x for x in items if x.have), key=lambda x: -x.fg):
                cap = int(self.t.wa[int(it.row["Id"])]["Level%d" % it.awakening])
                while it.growth < cap:
                    cost = int(self.t.growth[it.growth + 1][list(self.t.growth[1].keys())[it.fg + 1]])
                    if cost > getattr(self, stone_attr):
                        break
                    setattr(self, stone_attr, getattr(self, stone_attr) - cost)
                    it.growth += 1

    def obtain(self, it, n):
        it.count += n
        if not it.have:
            it.have = True
            it.growth = 1

    def rand(self):
        self.seed = (self.seed * 1103515245 + 12345) % 2**31
        return self.seed / 2**31

    def summon(self, items, n):
        for _ in range(n):
            r, acc, base = self.rand() * 10000, 0, 0
            for g, p in enumerate(self.t.grade_p):
                acc += p
                if acc > r:
                    base = g * 5
                    break
            r, acc = self.rand() * 10000, 0
            for k, p in enumerate(self.t.step_p):
                acc += p
                if acc > r:
                    base += k
                    break
            self.obtain(items[base], 1)


def run(hours, verbose, seed):
    t = Tables()
    p = Player(t)
    p.seed = seed
    clock, day_mark, marks = 0.0, 0.0, {}
    last_stage = max(t.stage)
    kills = 0
    while clock < hours * 3600:
        row, rew = t.stage[p.stage], t.reward[p.stage]
        p.spend()
        if p.stage < last_stage and p.cleared >= p.stage:
            nxt = p.stage + 1
            if t.stage[nxt]["StageType"] == "Pass" and nxt < last_stage:
                nxt += 1
            if p.can_hold(nxt):
                p.stage = nxt
                continue
        if p.cleared < p.stage and not p.can_hold(p.stage) and p.stage > 1:
            p.stage -= 1
            continue
        mhp = int(row["MonsterHp"])
        dt = p.kill_time(mhp)
        goal = int(row["GoalCount"])
        n = goal if p.cleared < p.stage else 60
        clock += dt * n
        kills += n
        p.gold += int(rew["Gold"]) * n
        p.exp += int(rew["Exp"]) * n
        p.wstone += int(rew["WeaponGrowthStone"]) * n
        p.astone += int(rew["AccessoryGrowthStone"]) * n
        for _ in range(n):
            if p.rand() * 100 < int(rew["WeaponProbability"]):
                ids = [int(x) for x in rew["Weapons"].split("|")]
                p.obtain(p.weapons[ids[int(p.rand() * len(ids))] - 1], 1)
            if p.rand() * 100 < int(rew["AccessoryProbability"]):
                ids = [int(x) for x in rew["Accessories"].split("|")]
                p.obtain(p.accessories[ids[int(p.rand() * len(ids))] - 1], 1)
        if p.cleared < p.stage:
            p.cleared = p.stage
            if rew["FirstClearReward"] == "Dia":
                p.dia += int(rew["FirstClearRewardCounts"])
            elif rew["FirstClearReward"] == "WeaponGrowthStone":
                p.wstone += int(rew["FirstClearRewardCounts"])
            elif rew["FirstClearReward"] == "AccessoryGrowthStone":
                p.astone += int(rew["FirstClearRewardCounts"])
            for m in (10, 20, 30, 50, 75, 100, 125, 150, 175, 200):
                if p.stage == m and m not in marks:
                    marks[m] = (clock, p.level, p.dps(), p.hp(), dict(p.lv), p.sums(),
                                max((it.fg for it in p.weapons if it.have), default=-1) + 1)
                    if verbose:
                        print("stage %3d at %s level %d" % (m, fmt_time(clock), p.level))
        if clock - day_mark >= 86400 or (day_mark == 0 and clock > 3600):
            p.dia += DIA_PER_DAY
            day_mark = clock
        while p.dia >= 500:
            p.dia -= 500
            p.summon(p.weapons if kills % 2 else p.accessories, 10)
    print("stage  reached-after  level  damage/hit  monster-hp       hp  atk-lv  item-atk%  weapon")
    for m in sorted(marks):
        c, lv, d, h, glv, sums, w = marks[m]
        print("%5d  %13s  %5d  %10.3g  %10.3g  %7.3g  %6d  %9d  %6d" % (
            m, fmt_time(c), lv, d, int(t.stage[m - 1]["MonsterHp"]), h, glv["Attack"], sums[0], w))
    print("after %s: stage %d, level %d, gold stats %s" % (fmt_time(clock), p.stage, p.level, p.lv))
    best_w = max((it.fg for it in p.weapons if it.have), default=-1) + 1
    print("best weapon Id %d, kills %d" % (best_w, kills))


def pace(farm0, farm_growth):
    """The player's numbers per stage when it farms farm0 * farm_growth^s kills on every stage
    before moving on, whatever the monsters: the curve monster health should follow."""
    t = Tables()
    p = Player(t)
    clock = 0.0
    print("stage  time       level  log10(dmg/hit)  log10(hp)  item-atk%  atk-lv")
    for st in sorted(t.stage):
        rew = t.reward[st]
        n = int(t.stage[st]["GoalCount"]) + int(farm0 * farm_growth ** st)
        for chunk in range(0, n, 50):
            m = min(50, n - chunk)
            p.gold += int(rew["Gold"]) * m
            p.exp += int(rew["Exp"]) * m
            p.wstone += int(rew["WeaponGrowthStone"]) * m
            p.astone += int(rew["AccessoryGrowthStone"]) * m
            for _ in range(m):
                if p.rand() * 100 < int(rew["WeaponProbability"]):
                    ids = [int(x) for x in rew["Weapons"].split("|")]
                    p.obtain(p.weapons[ids[int(p.rand() * len(ids))] - 1], 1)
                if p.rand() * 100 < int(rew["AccessoryProbability"]):
                    ids = [int(x) for x in rew["Accessories"].split("|")]
                    p.obtain(p.accessories[ids[int(p.rand() * len(ids))] - 1], 1)
            p.spend()
        clock += n * 2.0
        p.cleared = st
        if rew["FirstClearReward"] == "Dia":
            p.dia += int(rew["FirstClearRewardCounts"])
        p.dia += int(DIA_PER_DAY * n * 2.0 / 86400)
        while p.dia >= 500:
            p.dia -= 500
            p.summon(p.weapons if st % 2 else p.accessories, 10)
        if st % 10 == 0 or st in (1, 5):
            print("%5d  %-9s  %5d  %14.2f  %9.2f  %9d  %6d" % (st, fmt_time(clock), p.level, math.log10(p.dps()),
                                                          math.log10(p.hp()), p.sums()[0], p.lv["Attack"]))


def fmt_time(s):
    if s < 3600:
        return "%dm%02ds" % (s // 60, s % 60)
    if s < 86400 * 2:
        return "%.1fh" % (s / 3600)
    return "%.1fd" % (s / 86400)


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--hours", type=float, default=24 * 60)
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--seed", type=int, default=12345)
    ap.add_argument("--pace", nargs=2, type=float, metavar=("FARM0", "GROWTH"),
                    help="print the player's curve when farming FARM0 * GROWTH^stage kills per stage")
    a = ap.parse_args()
    if a.pace:
        pace(*a.pace)
    else:
        run(a.hours, a.verbose, a.seed)
