#!/usr/bin/env python3
"""Writes scripts/touch-only-30min.txt: a new player for 30 minutes of game time, by taps alone (no
cheat console, no grants), buying what gold and the rewards allow on every screen that takes them.
Taps inside popups go to screen points (`drag X Y X Y` with no movement is a tap there), which
never fail when a list moved or a screen did not open; the menu buttons go by name.
Run from the repository root after a layout change: python3 tests/scenarios/make-touch-only.py
(or with an output path, to write it elsewhere)."""
import os
import sys


def tap_at(x, y):
    return "drag %d %d %d %d 0.05" % (x, y, x, y)


def close_at(x, y):
    """A popup's close button, tapped again once a stage-failed banner that may have taken the first
    tap (it holds the screen for 2.5 s) is gone; the point is empty ground once the popup closed."""
    return [tap_at(x, y), "frames 2", "wait 2.6", tap_at(x, y), "frames 2"]


# The shop's in-game entries in table order, two a row; the rows after the third are reached by
# scrolling the list to its end.
SHOP_COLUMNS = (251, 671)


def shop_item(index, scrolled):
    row = index // 2 - (3 if scrolled else 0)
    # Scrolled to its end, the list's last rows stand 136 higher than the first rows unscrolled.
    return tap_at(SHOP_COLUMNS[index % 2], (730 if scrolled else 866) + 470 * row)


# The daily ads in the order watched, two a minute: the free dia, the dungeon tickets, the stones,
# each with spare presses for those a stage-clear popup took (a used-up entry is covered).
ADS = [0] * 8 + [1] * 4 + [2] * 5


def shop(m):
    """Two of the day's ads, each watched to the end; then the rookie bundle for gold, tried before
    the character screen takes the gold. A covered entry takes no tap."""
    lines = ["tap ShopButton", "frames 3"]
    for index in ADS[2 * (m - 1):2 * m]:
        lines += [shop_item(index, False), "wait 6"]
    lines += ["drag 461 1700 461 500 0.4", "wait 1", shop_item(9, True), "frames 3", "drag 461 500 461 1700 0.4",
              "wait 1"]
    return lines + close_at(836, 279)


def summon():
    """Ten skills, then ten weapons, on the summon popup when the dia reaches the offer (a covered
    offer does nothing); the result popup closes once its slots have popped in."""
    lines = ["wait 2.6", "tap SummonButton", "frames 3"]
    for panel_y in (1562, 614):
        lines += [tap_at(456, panel_y), "frames 2", "wait 1.2"] + close_at(241, 1464)
    return lines + close_at(826, 279)


# The skill grid: four cards a row, 288 apart (a card and the spacing), four rows in sight from 576.
# A long drag up scrolls it to its end, where the last two rows stand from 1208.
SKILL_COLUMNS = (152, 358, 564, 770)
SKILL_SCROLL = ["drag 461 1500 461 700 0.5", "wait 1.5"]


def skill_card(card, x, y, grow=0, last=False):
    """A card's detail: grown `grow` times where the stones allow, equipped (a free slot first, else
    the replacement panel's slot under the card's column), closed. An unowned card shows no equip
    button, an equipped one neither; the replacement tap then falls on the detail's texts. The last
    card of a pass closes its detail for sure, so the grid is in sight after it."""
    close = close_at(826, 299) if last else [tap_at(826, 299), "frames 2"]
    return ([tap_at(x, y), "frames 3", "wait 0.3"] + [tap_at(256, 1516), "frames 1"] * grow +
            [tap_at(461, 1686), "frames 2", "wait 0.2", tap_at(x, 1024), "frames 2"] + close)


