"""Weapon and accessory icons (128 x 128), one per table row.

Ids rise with grade (five per grade), so ornament rises with the Id: plain wood and iron at
Normal, gems from Magic, winged guards from Unique, a glow from Heroic, sparkles from Legendary
and a rune aura at Mythic.
"""
import math

from palette import GRADES
from svg import (OUTLINE, Svg, circle, darken, ellipse, group, lighten, mix, path, poly, rect, star_points)

S = 128

WOOD = "#B07A45"
IRON = "#A9B3BF"
STEEL = "#D5DEE8"
GOLDM = "#F2C94C"
RUST = "#B86A3C"

# (kind, blade/head colour, handle colour, accent colour)
WEAPONS = [
    ("sword", "#C89B62", "#7A5230", None),          # 1 Worn Wooden Sword
    ("dagger", RUST, "#6B4A33", None),               # 2 Rusty Dagger
    ("sword", IRON, "#6B4A33", None),                # 3 Squire's Sword
    ("bow", WOOD, "#6B4A33", None),                  # 4 Hunter's Bow
    ("staff", WOOD, WOOD, "#9BD36A"),                # 5 Oak Staff
    ("longsword", STEEL, "#4A5570", "#4CAF50"),      # 6 Steel Longsword
    ("axe", STEEL, "#7A5230", "#4CAF50"),            # 7 Battle Axe
    ("spear", "#BFF2C8", "#3E7A4A", "#4CD080"),      # 8 Wind Spear
    ("bow", "#5FA45A", "#3E6B3A", "#9BE86F"),        # 9 Greenwood Bow
    ("staff", "#8A6A4A", "#8A6A4A", "#3FA9F5"),      # 10 Mana Staff
    ("sword", "#8FC1F5", "#2C3E66", "#2F80ED"),      # 11 Bluesteel Blade
    ("axe", "#BDEBFF", "#3A5A80", "#7FD3FF"),        # 12 Frost Axe
    ("spear", "#FFE27A", "#3A4A80", "#FFD23F"),      # 13 Thunder Spear
    ("bow", "#C8A070", "#5A3A2A", "#2F80ED"),        # 14 Hawkeye Longbow
    ("staff", "#D8C8A8", "#6A5A4A", "#4CC0F0"),      # 15 Sage's Staff
    ("longsword", "#E8ECFF", "#4A3A80", "#C9B6FF"),  # 16 Moonlight Sword
    ("hammer", "#3A3048", "#5A4A3A", "#9B51E0"),     # 17 Obsidian Warhammer
    ("twin", "#8A7AB8", "#2A2040", "#B57CFF"),       # 18 Twin Shadow Blades
    ("bow", "#E8E0FF", "#6A5AA0", "#FFF27A"),        # 19 Starlight Bow
    ("staff", "#6A4A9A", "#4A3A6A", "#D59CFF"),      # 20 Arcane Staff
    ("greatsword", STEEL, "#7A3A2A", "#F2994A"),     # 21 Hero's Greatsword
    ("axe", "#FF9A5A", "#5A2A1A", "#FF5A1F"),        # 22 Flame Axe
    ("spear", "#BFE8FF", "#2A3A66", "#7FC8FF"),      # 23 Storm Lance
    ("bow", "#FF8A4A", "#8A2A1A", "#FFD23F"),        # 24 Phoenix Bow
    ("staff", "#4A5A9A", "#2A2A4A", "#F2994A"),      # 25 Archmage's Staff
    ("greatsword", "#C8D0D8", "#5A1A1A", "#EB5757"), # 26 Dragonslayer
    ("hammer", "#E8C070", "#6A4A2A", "#F2C94C"),     # 27 Titan's Hammer
    ("spear", "#FFFFFF", "#3A6AA0", "#8FE0FF"),      # 28 Skypiercer
    ("bow", "#FFC845", "#A0501A", "#FF7A2A"),        # 29 Sunfire Bow
    ("staff", "#A08A6A", "#5A4A3A", "#7FFFD4"),      # 30 Staff of Ages
    ("greatsword", "#FFF8E0", "#C8A040", "#FFE27A"), # 31 Astra, the Holy Blade
    ("scythe", "#5A2A6A", "#2A1A30", "#EB5757"),     # 32 Scythe of Chaos
    ("spear", "#7AD08A", "#5A3A20", "#B8F27A"),      # 33 World Tree Spear
    ("bow", "#2A2A5A", "#1A1A3A", "#B8C8FF"),        # 34 Starswallower Bow
    ("staff", "#FFFFFF", "#C8A040", "#FF7AC8"),      # 35 Staff of Genesis
]

