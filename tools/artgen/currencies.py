"""Currency icons, named after the CurrencyType members (128 x 128)."""
from palette import GOLD
from svg import (OUTLINE, Svg, circle, darken, ellipse, group, lighten, path, poly, rect, regular, star_points)

S = 128


def _shine(cx, cy, r):
    return poly(star_points(cx, cy, r, r * 0.28, 4), fill="#FFFFFF", stroke="none", opacity="0.9")


def dia():
    svg = Svg(S, S)
    top = [(34, 40), (94, 40), (112, 58), (16, 58)]
    svg.add(poly([(34, 40), (94, 40), (112, 58), (64, 114), (16, 58)],
                 fill=svg.lin([(0, "#BFF4FF"), (1, "#2A9DF4")]), sw=3.5))
    svg.add(poly(top, fill="#DDF9FF", sw=2.5))
    svg.add(poly([(16, 58), (64, 114), (46, 58)], fill="#7FD3FF", stroke="none", opacity="0.8"))
    svg.add(poly([(112, 58), (64, 114), (82, 58)], fill="#1B7FD8", stroke="none", opacity="0.8"))
    svg.add(path("M 46 58 L 64 114 L 82 58 M 34 40 L 46 58 L 64 40 L 82 58 L 94 40", stroke=darken("#2A9DF4", 0.35), sw=2))
    svg.add(poly([(16, 58), (34, 40), (94, 40), (112, 58), (64, 114)], fill="none", sw=3.5))
    svg.add(_shine(38, 30, 12))
    return svg


def gold():
    svg = Svg(S, S)
    face = svg.rad([(0, "#FFF0A8"), (0.6, GOLD), (1, "#E09A1F")], cx=0.4, cy=0.35, r=0.7)
    for cx, cy in ((44, 88), (84, 92)):
        svg.add(ellipse(cx, cy + 8, 30, 12, fill="#C98314"))
        svg.add(ellipse(cx, cy, 30, 12, fill=face))
    svg.add(circle(66, 54, 36, fill="#C98314"))
    svg.add(circle(64, 50, 36, fill=face))
    svg.add(circle(64, 50, 26, fill="none", stroke="#E09A1F", sw=3))
    svg.add(path("M 64 34 L 64 66 M 54 40 Q 64 34 72 40 Q 58 48 70 58 Q 62 66 54 60", stroke="#B87410", sw=4.5))
    svg.add(_shine(44, 28, 10))
    return svg


def _stone(color, emblem):
    svg = Svg(S, S)
    body = svg.lin([(0, lighten(color, 0.5)), (0.55, color), (1, darken(color, 0.35))], 0, 0, 1, 1)
    pts = [(64, 10), (100, 34), (108, 78), (82, 116), (44, 116), (20, 78), (28, 34)]
    svg.add(ellipse(64, 116, 40, 8, fill="#000000", stroke="none", opacity="0.25"))
    svg.add(poly(pts, fill=body, sw=3.5))
    svg.add(poly([(64, 10), (100, 34), (64, 46), (28, 34)], fill=lighten(color, 0.55), stroke="none", opacity="0.7"))
    svg.add(poly([(64, 46), (108, 78), (82, 116), (64, 100)], fill=darken(color, 0.2), stroke="none", opacity="0.55"))
    svg.add(poly(pts, fill="none", sw=3.5))
    svg.add(emblem)
    svg.add(_shine(40, 30, 9))
    return svg


def _up_arrow(cx, cy, color):
    return group([poly([(cx, cy - 24), (cx + 18, cy - 4), (cx + 8, cy - 4), (cx + 8, cy + 20), (cx - 8, cy + 20),
                        (cx - 8, cy - 4), (cx - 18, cy - 4)], fill="#FFFFFF", sw=3),
                  poly([(cx, cy - 16), (cx + 9, cy - 6), (cx - 9, cy - 6)], fill=color, stroke="none", opacity="0.5")])


def weapon_stone():
    # red-orange ore with a sword mark
    emb = group([path("M 64 40 L 64 86", stroke="#FFFFFF", sw=9), path("M 64 40 L 64 86", stroke=OUTLINE, sw=3),
                 path("M 50 76 L 78 76", stroke="#FFFFFF", sw=8), path("M 50 76 L 78 76", stroke=OUTLINE, sw=2.5),
                 path("M 64 86 L 64 96", stroke="#8A4B1B", sw=7)])
    return _stone("#F2784B", emb)