def skills():
    """Every owned skill equipped from its detail, the first four rows in sight, then the last two
    rows after scrolling the grid to its end (the grid runs from the weakest grade up, so a later
    card is the stronger one and takes the slot of its column); the skill growth stones go to the
    strong skills of those last rows."""
    # A stage-failed banner that is up would take the bar's tap: let it go first.
    lines = ["wait 2.6", "tap SkillButton", "frames 3", "wait 0.3"]
    # The fourth row, the strongest in sight before the scroll, takes growth stones too.
    for card in range(16):
        lines += skill_card(card, SKILL_COLUMNS[card % 4], 671 + 288 * (card // 4), grow=3 if card >= 12 else 0,
                            last=card == 15)
    # The last skill (24) in sight, last of the twenty-four cards the grid keeps laid out.
    lines += SKILL_SCROLL + ["expect /skills/cards/23/id == 24"]
    for card in range(16, 24):
        lines += skill_card(card, SKILL_COLUMNS[card % 4], 1303 + 288 * (card // 4 - 4), grow=3, last=card == 23)
    # The close button stands where the skill button was.
    return lines + ["tap SkillButton", "frames 3"]


def last_weapon():
    """The weapon grid scrolled to its end (five cards a row, 252 apart): the last weapon's card
    opens its detail, whose growth takes no stones while it is not owned; then back to the grid."""
    # A stage-failed banner that came meanwhile goes first: it would take the tap on the card.
    return ["drag 461 1500 461 700 0.5", "wait 1.5", "expect /inventory/weapons/29/id == 35", "wait 2.6",
            tap_at(809, 1476), "frames 3", 'expect /ui/popups contains "UI_Weapon"', tap_at(256, 1518),
            "frames 2"] + close_at(826, 319)


def seconds(lines):
    """The game time a list of script lines lets pass, at 60 frames a second."""
    total = 0.0
    for line in lines:
        words = line.split()
        if words[0] == "wait":
            total += float(words[1])
        elif words[0] == "frames":
            total += int(words[1]) / 60
        elif words[0] == "drag":
            total += float(words[5]) + 1 / 60
    return total


def minute(m):
    # The dia and shop screens take their time out of the minute's wait, so the run stays 30 minutes.
    spending = shop(m) if m <= 12 else []
    if m >= 2:
        spending += summon()
    if m % 5 == 0:
        spending += skills()
    lines = ["# minute %d" % m, "wait %g" % max(5, 35 - round(seconds(spending))),
             tap_at(461, 330)]  # the stage panel's next-stage button, when a cleared stage offers it
    lines += spending
    # Character: gold into attack, hp and hp regeneration one level at a time, then the hero's
    # levels and their points into attack.
    lines += ["tap CharacterButton", "frames 3", tap_at(120, 398), "frames 2", tap_at(502, 520), "frames 1"]
    lines += [tap_at(739, 722)] * 8 + [tap_at(739, 910)] * 4 + [tap_at(739, 1474)] * 2
    lines += [tap_at(290, 398), "frames 2"] + [tap_at(753, 615)] * 3 + [tap_at(771, 976)] * 3
    # Inventory (the bar closes the character screen first): the first two weapons grown with the
    # growth stones the stages pay, awakened with the dungeon's awakening stones, and equipped.
    lines += ["tap InventoryButton", "frames 3"]
    for card in (113, 287):
        lines += [tap_at(card, 676), "frames 3"] + [tap_at(256, 1518)] * 3 + [tap_at(666, 1518)]
        lines += [tap_at(666, 1686), "frames 2"] + close_at(826, 319)
    if m % 10 == 0:
        lines += last_weapon()
    # The close button stands where the inventory button was.
    lines += ["tap InventoryButton", "frames 3"]
    # Quests: every finished one collected on each tab.
    lines += ["tap QuestButton", "frames 3"]
    for tab_x in (176, 461, 745):
        lines += [tap_at(tab_x, 398), "frames 2"] + [tap_at(776, y) for y in (562, 750, 938, 1126, 1314, 1502)]
    lines += close_at(837, 275)
    # A dungeon's first stage, with a ticket of the day: the entrance, the stage chooser, enter.
    # Entering closes both popups. Whatever a stage-failed banner took of these taps, two back
    # presses and the quit popup's "no" leave no popup open: with none left, back opens the quit
    # popup and the next press or the "no" closes it; with the quit popup gone, "no" is empty ground.
    entrance = {8: 750, 16: 750, 24: 750, 12: 1194, 20: 1194, 28: 1194}.get(m)
    if entrance:
        # A stage-failed banner holds the screen for 2.5 s: let one that is up go first.
        lines += ["wait 2.6", "tap DungeonButton", "frames 3", tap_at(461, entrance), "frames 3", tap_at(261, 1693),
                  "frames 3", "key back", "frames 2", "key back", "frames 2", tap_at(286, 1192), "frames 2",
                  "wait 40"]
    return lines


def script():
    lines = [__doc__.split("\n")[0].replace("Writes scripts/touch-only-30min.txt: a", "# A"),
             "# Written by tests/scenarios/make-touch-only.py; edit that and run it again.",
             "frames 12", "tap TouchToStart", "wait 1"]
    for m in range(1, 31):
        lines += minute(m)
    lines += [
        "wait 60",
        "# Stage 42 at the end with seed 7; the check asks for beyond the first boss (stage 10), with",
        "# purchases on every screen.",
        "expect /time >= 1800",
        "expect /records/DbUserLevel/0/Stage > 10",
        "expect /records/DbUserStat/0/AttackLevel > 10",
        "expect /records/DbUserStat/0/HpLevel > 5",
        "expect /records/DbUserStat/0/HpRecoveryLevel > 5",
        "expect /records/DbUserLevel/0/Level > 10",
        "expect /records/DbUserLevelPoint/0/AttackLevel > 5",
        "expect /records/DbUserWeapon/0/Growth > 1",
        "expect /records/DbUserWeapon/0/Awakening >= 1",
        "expect /records/DbUserEquip/0/Weapon >= 1",
        "expect /records/DbUserQuest/1/IsRewarded == true",
        "expect /records/DbUserLevel/0/AwakeningStoneDungeonStage > 1",
        # Every ad of the day watched and the rookie bundle bought; skills and weapons summoned with
        # the dia (the daily summon quests count them) and skills equipped from the skill screen.
        'expect /records/DbUserCurrency/0/Buy contains {"ItemId":101,"BuyCnt":5}',
        'expect /records/DbUserCurrency/0/Buy contains {"ItemId":102,"BuyCnt":2}',
        'expect /records/DbUserCurrency/0/Buy contains {"ItemId":103,"BuyCnt":3}',
        'expect /records/DbUserCurrency/0/Buy contains {"ItemId":110,"BuyCnt":1}',
        "expect /records/DbUserQuest/6/Count >= 3",
        "expect /records/DbUserQuest/5/Count >= 10",
        "expect /records/DbUserQuest/3/Count >= 10",
        "expect /records/DbUserEquip/0/Skills/0 != -1",
        "expect /records/DbUserEquip/0/Skills/3 != -1",
        # The strongest skill the summons gave (16, on the fourth row), grown and equipped from its card.
        "expect /records/DbUserSkill/15/Growth > 1",
        "expect /records/DbUserEquip/0/Skills contains 16",
        "quit",
    ]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    # An output path other than the script's own lets a test compare the two.
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "scripts",
                                                              "touch-only-30min.txt")
    with open(path, "w") as f:
        f.write(script())
