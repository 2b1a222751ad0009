"""Skill icons (128 x 128): a tile in the colour of the skill's element with a white emblem.

Elements: Dark (deep purple), Light (gold), Water (blue), Wind (green), Fire (red), Soul (violet).
"""
import math

from palette import ELEMENTS
from svg import (OUTLINE, Svg, circle, darken, ellipse, group, lighten, path, poly, rect, regular, star_points)

S = 128
W = "#FFFFFF"


def _o(d, sw=3, fill=W):
    """An emblem shape: white fill with the soft dark outline."""
    return path(d, fill=fill, stroke=OUTLINE, sw=sw)


def _line(d, width=9, colour=W):
    return group([path(d, stroke=OUTLINE, sw=width + 5), path(d, stroke=colour, sw=width)])


def em_strike(c):       # fist-sized impact burst with a sword
    return [poly(star_points(64, 64, 46, 22, 8), fill=lighten(c, 0.6), sw=3),
            _line("M 36 92 L 88 40", 10), _line("M 40 76 L 52 88", 7)]


def em_whirl(c):
    return [_line("M 64 64 m -36 0 a 36 36 0 1 1 36 36", 8), _line("M 64 64 m -20 0 a 20 20 0 1 1 20 20", 6),
            poly([(92, 96), (70, 100), (84, 84)], fill=W, sw=2.5)]


def em_slam(c):
    return [_o("M 44 20 H 84 V 50 H 44 Z"), _line("M 64 50 V 78", 8),
            _line("M 20 96 L 40 88 L 52 102 L 64 86 L 76 102 L 88 88 L 108 96", 6)]


def em_heal(c):
    return [_o("M 64 104 Q 22 76 28 48 Q 38 28 64 44 Q 90 28 100 48 Q 106 76 64 104 Z", fill=lighten(c, 0.5)),
            _o("M 56 50 H 72 V 62 H 84 V 78 H 72 V 90 H 56 V 78 H 44 V 62 H 56 Z")]


def em_soulburst(c):
    out = [circle(64, 64, 18, fill=W, sw=3)]
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x, y = 64 + 38 * math.cos(a), 64 + 38 * math.sin(a)
        out.append(_o("M %g %g q 8 -6 8 -14 q 4 10 -2 18 q -6 8 -6 -4 z" % (x - 2, y + 4), sw=2.5))
    return out


def em_warcry(c):
    return [_o("M 30 48 L 54 48 L 78 28 L 78 100 L 54 80 L 30 80 Z"),
            _line("M 90 44 Q 100 64 90 84", 5), _line("M 102 34 Q 118 64 102 94", 5)]


def em_shadowleap(c):
    return [_o("M 84 24 A 40 40 0 1 0 100 92 A 32 32 0 1 1 84 24 Z", fill=lighten(c, 0.55)),
            _line("M 26 96 Q 48 60 80 52", 6), poly([(86, 50), (72, 44), (76, 60)], fill=W, sw=2.5)]


def em_poison(c):
    return [_o("M 30 70 Q 20 50 40 44 Q 44 24 66 30 Q 84 18 94 38 Q 112 42 104 62 Q 110 80 88 82 L 40 82 Q 24 82 30 70 Z",
               fill=lighten(c, 0.55)),
            _o("M 48 92 q 6 10 0 16 q -6 -6 0 -16 z", sw=2.5), _o("M 72 90 q 6 10 0 16 q -6 -6 0 -16 z", sw=2.5),
            circle(56, 58, 5, fill=OUTLINE, stroke="none"), circle(76, 58, 5, fill=OUTLINE, stroke="none")]


def em_thrust(c):
    return [_line("M 22 106 L 92 36", 8), _o("M 104 24 L 98 52 L 88 40 L 76 30 Z"),
            _line("M 30 70 L 50 70 M 40 54 L 60 54 M 58 96 L 58 76", 4)]