# (kind, metal colour, gem colour)
ACCESSORIES = [
    ("ring", "#C87A4A", None),        # 1 Copper Ring
    ("bracelet", "#9A6A3A", None),    # 2 Leather Bracelet
    ("charm", WOOD, None),            # 3 Wooden Charm
    ("earring", "#F2E0D0", None),     # 4 Seashell Earring
    ("headband", "#6A8AC0", None),    # 5 Cloth Headband
    ("ring", "#D5DEE8", "#4CAF50"),   # 6 Silver Ring
    ("amulet", "#C0C8D0", "#4CAF50"), # 7 Guardian Amulet
    ("bangle", "#C8904A", "#7FD07F"), # 8 Bronze Bangle
    ("earring", "#D5DEE8", "#FFFFFF"),# 9 Pearl Earring
    ("brooch", "#D5DEE8", "#9BE86F"), # 10 Feather Brooch
    ("ring", "#D5DEE8", "#2F80ED"),   # 11 Sapphire Ring
    ("amulet", "#8FC1F5", "#3FA9F5"), # 12 Necklace of Tides
    ("bracelet", "#5A6AA0", "#3FA9F5"),  # 13 Mana Bracelet
    ("earring", "#E8ECFF", "#8FC1F5"),   # 14 Moon Earring
    ("insignia", "#C0C8D0", "#2F80ED"),  # 15 Knight's Insignia
    ("ring", GOLDM, "#E0245E"),          # 16 Ruby Ring
    ("amulet", GOLDM, "#9B51E0"),        # 17 Pendant of Life
    ("bracelet", "#6A5A8A", "#B57CFF"),  # 18 Rune Bracelet
    ("earring", GOLDM, "#C9B6FF"),       # 19 Star Earring
    ("circlet", "#D5DEE8", "#9B51E0"),   # 20 Silver Circlet
    ("ring", GOLDM, "#2ECC71"),          # 21 Emerald Signet
    ("amulet", "#E8A050", "#FF5A1F"),    # 22 Flameheart Necklace
    ("bracelet", "#5A6A8A", "#7FC8FF"),  # 23 Stormbound Bracer
    ("earring", "#FFD8A0", "#F2994A"),   # 24 Dawn Earring
    ("crown", "#F2B24C", "#E0245E"),     # 25 Hero's Crown
    ("ring", GOLDM, "#F2C94C"),          # 26 Dragon Eye Ring
    ("amulet", GOLDM, "#FFE27A"),        # 27 Immortal Necklace
    ("bracelet", "#FFC845", "#FF7A2A"),  # 28 Sunforged Bracer
    ("earring", "#FFFFFF", "#FFF27A"),   # 29 Angel's Earring
    ("crown", GOLDM, "#2F80ED"),         # 30 Crown of Kings
    ("ring", "#FFE8F0", "#EB5757"),      # 31 Ring of Infinity
    ("amulet", "#FFE8F0", "#FF7AC8"),    # 32 Necklace of Genesis
    ("bracelet", "#E8D8B0", "#7FFFD4"),  # 33 Bracelet of Time
    ("earring", "#C8C8FF", "#B8C8FF"),   # 34 Galaxy Earring
    ("crown", "#FFF0C0", "#EB5757"),     # 35 Crown of the Gods
]


def metal(svg, c):
    return svg.lin([(0, lighten(c, 0.55)), (0.45, c), (1, darken(c, 0.35))], 0, 0, 1, 0)


def gem(cx, cy, r, c, sw=2.5):
    return group([circle(cx, cy, r, fill=c, sw=sw),
                  circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, fill="#FFFFFF", stroke="none", opacity="0.7")])


def aura(svg, c, level, cx=64, cy=64):
    if level < 4:
        return ""
    b = svg.blur(9 if level < 6 else 11)
    r = 44 if level < 6 else 52
    out = [circle(cx, cy, r, fill=c, stroke="none", filter=b, opacity="0.55" if level < 6 else "0.7")]
    if level == 6:
        for i in range(8):
            a = math.radians(i * 45 + 22.5)
            out.append(poly([(cx + 30 * math.cos(a), cy + 30 * math.sin(a)),
                             (cx + 60 * math.cos(a + 0.08), cy + 60 * math.sin(a + 0.08)),
                             (cx + 60 * math.cos(a - 0.08), cy + 60 * math.sin(a - 0.08))],
                            fill=lighten(c, 0.5), stroke="none", opacity="0.35"))
    return group(out)


