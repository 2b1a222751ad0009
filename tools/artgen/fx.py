"""Field effect pictures (Field atlas): particle shapes, health bars, shadow and the fade square.

Particle shapes are white or near white with soft edges: a particle system tints them with its
colours (by element) and draws them additively, so one shape serves every element.
"""
import math

import fieldmeta
from svg import OUTLINE, Svg, circle, ellipse, path, poly, rect, star_points

W = "#FFFFFF"


def glow():
    s = Svg(64, 64)
    s.add(circle(32, 32, 31, fill=s.rad([(0, W, 1), (0.25, W, 0.85), (0.6, W, 0.3), (1, W, 0)]), stroke="none"))
    return s


def spark():
    s = Svg(64, 64)
    s.add(circle(32, 32, 20, fill=s.rad([(0, W, 0.9), (1, W, 0)]), stroke="none"))
    s.add(poly(star_points(32, 32, 31, 4, 4), fill=W, stroke="none"))
    s.add(poly(star_points(32, 32, 16, 3, 4, rot=-45), fill=W, stroke="none", opacity="0.7"))
    return s


def flame():
    s = Svg(64, 96)
    s.add(path("M 32 4 Q 40 26 52 44 Q 62 62 54 78 Q 46 92 32 92 Q 18 92 10 78 Q 2 62 12 44 Q 24 26 32 4 Z",
               fill=s.rad([(0, W, 1), (0.5, W, 0.75), (1, W, 0)], cx=0.5, cy=0.7, r=0.6), stroke="none"))
    s.add(path("M 32 34 Q 38 50 42 60 Q 46 74 32 82 Q 18 74 22 60 Q 26 50 32 34 Z", fill=W, stroke="none", opacity="0.8",
               filter=s.blur(2)))
    return s


def smoke():
    s = Svg(96, 96)
    f = s.blur(4)
    for cx, cy, r in ((34, 54, 24), (58, 44, 26), (62, 64, 22), (44, 36, 18)):
        s.add(circle(cx, cy, r, fill=s.rad([(0, W, 0.9), (1, W, 0.2)]), stroke="none", filter=f))
    return s


def ring():
    s = Svg(128, 128)
    s.add(circle(64, 64, 54, fill="none", stroke=W, sw=10, filter=s.blur(3), opacity="0.9"))
    s.add(circle(64, 64, 54, fill="none", stroke=W, sw=4))
    return s


def slash():
    s = Svg(160, 80)
    s.add(path("M 6 60 Q 80 -14 154 60 Q 80 14 6 60 Z", fill=s.lin([(0, W, 0), (0.3, W, 0.9), (0.6, W, 1), (1, W, 0.1)],
                                                                    0, 0, 1, 0), stroke="none"))
    s.add(path("M 20 56 Q 80 4 140 56", stroke=W, sw=3, opacity="0.9"))
    return s


def shard():
    s = Svg(48, 96)
    s.add(poly([(24, 2), (44, 40), (24, 94), (4, 40)], fill=s.lin([(0, W, 1), (1, W, 0.35)]), stroke="none"))
    s.add(poly([(24, 8), (32, 40), (24, 80)], fill=W, stroke="none", opacity="0.8"))
    s.add(poly([(24, 2), (44, 40), (24, 94), (4, 40)], fill="none", stroke=W, sw=2))
    return s


def bolt():
    s = Svg(64, 160)
    d = "M 40 2 L 14 70 L 32 72 L 18 158 L 52 62 L 34 60 L 50 2 Z"
    s.add(path(d, fill=W, stroke=W, sw=8, filter=s.blur(4), opacity="0.6"))
    s.add(path(d, fill=W, stroke="none"))
    return s


def skull():
    s = Svg(64, 64)
    s.add(path("M 32 4 Q 58 4 58 30 Q 58 42 48 46 L 48 58 L 16 58 L 16 46 Q 6 42 6 30 Q 6 4 32 4 Z", fill=W, stroke="none",
               opacity="0.95"))
    for x in (21, 43):
        s.add(ellipse(x, 30, 8, 9, fill="#000000", stroke="none", opacity="0.7"))
    s.add(path("M 26 58 L 26 50 M 32 58 L 32 50 M 38 58 L 38 50", stroke="#000000", sw=2.5, opacity="0.6"))
    return s


def bubble():
    s = Svg(48, 48)
    s.add(circle(24, 24, 20, fill=s.rad([(0, W, 0.05), (0.75, W, 0.3), (1, W, 0.9)]), stroke=W, sw=2.5))
    s.add(ellipse(17, 16, 6, 4, fill=W, stroke="none", opacity="0.9", transform="rotate(-35 17 16)"))
    return s


def rune():
    s = Svg(192, 192)
    c = 96
    s.add(circle(c, c, 90, fill="none", stroke=W, sw=4))
    s.add(circle(c, c, 78, fill="none", stroke=W, sw=2, opacity="0.8"))
    s.add(circle(c, c, 44, fill="none", stroke=W, sw=3))
    s.add(poly(star_points(c, c, 76, 30, 6), fill="none", stroke=W, sw=2.5))
    for k in range(12):
        a = math.radians(k * 30)
        x, y = c + 84 * math.cos(a), c + 84 * math.sin(a)
        s.add(rect(x - 3, y - 3, 6, 6, fill=W, stroke="none", transform="rotate(%d %g %g)" % (k * 30 + 45, x, y)))
    s.add(circle(c, c, 90, fill=s.rad([(0, W, 0.35), (0.6, W, 0.1), (1, W, 0)]), stroke="none"))
    return s


