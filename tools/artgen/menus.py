"""Icons of the field's menus and markers (112 x 112), and the shop's item pictures (128 x 128)."""
import math

import currencies
from palette import GOLD
from svg import (OUTLINE, Svg, circle, darken, ellipse, embed, group, lighten, path, poly, rect, regular, star_points)

S = 112
W = "#FFFFFF"


def _o(d, fill=W, sw=3):
    return path(d, fill=fill, stroke=OUTLINE, sw=sw)


def _l(d, w=8, c=W):
    return group([path(d, stroke=OUTLINE, sw=w + 5), path(d, stroke=c, sw=w)])


def shop(svg):
    return [_o("M 20 50 L 28 26 H 84 L 92 50 Z", fill="#FF7A6B"), _o("M 26 50 V 90 H 86 V 50", fill="#F2E6D0"),
            _o("M 46 90 V 66 H 66 V 90", fill="#8A5A3A"), path("M 38 26 L 34 50 M 56 26 V 50 M 74 26 L 78 50", stroke=OUTLINE, sw=2.5)]


def inventory(svg):
    return [_o("M 24 44 Q 24 34 34 34 H 78 Q 88 34 88 44 V 88 Q 88 96 80 96 H 32 Q 24 96 24 88 Z", fill="#C8864A"),
            _o("M 40 34 V 26 Q 40 18 48 18 H 64 Q 72 18 72 26 V 34", fill="none"),
            _o("M 24 56 H 88", fill="none"), rect(48, 50, 16, 14, rx=3, fill=GOLD, sw=2.5)]


def character(svg):
    return [_o("M 28 62 Q 28 22 56 20 Q 84 22 84 62 V 74 H 28 Z", fill="#A9B3BF"),
            _o("M 40 54 H 72 V 64 H 40 Z", fill="#2A2E3C"), _o("M 56 20 V 8", fill="none"),
            _o("M 56 10 Q 70 6 76 16 Q 66 14 56 20 Z", fill="#FF5A4A", sw=2.5), _o("M 32 74 H 80 L 74 92 H 38 Z", fill="#7A8494")]


def summon(svg):
    return [circle(56, 50, 32, fill=svg.rad([(0, "#FFFFFF"), (0.5, "#C9B6FF"), (1, "#7A4AE0")], cx=0.4, cy=0.35), stroke=OUTLINE, sw=3),
            _o("M 26 96 L 34 80 H 78 L 86 96 Z", fill="#C8864A"),
            poly(star_points(56, 50, 14, 5, 4), fill=W, stroke="none", opacity="0.9")]


def skill_book(svg):
    return [_o("M 24 22 H 80 Q 88 22 88 30 V 94 H 32 Q 24 94 24 86 Z", fill="#7A4AE0"),
            _o("M 32 86 H 88", fill="none"), poly(star_points(58, 54, 18, 8, 5), fill=GOLD, stroke=OUTLINE, sw=2.5)]


def pet(svg):
    return [ellipse(56, 72, 22, 18, fill=W, stroke=OUTLINE, sw=3)] + [
        ellipse(x, y, 9, 11, fill=W, stroke=OUTLINE, sw=3) for x, y in ((30, 46), (46, 32), (66, 32), (82, 46))]


def menu(svg):
    return [_l("M 26 32 H 86 M 26 56 H 86 M 26 80 H 86", 8)]


def quest(svg):
    return [_o("M 30 20 H 82 V 92 H 30 Z", fill="#F2E6D0"), _o("M 24 20 H 88 Q 92 28 88 34 H 24 Q 20 28 24 20 Z", fill="#C8A070"),
            _l("M 40 50 H 72 M 40 64 H 72 M 40 78 H 60", 3, "#8A6A4A"), path("M 66 74 L 72 82 L 86 64", stroke="#4CAF50", sw=6)]


def setting(svg):
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 40 if i % 2 == 0 else 31
        pts.append((56 + r * math.cos(a), 56 + r * math.sin(a)))
    return [poly(pts, fill="#C0C8D4", stroke=OUTLINE, sw=3), circle(56, 56, 13, fill="#2A2E3C", stroke=OUTLINE, sw=3)]


def post(svg):
    # No red dot of its own: unread mail is shown by the badge drawn over the button.
    return [_o("M 18 32 H 94 V 84 H 18 Z", fill="#F2E6D0"), _o("M 18 32 L 56 62 L 94 32", fill="none")]


def attend(svg):
    return [_o("M 20 28 H 92 V 92 H 20 Z", fill=W), _o("M 20 28 H 92 V 46 H 20 Z", fill="#FF5A4A"),
            _l("M 36 20 V 34 M 76 20 V 34", 4), path("M 38 68 L 50 80 L 74 56", stroke="#4CAF50", sw=8)]