def sparkles(level, points):
    if level < 5:
        return ""
    out = []
    for i, (x, y, r) in enumerate(points[: 2 if level == 5 else 4]):
        out.append(poly(star_points(x, y, r, r * 0.28, 4), fill="#FFFFFF", stroke="none", opacity="0.95"))
    return group(out)


# --- weapons, drawn pointing up along x = 64, then turned to the diagonal ---

def _guard(svg, y, width, c, level, accent):
    parts = []
    if level >= 3:
        parts.append(path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" %
                          (64 - width, y - 10, 64 - width / 2, y + 2, 64, y + 2, 64 + width, y - 10,
                           64 + width / 2, y + 8, 64, y + 8), fill=metal(svg, GOLDM if level >= 5 else c), sw=2.5))
    parts.append(rect(64 - width / 2, y - 4, width, 9, rx=4, fill=metal(svg, GOLDM if level >= 4 else c), sw=2.5))
    if accent and level >= 1:
        parts.append(gem(64, y, 5 if level < 4 else 6.5, accent, sw=2))
    return parts


def _grip(svg, y0, y1, c, level):
    parts = [rect(59, y0, 10, y1 - y0, rx=3, fill=svg.lin([(0, lighten(c, 0.3)), (1, darken(c, 0.3))], 0, 0, 1, 0),
                  sw=2.5)]
    for yy in range(int(y0) + 5, int(y1) - 2, 6):
        parts.append(path("M 60 %d L 68 %d" % (yy, yy + 3), stroke=darken(c, 0.45), sw=1.5))
    parts.append(circle(64, y1 + 4, 5.5 if level < 3 else 7, fill=metal(svg, GOLDM if level >= 4 else lighten(c, 0.2)),
                        sw=2.5))
    return parts


def _blade(svg, tip, base, half, c, level, accent):
    d = "M 64 %g L %g %g L %g %g L %g %g L %g %g Z" % (tip, 64 + half, tip + half * 2.2, 64 + half, base,
                                                       64 - half, base, 64 - half, tip + half * 2.2)
    parts = [path(d, fill=metal(svg, c), sw=3)]
    parts.append(path("M 64 %g L 64 %g" % (tip + 8, base - 4), stroke=darken(c, 0.25), sw=1.5, opacity="0.8"))
    if level >= 2:
        parts.append(path("M %g %g L %g %g" % (64 - half * 0.45, tip + half * 2.4, 64 - half * 0.45, base - 6),
                          stroke="#FFFFFF", sw=2.5, opacity="0.6"))
    if level >= 6 and accent:
        for k in range(3):
            yy = base - 14 - k * 14
            parts.append(poly([(64, yy - 4), (67, yy), (64, yy + 4), (61, yy)], fill=accent, stroke="none"))
    return parts


def sword(svg, c, h, a, lvl, long=False, great=False):
    half = 9 if not great else 14
    tip = 8 if (long or great) else 16
    base = 92 if not great else 90
    return (_blade(svg, tip, base, half, c, lvl, a) + _guard(svg, base + 3, 34 if not great else 46, IRON, lvl, a)
            + _grip(svg, base + 8, 116 if not great else 114, h, lvl))


def dagger(svg, c, h, a, lvl):
    parts = [path("M 64 34 Q 76 56 72 86 L 56 86 Q 52 56 64 34 Z", fill=metal(svg, c), sw=3)]
    parts.append(path("M 64 42 L 64 82", stroke=darken(c, 0.3), sw=1.5))
    return parts + _guard(svg, 89, 28, IRON, lvl, a) + _grip(svg, 94, 112, h, lvl)


def twin(svg, c, h, a, lvl):
    one = dagger(svg, c, h, a, lvl)
    return [group(one, transform="rotate(-20 64 100) translate(-10 0)"),
            group(one, transform="rotate(20 64 100) translate(10 0)")]