def em_cloud(c):
    return [_o("M 26 76 Q 18 56 40 52 Q 42 30 66 34 Q 86 22 96 44 Q 116 48 106 72 Q 106 84 90 84 L 40 84 Q 26 84 26 76 Z",
               fill=lighten(c, 0.45)),
            _line("M 54 88 L 46 106 M 74 88 L 66 106", 5)]


def em_bolt(c):
    return [_o("M 72 12 L 36 70 L 60 70 L 50 116 L 94 52 L 68 52 L 82 12 Z", fill=lighten(c, 0.6))]


def em_tornado(c):
    return [_line("M 26 30 H 102", 8), _line("M 34 50 H 94", 8), _line("M 44 70 H 84", 7), _line("M 54 88 H 74", 6),
            _line("M 60 104 H 66", 5)]


def em_harvest(c):
    return [_line("M 34 108 L 78 30", 7),
            _o("M 76 26 Q 104 28 110 58 Q 94 42 72 44 Z"),
            _o("M 40 56 q 10 -10 20 0 q 0 14 -10 18 q -10 -4 -10 -18 z", sw=2.5, fill=lighten(c, 0.6))]


def em_meteor(c):
    return [_line("M 24 24 L 66 66", 12, lighten(c, 0.5)), _line("M 40 16 L 70 46", 6, lighten(c, 0.6)),
            circle(78, 78, 26, fill=W, sw=3), circle(72, 72, 8, fill=lighten(c, 0.4), stroke="none")]


def em_grasp(c):
    return [_o("M 40 112 L 40 64 Q 40 56 46 56 Q 52 56 52 64 L 52 40 Q 52 32 58 32 Q 64 32 64 40 L 64 36 Q 64 28 70 28 "
               "Q 76 28 76 36 L 76 42 Q 76 34 82 34 Q 88 34 88 42 L 88 84 Q 88 104 76 112 Z", fill=lighten(c, 0.7)),
            _line("M 20 112 H 108", 5)]


def em_snipe(c):
    return [circle(64, 64, 36, fill="none", stroke=OUTLINE, sw=12), circle(64, 64, 36, fill="none", stroke=W, sw=6),
            _line("M 64 14 V 44 M 64 84 V 114 M 14 64 H 44 M 84 64 H 114", 6), circle(64, 64, 7, fill=W, sw=3)]


def em_judgement(c):
    return [_line("M 64 116 L 64 36", 7), _o("M 64 30 Q 30 18 16 48 Q 40 38 64 46 Q 88 38 112 48 Q 98 18 64 30 Z"),
            poly(star_points(64, 20, 12, 5, 4), fill=W, sw=2.5)]


def em_hellgate(c):
    return [_o("M 30 112 V 56 Q 30 20 64 20 Q 98 20 98 56 V 112 Z", fill=darken(c, 0.5)),
            path("M 42 112 V 60 Q 42 34 64 34 Q 86 34 86 60 V 112", fill=lighten(c, 0.3), stroke="none", opacity="0.7"),
            _o("M 64 96 q -16 -10 -8 -30 q 4 10 8 6 q -2 -14 8 -22 q 0 16 8 20 q 6 18 -16 26 z", sw=2.5,
               fill="#FFD08A")]


def em_rage(c):
    return [_o("M 30 40 L 50 54 L 40 30 L 64 48 L 88 30 L 78 54 L 98 40 L 92 70 Q 92 104 64 108 Q 36 104 36 70 Z",
               fill=lighten(c, 0.5)),
            _line("M 46 70 L 58 76 M 82 70 L 70 76", 5), _line("M 52 92 Q 64 84 76 92", 4)]


def em_bladestorm(c):
    out = []
    for i in range(4):
        a = i * 90
        out.append(group(_o("M 64 64 L 70 20 Q 86 30 80 52 Z"), transform="rotate(%d 64 64)" % a))
    out.append(circle(64, 64, 10, fill=lighten(c, 0.5), sw=3))
    return out