def energy(svg):
    return [_o("M 70 18 A 40 40 0 1 0 94 72 A 32 32 0 1 1 70 18 Z", fill="#FFE27A"),
            poly(star_points(82, 34, 8, 3, 4), fill=W, stroke="none")]


def auto_progress(svg):
    return [_l("M 56 20 A 36 36 0 1 1 20 56", 7, "#8FE0A0"), poly([(12, 48), (30, 48), (20, 66)], fill="#8FE0A0", stroke=OUTLINE, sw=2.5),
            _o("M 46 40 L 74 56 L 46 72 Z", fill=W)]


def auto_skill(svg):
    return [_l("M 56 20 A 36 36 0 1 1 20 56", 7, "#C9B6FF"), poly([(12, 48), (30, 48), (20, 66)], fill="#C9B6FF", stroke=OUTLINE, sw=2.5),
            _o("M 60 32 L 42 60 H 56 L 50 82 L 72 52 H 58 L 66 32 Z", fill=GOLD, sw=2.5)]


def dungeon(svg):
    return [_o("M 20 96 V 48 Q 20 16 56 16 Q 92 16 92 48 V 96 Z", fill="#7A8494"),
            _o("M 36 96 V 54 Q 36 34 56 34 Q 76 34 76 54 V 96 Z", fill="#1E2230"),
            path("M 20 96 H 92", stroke=OUTLINE, sw=4), circle(56, 64, 8, fill="#B57CFF", stroke="none", opacity="0.9")]


def lock(svg):
    return [_o("M 36 50 V 38 Q 36 18 56 18 Q 76 18 76 38 V 50", fill="none", sw=3),
            _l("M 36 50 V 38 Q 36 18 56 18 Q 76 18 76 38 V 50", 6, "#C0C8D4"),
            _o("M 26 50 H 86 V 94 H 26 Z", fill=GOLD), circle(56, 68, 7, fill=OUTLINE, stroke="none"), _l("M 56 72 V 82", 3, OUTLINE)]


def equipped(svg):
    return [circle(56, 56, 36, fill="#4CAF50", stroke=OUTLINE, sw=3), _l("M 38 56 L 52 70 L 76 42", 8)]


def boss(svg):
    return [_o("M 26 30 L 40 44 L 34 20 L 56 38 L 78 20 L 72 44 L 86 30 L 82 64 Q 82 92 56 94 Q 30 92 30 64 Z", fill="#EB5757"),
            circle(44, 62, 7, fill=W, stroke=OUTLINE, sw=2.5), circle(68, 62, 7, fill=W, stroke=OUTLINE, sw=2.5),
            _l("M 44 80 Q 56 74 68 80", 3, OUTLINE)]


def power(svg):
    return [poly(star_points(56, 56, 44, 20, 8), fill="#FF8A4A", stroke=OUTLINE, sw=3),
            _l("M 36 80 L 76 34", 7), _l("M 40 62 L 54 76", 5)]


def next_stage(svg):
    return [_o("M 20 40 H 60 V 22 L 96 56 L 60 90 V 72 H 20 Z", fill=GOLD)]


def flag(svg):
    return [_l("M 32 98 V 16", 5, "#C0C8D4"), _o("M 34 18 Q 58 10 84 22 Q 70 34 84 48 Q 58 38 34 46 Z", fill="#FF5A4A")]


ICONS = {"Shop": shop, "Inventory": inventory, "Character": character, "Summon": summon, "Skill": skill_book, "Pet": pet,
         "Menu": menu, "Quest": quest, "Setting": setting, "Post": post, "Attend": attend, "EnergySave": energy,
         "AutoProgress": auto_progress, "AutoSkill": auto_skill, "Dungeon": dungeon, "Lock": lock, "Equipped": equipped,
         "Boss": boss, "Power": power, "NextStage": next_stage, "Stage": flag}


def icon(fn):
    svg = Svg(S, S)
    svg.add(group(fn(svg)))
    return svg


# --- shop item pictures, built from the currency drawings ---

def _pile(kind, n, scale, spots):
    svg = Svg(128, 128)
    for x, y in spots[:n]:
        svg.add(embed(svg, currencies.ICONS[kind](), "translate(%g %g) scale(%g)" % (x, y, scale)))
    return svg


def _chest(contents, lid="#C8864A"):
    svg = Svg(128, 128)
    svg.add(_o("M 14 62 H 114 V 112 H 14 Z", fill=lid))
    for kind, x, y, s in contents:
        svg.add(embed(svg, currencies.ICONS[kind](), "translate(%g %g) scale(%g)" % (x, y, s)))
    svg.add(_o("M 14 74 H 114", fill="none"))
    svg.add(rect(54, 66, 20, 20, rx=4, fill=GOLD, stroke=OUTLINE, sw=3))
    return svg