def axe(svg, c, h, a, lvl):
    parts = [rect(59, 14, 10, 104, rx=4, fill=svg.lin([(0, lighten(h, 0.3)), (1, darken(h, 0.3))], 0, 0, 1, 0), sw=2.5)]
    head = "M 66 22 Q 104 18 108 52 Q 96 50 88 62 Q 80 50 66 52 Z"
    parts.append(path(head, fill=metal(svg, c), sw=3))
    if lvl >= 2:  # double-headed from Rare on
        parts.append(path("M 62 26 Q 34 24 28 48 Q 38 48 44 56 Q 50 46 62 48 Z", fill=metal(svg, c), sw=3))
    parts.append(path("M 90 26 Q 102 34 102 48", stroke="#FFFFFF", sw=2.5, opacity="0.6"))
    if a and lvl >= 1:
        parts.append(gem(64, 37, 6, a))
    parts.append(circle(64, 120, 5, fill=metal(svg, GOLDM if lvl >= 4 else IRON), sw=2.5))
    return parts


def spear(svg, c, h, a, lvl):
    parts = [rect(60, 34, 8, 86, rx=3, fill=svg.lin([(0, lighten(h, 0.3)), (1, darken(h, 0.3))], 0, 0, 1, 0), sw=2.5)]
    parts.append(path("M 64 4 L 76 30 L 70 42 L 58 42 L 52 30 Z", fill=metal(svg, c), sw=3))
    parts.append(path("M 64 10 L 64 38", stroke=darken(c, 0.3), sw=1.5))
    if lvl >= 3:
        parts.append(path("M 58 40 Q 44 38 42 26 Q 52 34 60 34 Z M 70 40 Q 84 38 86 26 Q 76 34 68 34 Z",
                          fill=metal(svg, GOLDM if lvl >= 5 else c), sw=2.5))
    parts.append(rect(56, 42, 16, 7, rx=3, fill=metal(svg, GOLDM if lvl >= 4 else IRON), sw=2.5))
    if lvl >= 1:
        parts.append(path("M 60 50 Q 48 60 52 72 M 68 50 Q 80 60 76 72", stroke=a or "#D04040", sw=4))
    if a and lvl >= 2:
        parts.append(gem(64, 46, 4.5, a, sw=2))
    return parts


def hammer(svg, c, h, a, lvl):
    parts = [rect(59, 40, 10, 80, rx=4, fill=svg.lin([(0, lighten(h, 0.3)), (1, darken(h, 0.3))], 0, 0, 1, 0), sw=2.5)]
    parts.append(rect(30, 16, 68, 34, rx=8, fill=metal(svg, c), sw=3))
    parts.append(rect(26, 20, 8, 26, rx=3, fill=metal(svg, GOLDM if lvl >= 4 else IRON), sw=2.5))
    parts.append(rect(94, 20, 8, 26, rx=3, fill=metal(svg, GOLDM if lvl >= 4 else IRON), sw=2.5))
    parts.append(path("M 38 22 H 90", stroke="#FFFFFF", sw=2.5, opacity="0.5"))
    if a:
        parts.append(gem(64, 33, 8, a))
    return parts


def staff(svg, c, h, a, lvl):
    parts = [path("M 64 40 Q 60 80 64 120", stroke=OUTLINE, sw=11),
             path("M 64 40 Q 60 80 64 120", stroke=h, sw=6)]
    orb = a or "#9BD36A"
    if lvl == 0:
        parts.append(path("M 64 42 Q 50 30 56 18 Q 64 26 70 18 Q 78 30 64 42 Z", fill=lighten(h, 0.1), sw=2.5))
        parts.append(circle(64, 26, 5, fill=orb, sw=2))
    else:
        prong = metal(svg, GOLDM if lvl >= 3 else lighten(c, 0.2))
        parts.append(path("M 64 46 Q 40 40 42 16 Q 50 30 58 30 M 64 46 Q 88 40 86 16 Q 78 30 70 30", fill="none",
                          stroke=OUTLINE, sw=8))
        parts.append(path("M 64 46 Q 40 40 42 16 Q 50 30 58 30 M 64 46 Q 88 40 86 16 Q 78 30 70 30", fill="none",
                          stroke=prong, sw=4))
        if lvl >= 2:
            b = svg.blur(4)
            parts.append(circle(64, 26, 16, fill=orb, stroke="none", filter=b, opacity="0.8"))
        parts.append(circle(64, 26, 11 if lvl < 4 else 13, fill=svg.rad([(0, "#FFFFFF"), (0.45, lighten(orb, 0.3)), (1, orb)],
                                                                        cx=0.4, cy=0.35), sw=2.5))
        parts.append(rect(57, 48, 14, 6, rx=3, fill=prong, sw=2))
    return parts