def accessory_stone():
    emb = group([circle(64, 72, 18, fill="none", stroke="#FFFFFF", sw=9), circle(64, 72, 18, fill="none", sw=2.5),
                 poly([(64, 42), (74, 54), (64, 62), (54, 54)], fill="#FFFFFF", sw=2.5)])
    return _stone("#2BB5A0", emb)


def skill_stone():
    emb = poly(star_points(64, 70, 26, 11, 5), fill="#FFFFFF", sw=3)
    return _stone("#8E5BE8", emb)


def awakening_stone():
    svg = Svg(S, S)
    glow = svg.blur(8)
    svg.add(circle(64, 64, 44, fill="#FFE9A0", stroke="none", filter=glow, opacity="0.8"))
    body = svg.rad([(0, "#FFFFFF"), (0.4, "#FFE27A"), (1, "#F29B2E")], cx=0.45, cy=0.4, r=0.6)
    pts = regular(64, 66, 42, 6, rot=-90)
    svg.add(poly(pts, fill=body, sw=3.5))
    svg.add(poly(regular(64, 66, 24, 6, rot=-90), fill="#FFF6D0", stroke="#F2B23E", sw=2.5))
    svg.add(poly(star_points(64, 66, 16, 6, 4), fill="#FFFFFF", stroke="none"))
    for a, b in zip(pts, regular(64, 66, 24, 6, rot=-90)):
        svg.add(path("M %g %g L %g %g" % (a[0], a[1], b[0], b[1]), stroke="#E0902A", sw=2))
    svg.add(poly(pts, fill="none", sw=3.5))
    svg.add(_shine(98, 26, 10))
    return svg


def level_point():
    svg = Svg(S, S)
    body = svg.rad([(0, "#D6FFB0"), (0.6, "#6BD94A"), (1, "#2E9A3C")], cx=0.4, cy=0.35)
    svg.add(poly(star_points(64, 66, 54, 26, 5), fill=body, sw=3.5))
    svg.add(path("M 48 74 L 64 58 L 80 74 M 48 90 L 64 74 L 80 90", stroke="#FFFFFF", sw=7))
    svg.add(path("M 48 74 L 64 58 L 80 74 M 48 90 L 64 74 L 80 90", stroke=OUTLINE, sw=2))
    svg.add(_shine(40, 30, 8))
    return svg


def _ticket(color, emblem):
    svg = Svg(S, S)
    body = svg.lin([(0, lighten(color, 0.35)), (1, darken(color, 0.2))])
    d = ("M 14 34 H 114 V 52 A 12 12 0 0 0 114 76 V 94 H 14 V 76 A 12 12 0 0 0 14 52 Z")
    svg.add(group(path(d, fill=body, sw=3.5), transform="rotate(-12 64 64)"))
    svg.add(group([path("M 40 38 V 90", stroke=darken(color, 0.4), sw=2.5, stroke_dasharray="5 5"), emblem],
                  transform="rotate(-12 64 64)"))
    return svg


def skill_dungeon_ticket():
    return _ticket("#9B6BF0", poly(star_points(78, 64, 20, 9, 5), fill="#FFFFFF", sw=2.5))


def awakening_dungeon_ticket():
    return _ticket("#F2B23E", poly(regular(78, 64, 18, 6), fill="#FFF6D0", sw=2.5))


def ad_skip():
    return _ticket("#3FB6E0", group([poly([(62, 50), (78, 64), (62, 78)], fill="#FFFFFF", sw=2.5),
                                     poly([(78, 50), (94, 64), (78, 78)], fill="#FFFFFF", sw=2.5)]))


def ad():
    svg = Svg(S, S)
    svg.add(rect(12, 26, 104, 76, rx=16, fill=svg.lin([(0, "#FF7A6B"), (1, "#D93A3A")]), sw=3.5))
    svg.add(rect(20, 34, 88, 60, rx=10, fill="#FFFFFF", stroke="none", opacity="0.18"))
    svg.add(poly([(52, 44), (84, 64), (52, 84)], fill="#FFFFFF", sw=3))
    svg.add(path("M 44 102 L 36 116 M 84 102 L 92 116", sw=5))
    return svg


ICONS = {
    "Dia": dia, "Gold": gold, "WeaponGrowthStone": weapon_stone, "AwakeningStone": awakening_stone,
    "AccessoryGrowthStone": accessory_stone, "SkillGrowthStone": skill_stone, "LevelPoint": level_point,
    "SkillGrowthDungeonTicket": skill_dungeon_ticket, "AwakeningDungeonTicket": awakening_dungeon_ticket,
    "AdSkip": ad_skip, "Ad": ad,
}


def build(write):
    for name, fn in ICONS.items():
        write("UI/Currencies/%s.svg" % name, fn())