def _bag(kind):
    svg = Svg(128, 128)
    svg.add(_o("M 40 36 Q 20 60 24 94 Q 28 116 64 116 Q 100 116 104 94 Q 108 60 88 36 Z", fill="#B07A45"))
    svg.add(_o("M 40 36 Q 64 28 88 36 L 80 22 Q 64 16 48 22 Z", fill="#8A5A30"))
    svg.add(_l("M 42 38 Q 64 46 86 38", 4, "#FFC845"))
    svg.add(embed(svg, currencies.ICONS[kind](), "translate(36 58) scale(0.44)"))
    return svg


def _ad(kind):
    svg = Svg(128, 128)
    svg.add(embed(svg, currencies.ICONS[kind](), "translate(14 8) scale(0.8)"))
    svg.add(embed(svg, currencies.ICONS["Ad"](), "translate(66 66) scale(0.46)"))
    return svg


def _calendar_dia():
    svg = Svg(128, 128)
    svg.add(_o("M 16 26 H 112 V 112 H 16 Z", fill=W))
    svg.add(_o("M 16 26 H 112 V 48 H 16 Z", fill="#FF5A4A"))
    svg.add(embed(svg, currencies.ICONS["Dia"](), "translate(34 46) scale(0.5)"))
    return svg


def _bundle(kinds):
    svg = Svg(128, 128)
    spots = [(4, 40, 0.55), (56, 40, 0.55), (30, 6, 0.55), (30, 62, 0.55)]
    for kind, (x, y, s) in zip(kinds, spots):
        svg.add(embed(svg, currencies.ICONS[kind](), "translate(%g %g) scale(%g)" % (x, y, s)))
    return svg


def _priced(kind, price):
    svg = Svg(128, 128)
    svg.add(embed(svg, currencies.ICONS[kind](), "translate(8 4) scale(0.84)"))
    svg.add(embed(svg, currencies.ICONS[price](), "translate(70 70) scale(0.42)"))
    return svg


SHOP = {
    "DiaHandful": lambda: _pile("Dia", 1, 0.9, [(6, 6)]),
    "DiaPouch": lambda: _bag("Dia"),
    "DiaChest": lambda: _chest([("Dia", 20, 20, 0.45), ("Dia", 64, 16, 0.45), ("Dia", 42, 6, 0.45)]),
    "DiaVault": lambda: _chest([("Dia", 8, 20, 0.42), ("Dia", 40, 6, 0.45), ("Dia", 74, 18, 0.42), ("Dia", 56, 30, 0.4),
                                ("Dia", 24, 30, 0.4)], lid="#7A8494"),
    "Starter": lambda: _bundle(["Dia", "WeaponGrowthStone", "Gold", "AwakeningStone"]),
    "AdSkip": lambda: _pile("AdSkip", 1, 0.9, [(6, 6)]),
    "DailyDia": _calendar_dia,
    "GrowthPack": lambda: _bundle(["WeaponGrowthStone", "AccessoryGrowthStone", "SkillGrowthStone", "AwakeningStone"]),
    "AdDia": lambda: _ad("Dia"),
    "AdTicket": lambda: _ad("AwakeningDungeonTicket"),
    "AdStones": lambda: _ad("WeaponGrowthStone"),
    "WeaponStoneBox": lambda: _chest([("WeaponGrowthStone", 22, 14, 0.45), ("WeaponGrowthStone", 60, 18, 0.42)]),
    "AccessoryStoneBox": lambda: _chest([("AccessoryGrowthStone", 22, 14, 0.45), ("AccessoryGrowthStone", 60, 18, 0.42)]),
    "SkillStoneBox": lambda: _chest([("SkillGrowthStone", 22, 14, 0.45), ("SkillGrowthStone", 60, 18, 0.42)]),
    "AwakeningStoneBox": lambda: _chest([("AwakeningStone", 22, 14, 0.45), ("AwakeningStone", 60, 18, 0.42)]),
    "AwakeningTicket": lambda: _pile("AwakeningDungeonTicket", 2, 0.62, [(4, 40), (44, 8)]),
    "SkillTicket": lambda: _pile("SkillGrowthDungeonTicket", 2, 0.62, [(4, 40), (44, 8)]),
    "RookieBundle": lambda: _bundle(["Gold", "WeaponGrowthStone", "AccessoryGrowthStone", "SkillGrowthStone"]),
    "GoldWeaponStone": lambda: _priced("WeaponGrowthStone", "Gold"),
    "GoldAccessoryStone": lambda: _priced("AccessoryGrowthStone", "Gold"),
}


def build(write):
    for name, fn in ICONS.items():
        write("UI/Icons/Icon_%s.svg" % name, icon(fn))
    for name, fn in SHOP.items():
        write("UI/Shop/Shop_%s.svg" % name, fn())