def em_sanctuary(c):
    return [_o("M 18 96 Q 18 36 64 30 Q 110 36 110 96 Z", fill=lighten(c, 0.6)), _line("M 14 98 H 114", 6),
            _line("M 64 44 V 82 M 50 58 H 78", 6)]


def em_starfall(c):
    return [poly(star_points(50, 52, 26, 11, 5), fill=W, sw=3), poly(star_points(90, 36, 13, 6, 5), fill=W, sw=2.5),
            poly(star_points(88, 90, 15, 6, 5), fill=W, sw=2.5), _line("M 18 112 L 34 84", 4), _line("M 60 112 L 70 96", 4)]


def em_shatter(c):
    return [_o("M 64 16 L 84 44 L 108 52 L 88 76 L 96 108 L 64 94 L 32 108 L 40 76 L 20 52 L 44 44 Z", fill=lighten(c, 0.55)),
            _line("M 64 30 L 60 60 L 76 70 L 62 96 M 60 60 L 40 62", 3, darken(c, 0.2))]


def em_abyss(c):
    return [_line("M 64 64 m -40 0 a 40 40 0 0 1 80 0", 6), _line("M 64 64 m 30 0 a 30 30 0 0 1 -60 0", 6),
            _line("M 64 64 m -20 0 a 20 20 0 0 1 40 0", 5), circle(64, 64, 9, fill=OUTLINE, stroke=W, sw=3)]


def em_thunder(c):
    return [_o("M 26 56 Q 20 38 40 36 Q 48 18 70 24 Q 92 18 98 38 Q 112 44 102 58 L 30 58 Z", fill=lighten(c, 0.5)),
            _o("M 66 58 L 48 88 L 62 88 L 54 114 L 82 78 L 68 78 L 78 58 Z", sw=2.5)]


def em_holylight(c):
    out = [circle(64, 64, 22, fill=W, sw=3)]
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = 30, 50 if i % 2 == 0 else 42
        out.append(_line("M %g %g L %g %g" % (64 + r0 * math.cos(a), 64 + r0 * math.sin(a), 64 + r1 * math.cos(a),
                                              64 + r1 * math.sin(a)), 4))
    return out


def em_flamepillar(c):
    return [_o("M 64 114 Q 30 104 34 70 Q 38 50 52 40 Q 50 58 60 62 Q 56 36 72 14 Q 74 40 88 52 Q 100 66 96 86 "
               "Q 92 108 64 114 Z", fill=lighten(c, 0.55)),
            _o("M 64 108 Q 48 100 52 84 Q 58 90 62 86 Q 62 72 70 64 Q 72 80 80 88 Q 80 104 64 108 Z", sw=2.5,
               fill="#FFE08A")]


def em_icespikes(c):
    return [_o("M 20 108 L 34 52 L 48 108 Z"), _o("M 44 108 L 64 22 L 84 108 Z"), _o("M 80 108 L 94 60 L 108 108 Z"),
            _line("M 14 110 H 114", 4)]


def em_spirits(c):
    return [_o("M 30 96 Q 26 60 50 48 Q 44 30 58 20 Q 62 36 74 40 Q 102 46 100 76 Q 98 100 74 108 Q 84 96 72 88 "
               "Q 60 104 30 96 Z", fill=lighten(c, 0.6)),
            circle(64, 62, 5, fill=OUTLINE, stroke="none"), circle(82, 62, 5, fill=OUTLINE, stroke="none")]


def em_voidorb(c):
    return [circle(64, 64, 34, fill=darken(c, 0.6), stroke=OUTLINE, sw=3),
            _line("M 64 64 m -44 0 a 44 14 0 1 0 88 0 a 44 14 0 1 0 -88 0", 4),
            circle(54, 54, 8, fill=W, stroke="none", opacity="0.8")]