def bow(svg, c, h, a, lvl):
    parts = [path("M 58 10 L 58 118", stroke="#F2F2F2", sw=1.5)]
    limb = "M 58 10 Q 104 30 96 64 Q 104 98 58 118"
    parts.append(path(limb, stroke=OUTLINE, sw=11))
    parts.append(path(limb, stroke=svg.lin([(0, lighten(c, 0.35)), (1, darken(c, 0.2))]), sw=6))
    parts.append(rect(90, 54, 12, 20, rx=4, fill=h, sw=2.5))
    if lvl >= 3:
        for y, s in ((10, 1), (118, -1)):
            parts.append(path("M 58 %g q -6 %g 4 %g q 8 %g 10 %g" % (y, s * -8, s * -12, s * 2, s * 10),
                              fill=metal(svg, GOLDM), sw=2))
    if a and lvl >= 1:
        parts.append(gem(96, 64, 5.5 if lvl < 4 else 7, a))
    # an arrow nocked from Rare on
    if lvl >= 2:
        parts.append(path("M 58 64 L 22 64", stroke=OUTLINE, sw=5))
        parts.append(path("M 58 64 L 22 64", stroke="#D8C8A8", sw=2.5))
        parts.append(poly([(14, 64), (26, 58), (26, 70)], fill=metal(svg, IRON), sw=2))
        parts.append(poly([(58, 64), (66, 58), (70, 58), (62, 64), (70, 70), (66, 70)], fill=a or "#E0E0E0", sw=1.5))
    return parts


def scythe(svg, c, h, a, lvl):
    parts = [rect(60, 20, 8, 100, rx=3, fill=svg.lin([(0, lighten(h, 0.3)), (1, darken(h, 0.3))], 0, 0, 1, 0), sw=2.5)]
    parts.append(path("M 68 18 Q 36 -2 2 40 Q 22 30 34 30 Q 50 30 62 44 Z", fill=metal(svg, lighten(c, 0.25)), sw=3))
    parts.append(path("M 10 36 Q 36 10 62 30", stroke=lighten(a or c, 0.4), sw=2.5, opacity="0.9"))
    parts.append(gem(64, 24, 7, a or "#EB5757"))
    return parts


KINDS = {"sword": lambda s, c, h, a, l: sword(s, c, h, a, l), "longsword": lambda s, c, h, a, l: sword(s, c, h, a, l, long=True),
         "greatsword": lambda s, c, h, a, l: sword(s, c, h, a, l, great=True), "dagger": dagger, "twin": twin,
         "axe": axe, "spear": spear, "hammer": hammer, "staff": staff, "bow": bow, "scythe": scythe}

DIAGONAL = {"bow": -20, "twin": 0}


def weapon(index):
    kind, c, h, a = WEAPONS[index]
    lvl = index // 5
    grade_colour = GRADES[lvl][1]
    svg = Svg(S, S)
    svg.add(aura(svg, a or grade_colour, lvl))
    rot = DIAGONAL.get(kind, 45)
    body = KINDS[kind](svg, c, h, a, lvl)
    svg.add(group(body, transform="translate(64 64) scale(1.12) rotate(%d) translate(-64 -64)" % rot))
    svg.add(sparkles(lvl, [(102, 24, 9), (24, 100, 7), (30, 26, 6), (104, 100, 6)]))
    return svg


# --- accessories ---

def acc_ring(svg, c, g, lvl):
    parts = [ellipse(64, 78, 34, 30, fill="none", stroke=OUTLINE, sw=17),
             ellipse(64, 78, 34, 30, fill="none", stroke=metal(svg, c), sw=11)]
    parts.append(path("M 40 66 Q 50 54 64 52", stroke="#FFFFFF", sw=3, opacity="0.5"))
    if g:
        parts.append(path("M 46 52 L 82 52 L 74 40 L 54 40 Z", fill=metal(svg, c), sw=2.5))
        parts.append(poly([(64, 18), (82, 36), (64, 50), (46, 36)] if lvl < 3 else
                          [(64, 14), (84, 30), (78, 48), (50, 48), (44, 30)], fill=svg.lin([(0, lighten(g, 0.5)), (1, g)]), sw=3))
        parts.append(poly([(64, 22), (72, 32), (64, 30)], fill="#FFFFFF", stroke="none", opacity="0.7"))
    else:
        parts.append(rect(52, 42, 24, 12, rx=4, fill=metal(svg, c), sw=2.5))
    return parts