def swirl():
    s = Svg(128, 128)
    d = ""
    for k in range(3):
        a0 = k * 120
        pts = []
        for i in range(24):
            t = i / 23.0
            a = math.radians(a0 + t * 260)
            r = 8 + t * 52
            pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
        d = "M " + " L ".join("%.1f %.1f" % p for p in pts)
        s.add(path(d, stroke=W, sw=7, opacity="0.85", filter=s.blur(1.2)))
    s.add(circle(64, 64, 60, fill=s.rad([(0, W, 0.5), (1, W, 0)]), stroke="none"))
    return s


def hand():
    s = Svg(96, 128)
    d = ("M 30 126 L 34 70 L 18 44 Q 14 36 22 36 L 36 56 L 32 14 Q 32 6 39 8 L 44 48 L 48 4 Q 52 -2 56 6 L 56 48 "
         "L 64 10 Q 70 4 72 14 L 66 54 L 78 28 Q 84 22 86 32 L 72 76 L 68 126 Z")
    s.add(path(d, fill=s.lin([(0, W, 1), (1, W, 0.2)]), stroke=W, sw=2))
    return s


def scythe_blade():
    s = Svg(160, 160)
    s.add(path("M 80 80 Q 60 16 140 10 Q 96 30 96 80 Z", fill=W, stroke="none"))
    s.add(path("M 80 80 Q 100 144 20 150 Q 64 130 64 80 Z", fill=W, stroke="none"))
    s.add(circle(80, 80, 12, fill=W, stroke="none"))
    s.add(circle(80, 80, 70, fill=s.rad([(0.6, W, 0), (0.9, W, 0.35), (1, W, 0)]), stroke="none"))
    return s


def meteor():
    """A burning rock in its own colours (drawn with normal blending)."""
    s = Svg(128, 128)
    s.add(path("M 64 40 Q 100 20 124 4 Q 110 40 92 76 Z", fill=s.lin([(0, "#FFF2A0", 0), (1, "#FF9A3A", 0.9)], 1, 0, 0, 1),
               stroke="none"))
    s.add(circle(64, 78, 34, fill="#FF7A2A", stroke="none", filter=s.blur(8), opacity="0.8"))
    s.add(path("M 40 70 Q 44 50 66 50 Q 90 54 90 78 Q 88 102 62 104 Q 38 100 40 70 Z",
               fill=s.rad([(0, "#8A5A3A"), (1, "#3A2418")], cx=0.4, cy=0.35), stroke=OUTLINE, sw=3))
    s.add(path("M 52 66 l 8 4 M 70 84 l 6 -6 M 60 92 l 8 2", stroke="#FF9A3A", sw=3))
    return s


def cross():
    s = Svg(48, 48)
    s.add(path("M 18 4 H 30 V 18 H 44 V 30 H 30 V 44 H 18 V 30 H 4 V 18 H 18 Z", fill=W, stroke="none"))
    return s


def soul_orb():
    s = Svg(96, 64)
    s.add(path("M 60 32 Q 30 6 2 22 Q 24 32 2 44 Q 30 58 60 32 Z", fill=s.lin([(0, W, 0), (1, W, 0.9)], 0, 0, 1, 0),
               stroke="none"))
    s.add(circle(64, 32, 26, fill=s.rad([(0, W, 1), (0.5, W, 0.8), (1, W, 0)]), stroke="none"))
    return s


def shadow():
    s = Svg(100, 30)
    s.add(ellipse(50, 15, 48, 13, fill=s.rad([(0, "#000000", 0.45), (0.7, "#000000", 0.3), (1, "#000000", 0)]), stroke="none"))
    return s


def hp_frame():
    s = Svg(88, 16)
    s.add(rect(2, 2, 84, 12, rx=6, fill="#1E2230", stroke=OUTLINE, sw=2.5, fill_opacity="0.85"))
    return s


def hp_fill(colour, light):
    s = Svg(80, 8)
    s.add(rect(0, 0, 80, 8, rx=4, fill=s.lin([(0, light), (0.5, colour), (1, colour)]), stroke="none"))
    s.add(rect(3, 1.2, 74, 2, rx=1, fill="#FFFFFF", stroke="none", opacity="0.45"))
    return s


def square():
    s = Svg(16, 16)
    s.add(rect(0, 0, 16, 16, fill=W, stroke="none"))
    return s


SHAPES = {"Fx_Glow": glow, "Fx_Spark": spark, "Fx_Flame": flame, "Fx_Smoke": smoke, "Fx_Ring": ring, "Fx_Slash": slash,
          "Fx_Shard": shard, "Fx_Bolt": bolt, "Fx_Skull": skull, "Fx_Bubble": bubble, "Fx_Rune": rune, "Fx_Swirl": swirl,
          "Fx_Hand": hand, "Fx_ScytheBlade": scythe_blade, "Fx_Meteor": meteor, "Fx_Cross": cross, "Fx_SoulOrb": soul_orb}


def build(write):
    for name, fn in SHAPES.items():
        write("Field/Fx/%s.svg" % name, fn())
    fieldmeta.pivot("Fx_Hand", 0.5, 0.0)
    write("Field/Units/Shadow.svg", shadow())
    write("Field/Units/Hp_Frame.svg", hp_frame())
    write("Field/Units/Hp_FillRed.svg", hp_fill("#E84A4A", "#FF8A7A"))
    write("Field/Units/Hp_FillGreen.svg", hp_fill("#4CC060", "#9BEA8A"))
    for name in ("Hp_FillRed", "Hp_FillGreen"):
        fieldmeta.pivot(name, 0.0, 0.5)
    write("Field/Units/Fade.svg", square())