# (element, emblem) by skill Id; names follow the skill table.
SKILLS = [
    ("Fire", em_strike),        # 1 Power Strike
    ("Wind", em_whirl),         # 2 Whirlwind
    ("Fire", em_slam),          # 3 Ground Slam
    ("Light", em_heal),         # 4 Healing Flow
    ("Soul", em_soulburst),     # 5 Soul Burst
    ("Light", em_warcry),       # 6 War Cry
    ("Dark", em_shadowleap),    # 7 Shadow Leap
    ("Wind", em_poison),        # 8 Poison Mist
    ("Water", em_thrust),       # 9 Piercing Thrust
    ("Dark", em_cloud),         # 10 Dark Cloud
    ("Fire", em_bolt),          # 11 Hellbolt
    ("Water", em_tornado),      # 12 Frost Tornado
    ("Soul", em_harvest),       # 13 Soul Harvest
    ("Fire", em_meteor),        # 14 Meteor
    ("Dark", em_grasp),         # 15 Grasp of the Dead
    ("Water", em_snipe),        # 16 Snipe
    ("Light", em_judgement),    # 17 Judgement Scythe
    ("Dark", em_hellgate),      # 18 Hellgate
    ("Fire", em_rage),          # 19 Berserker Rage
    ("Wind", em_bladestorm),    # 20 Blade Storm
    ("Light", em_sanctuary),    # 21 Sanctuary
    ("Water", em_starfall),     # 22 Starfall
    ("Soul", em_shatter),       # 23 Soul Shatter
    ("Dark", em_abyss),         # 24 Abyssal Storm
    ("Water", em_thunder),      # 25 (spare) storm cloud
    ("Light", em_holylight),    # 26 (spare) holy light
    ("Fire", em_flamepillar),   # 27 (spare) flame pillar
    ("Water", em_icespikes),    # 28 (spare) ice spikes
    ("Soul", em_spirits),       # 29 (spare) spirit wisp
    ("Dark", em_voidorb),       # 30 (spare) void orb
]


def tile(svg, element):
    c = ELEMENTS[element]
    top, bottom = lighten(c, 0.25), darken(c, 0.45)
    if element == "Light":
        top, bottom = "#FFF1B8", "#E0A020"
    parts = [rect(4, 4, 120, 120, rx=22, fill=svg.lin([(0, top), (1, bottom)]), sw=3)]
    parts.append(rect(10, 10, 108, 108, rx=17, fill="none", stroke=lighten(c, 0.5), sw=2, opacity="0.5"))
    parts.append(circle(64, 60, 44, fill=svg.rad([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0.0)]), stroke="none"))
    # corner motif per element so the family reads even without colour
    motif = {
        "Dark": lambda x, y: circle(x, y, 4, fill=darken(c, 0.6), stroke="none"),
        "Light": lambda x, y: poly(star_points(x, y, 6, 2, 4), fill=W, stroke="none", opacity="0.8"),
        "Water": lambda x, y: path("M %g %g q 4 6 0 9 q -4 -3 0 -9 z" % (x, y - 5), fill=W, stroke="none", opacity="0.7"),
        "Wind": lambda x, y: path("M %g %g q 6 -4 10 0" % (x - 5, y), stroke=W, sw=2, opacity="0.7"),
        "Fire": lambda x, y: path("M %g %g q 5 -6 0 -11 q -5 5 0 11 z" % (x, y + 5), fill="#FFE08A", stroke="none", opacity="0.8"),
        "Soul": lambda x, y: circle(x, y, 3.5, fill=W, stroke="none", opacity="0.7"),
    }[element]
    for x, y in ((20, 20), (108, 20), (20, 108), (108, 108)):
        parts.append(motif(x, y))
    return parts


def skill(i):
    element, emblem = SKILLS[i]
    svg = Svg(S, S)
    svg.add(group(tile(svg, element)))
    svg.add(group(emblem(ELEMENTS[element]), transform="translate(64 64) scale(0.86) translate(-64 -64)"))
    return svg


def build(write):
    for i in range(len(SKILLS)):
        write("UI/Skills/Skill%02d.svg" % (i + 1), skill(i))