def acc_bracelet(svg, c, g, lvl):
    parts = [ellipse(64, 64, 44, 26, fill="none", stroke=OUTLINE, sw=24),
             ellipse(64, 64, 44, 26, fill="none", stroke=metal(svg, c), sw=17)]
    parts.append(ellipse(64, 64, 44, 26, fill="none", stroke=darken(c, 0.3), sw=2, stroke_dasharray="6 8"))
    if g:
        for x in ((64,) if lvl < 3 else (36, 64, 92)):
            y = 90 if x == 64 else 84
            parts.append(gem(x, y, 8 if x == 64 else 6, g))
    return parts


def acc_bangle(svg, c, g, lvl):
    return acc_bracelet(svg, c, g, lvl)


def acc_charm(svg, c, g, lvl):
    parts = [path("M 64 10 L 64 34", stroke="#C0392B", sw=4),
             circle(64, 70, 34, fill=svg.rad([(0, lighten(c, 0.3)), (1, darken(c, 0.2))], cx=0.4, cy=0.35), sw=3),
             circle(64, 70, 24, fill="none", stroke=darken(c, 0.35), sw=2.5),
             path("M 64 54 L 64 86 M 50 62 L 78 78 M 78 62 L 50 78", stroke=darken(c, 0.4), sw=3)]
    return parts


def acc_earring(svg, c, g, lvl):
    parts = [path("M 64 10 Q 78 14 72 28", stroke=OUTLINE, sw=7), path("M 64 10 Q 78 14 72 28", stroke=metal(svg, c), sw=3.5)]
    parts.append(circle(64, 32, 6, fill=metal(svg, c), sw=2.5))
    if g is None:  # a shell
        parts.append(path("M 64 40 L 36 92 Q 64 112 92 92 Z", fill=svg.lin([(0, "#FFF6EE"), (1, "#F0B8A0")]), sw=3))
        for x in (46, 56, 72, 82):
            parts.append(path("M 64 42 L %d 98" % x, stroke="#C88870", sw=2))
    elif lvl in (3, 6):  # star drop
        parts.append(poly(star_points(64, 74, 30, 13, 5), fill=svg.lin([(0, lighten(g, 0.5)), (1, g)]), sw=3))
    elif lvl == 2 or lvl == 4:  # crescent
        parts.append(path("M 76 42 A 30 30 0 1 0 88 96 A 24 24 0 1 1 76 42 Z", fill=svg.lin([(0, lighten(g, 0.5)), (1, g)]), sw=3))
    elif lvl == 5:  # wing
        parts.append(path("M 64 40 Q 28 44 30 96 Q 46 80 50 92 Q 56 76 64 84 Z", fill="#FFFFFF", sw=3))
        parts.append(gem(66, 48, 8, g))
    else:  # pearl drop
        parts.append(path("M 64 38 L 64 50", stroke=metal(svg, c), sw=3))
        parts.append(circle(64, 74, 24, fill=svg.rad([(0, "#FFFFFF"), (1, lighten(g, 0.2) if g != "#FFFFFF" else "#D8DDE8")],
                                                     cx=0.35, cy=0.3), sw=3))
    return parts


def acc_headband(svg, c, g, lvl):
    return [path("M 14 70 Q 64 30 114 70", stroke=OUTLINE, sw=24), path("M 14 70 Q 64 30 114 70", stroke=c, sw=17),
            path("M 18 66 Q 64 28 110 66", stroke=lighten(c, 0.4), sw=3, opacity="0.7"),
            path("M 104 66 Q 112 92 100 110 M 106 68 Q 122 88 118 104", stroke=OUTLINE, sw=10),
            path("M 104 66 Q 112 92 100 110 M 106 68 Q 122 88 118 104", stroke=c, sw=5)]


def acc_amulet(svg, c, g, lvl):
    parts = [path("M 24 10 Q 30 60 64 66 Q 98 60 104 10", stroke=OUTLINE, sw=7),
             path("M 24 10 Q 30 60 64 66 Q 98 60 104 10", stroke=metal(svg, c), sw=3.5, stroke_dasharray="5 3")]
    if lvl in (1, 4):   # round locket
        parts.append(circle(64, 84, 26, fill=metal(svg, c), sw=3))
        parts.append(gem(64, 84, 14, g))
    elif lvl in (2,):   # water drop
        parts.append(path("M 64 58 Q 92 92 64 112 Q 36 92 64 58 Z", fill=svg.lin([(0, lighten(g, 0.5)), (1, g)]), sw=3))
    elif lvl in (3, 5):  # heart
        parts.append(path("M 64 112 Q 28 86 38 68 Q 50 56 64 72 Q 78 56 90 68 Q 100 86 64 112 Z",
                          fill=svg.lin([(0, lighten(g, 0.45)), (1, g)]), sw=3))
        parts.append(path("M 64 72 L 64 66", stroke=metal(svg, c), sw=4))
    else:               # sun / genesis
        parts.append(poly(star_points(64, 88, 30, 18, 8), fill=metal(svg, c), sw=3))
        parts.append(gem(64, 88, 13, g))
    return parts


def acc_brooch(svg, c, g, lvl):
    return [path("M 40 104 Q 30 50 90 18 Q 80 60 40 104 Z", fill=svg.lin([(0, lighten(g, 0.4)), (1, g)]), sw=3),
            path("M 40 104 Q 60 60 88 22", stroke=darken(g, 0.4), sw=2.5),
            circle(46, 92, 14, fill=metal(svg, c), sw=3)]


def acc_insignia(svg, c, g, lvl):
    return [path("M 64 12 L 104 28 Q 104 84 64 116 Q 24 84 24 28 Z", fill=metal(svg, c), sw=3.5),
            path("M 64 24 L 92 36 Q 92 78 64 102 Q 36 78 36 36 Z", fill=svg.lin([(0, lighten(g, 0.3)), (1, g)]), sw=2.5),
            poly(star_points(64, 62, 18, 8, 5), fill="#FFFFFF", sw=2.5)]


def acc_circlet(svg, c, g, lvl):
    return [path("M 14 80 Q 64 50 114 80", stroke=OUTLINE, sw=16), path("M 14 80 Q 64 50 114 80", stroke=metal(svg, c), sw=10),
            path("M 44 68 L 64 36 L 84 68", fill=metal(svg, c), sw=3), gem(64, 56, 10, g)]


def acc_crown(svg, c, g, lvl):
    pts = [(18, 96), (14, 40), (38, 62), (50, 26), (64, 52), (78, 26), (90, 62), (114, 40), (110, 96)]
    parts = [poly(pts, fill=metal(svg, c), sw=3.5), rect(16, 88, 96, 18, rx=5, fill=metal(svg, darken(c, 0.1)), sw=3)]
    for x, y in ((14, 40), (50, 26), (78, 26), (114, 40)):
        parts.append(circle(x, y, 5, fill=lighten(c, 0.5), sw=2))
    parts.append(gem(64, 78, 10, g))
    if lvl >= 5:
        parts.append(gem(36, 97, 5, lighten(g, 0.2), sw=2))
        parts.append(gem(92, 97, 5, lighten(g, 0.2), sw=2))
    return parts


ACC_KINDS = {"ring": acc_ring, "bracelet": acc_bracelet, "bangle": acc_bangle, "charm": acc_charm,
             "earring": acc_earring, "headband": acc_headband, "amulet": acc_amulet, "brooch": acc_brooch,
             "insignia": acc_insignia, "circlet": acc_circlet, "crown": acc_crown}


def accessory(index):
    kind, c, g = ACCESSORIES[index]
    lvl = index // 5
    svg = Svg(S, S)
    svg.add(aura(svg, g or GRADES[lvl][1], lvl))
    svg.add(group(ACC_KINDS[kind](svg, c, g, lvl)))
    svg.add(sparkles(lvl, [(104, 22, 9), (22, 104, 7), (24, 24, 6), (106, 104, 6)]))
    return svg


def build(write):
    for i in range(35):
        write("UI/Weapons/Weapon%02d.svg" % (i + 1), weapon(i))
        write("UI/Accessories/Accessory%02d.svg" % (i + 1), accessory(i))
