"""Monsters (Field atlas): one picture per monster Resource of the monster table, facing left.

Every monster is drawn in a 200 x 200 design box with its feet on y = 190 and then scaled:
ordinary monsters to 120 px (about 1.1 units tall at most), bosses to 260 px (2.3-2.6 units).
The pivot is the middle of the feet, so the template's root stands where the monster stands.
Each chapter has its own kinds of creature; the boss of a chapter is its own kind, larger, with
horns, crowns or armour on top.
"""
import math

import fieldmeta
from svg import (OUTLINE, Svg, circle, darken, ellipse, group, lighten, mix, path, poly, rect, star_points)

NORMAL_PX = 120
BOSS_PX = 260
GROUND = 190


def shade(s, c):
    return s.rad([(0, lighten(c, 0.35)), (0.6, c), (1, darken(c, 0.25))], cx=0.38, cy=0.3, r=0.75)


def eyes(x, y, r=11, gap=26, angry=False, colour="#FFFFFF", pupil=OUTLINE, sleepy=False):
    """Two eyes looking left; x is the left eye's centre."""
    out = []
    for k, ex in enumerate((x, x + gap)):
        rr = r * (0.9 if k else 1.0)
        out.append(ellipse(ex, y, rr * 0.85, rr, fill=colour, sw=3))
        if sleepy:
            out.append(path("M %g %g L %g %g" % (ex - rr * 0.8, y - rr * 0.1, ex + rr * 0.8, y - rr * 0.1),
                            stroke=OUTLINE, sw=3))
        out.append(ellipse(ex - rr * 0.3, y + rr * 0.15, rr * 0.45, rr * 0.55, fill=pupil, stroke="none"))
        out.append(circle(ex - rr * 0.45, y - rr * 0.15, rr * 0.2, fill="#FFFFFF", stroke="none"))
        if angry:
            out.append(path("M %g %g L %g %g" % (ex - rr, y - rr * 1.25 - (4 if k else 0), ex + rr, y - rr * 1.25 + (4 if not k else -6)
                                                 + (8 if not k else 0)), stroke=OUTLINE, sw=5))
    return out


def mouth(x, y, w=14, fangs=False, open_=False):
    out = []
    if open_:
        out.append(path("M %g %g Q %g %g %g %g Z" % (x - w / 2, y, x, y + w * 0.9, x + w / 2, y), fill="#7A1F2B", sw=3))
    else:
        out.append(path("M %g %g Q %g %g %g %g" % (x - w / 2, y, x, y + w * 0.45, x + w / 2, y), stroke=OUTLINE, sw=3))
    if fangs:
        for fx in (x - w * 0.3, x + w * 0.2):
            out.append(poly([(fx - 3, y + 1), (fx + 3, y + 1), (fx, y + 9)], fill="#FFFFFF", sw=2))
    return out


def horns(s, x, y, size, colour, spread=1.0):
    out = []
    for k, sx in enumerate((-1, 1)):
        bx = x + sx * size * 0.9 * spread
        out.append(path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" %
                        (bx - sx * size * 0.35, y, bx + sx * size * 0.2, y - size * 0.7, bx + sx * size * 0.55,
                         y - size * 1.25, bx + sx * size * 0.05, y - size * 0.55, bx + sx * size * 0.4, y),
                        fill=s.lin([(0, lighten(colour, 0.4)), (1, colour)]), sw=3))
    return out


def crown(s, x, y, w, colour="#FFC845", gem="#E84A4A"):
    pts = [(x - w / 2, y), (x - w / 2, y - w * 0.45), (x - w / 4, y - w * 0.2), (x, y - w * 0.55),
           (x + w / 4, y - w * 0.2), (x + w / 2, y - w * 0.45), (x + w / 2, y)]
    return [poly(pts, fill=s.lin([(0, lighten(colour, 0.4)), (1, darken(colour, 0.1))]), sw=3),
            circle(x, y - w * 0.12, w * 0.08, fill=gem, sw=2)]


def shadow_under(cx, w):
    """The ground shadow is its own part of the template (it must not bob with a flyer), so the
    picture only records how wide it is."""
    SHADOW_W[0] = w
    return ""


SHADOW_W = [100]


# --- kinds ---------------------------------------------------------------------------------------

def blob(s, c, f):
    out = [shadow_under(100, 120)]
    top = f.get("top", 70)
    d = "M 34 %d Q 30 %d 60 %d Q 100 %d 140 %d Q 172 %d 166 %d Q 170 %d 100 %d Q 30 %d 34 %d Z" % (
        GROUND - 4, GROUND - 60, top + 10, top - 6, top + 10, GROUND - 60, GROUND - 4, GROUND + 2, GROUND + 2,
        GROUND + 2, GROUND - 4)
    out.append(path(d, fill=shade(s, c), sw=4, opacity=f.get("alpha", None)))
    out.append(ellipse(78, top + 28, 16, 9, fill="#FFFFFF", stroke="none", opacity="0.45",
                       transform="rotate(-25 78 %d)" % (top + 28)))
    if f.get("spikes"):
        for k in range(4):
            x = 70 + k * 20
            out.append(poly([(x - 8, top + 12 + abs(k - 1.5) * 6), (x, top - 12 + abs(k - 1.5) * 8),
                             (x + 8, top + 12 + abs(k - 1.5) * 6)], fill=f.get("spike_colour", darken(c, 0.2)), sw=3))
    if f.get("flame"):
        out.append(path("M 84 %d Q 80 %d 96 %d Q 100 %d 108 %d Q 120 %d 114 %d Z" % (
            top + 8, top - 16, top - 34, top - 14, top - 26, top - 6, top + 8), fill=f["flame"], sw=3))
    if f.get("antenna"):
        out.append(path("M 100 %d Q 96 %d 88 %d" % (top - 4, top - 24, top - 34), stroke=OUTLINE, sw=4))
        out.append(circle(88, top - 36, 7, fill=f["antenna"], sw=3))
    out += eyes(70, GROUND - 62, 12, 30)
    out += mouth(84, GROUND - 38, 16, fangs=f.get("fangs"))
    return out


def beast(s, c, f):
    out = [shadow_under(104, 130)]
    dark = darken(c, 0.22)
    belly = f.get("belly", lighten(c, 0.45))
    # legs behind, body, legs in front
    for x in (120, 66):
        out.append(rect(x + 8, GROUND - 36, 16, 36, rx=7, fill=dark, sw=3))
    if f.get("tail", True):
        out.append(path("M 150 %d Q 182 %d 176 %d Q 170 %d 150 %d" % (GROUND - 70, GROUND - 92, GROUND - 120,
                                                                     GROUND - 86, GROUND - 56), fill=dark, sw=3))
    out.append(ellipse(112, GROUND - 62, 52, 36, fill=shade(s, c), sw=4))
    out.append(ellipse(108, GROUND - 44, 34, 14, fill=belly, stroke="none", opacity="0.8"))
    if f.get("mane"):
        out.append(path("M 70 %d Q 84 %d 96 %d Q 94 %d 78 %d Z" % (GROUND - 110, GROUND - 120, GROUND - 80, GROUND - 50,
                                                                   GROUND - 48), fill=f["mane"], sw=3))
    for x in (136, 76):
        out.append(rect(x, GROUND - 30, 17, 30, rx=7, fill=c, sw=3))
    # head on the left
    hx, hy = 62, GROUND - 92
    ears = f.get("ears", "pointy")
    if ears == "pointy":
        for ex in (50, 76):
            out.append(poly([(ex - 10, hy - 18), (ex - 2, hy - 48), (ex + 10, hy - 16)], fill=dark, sw=3))
    elif ears == "long":
        for ex, rot in ((52, -12), (72, 10)):
            out.append(ellipse(ex, hy - 44, 9, 28, fill=c, sw=3, transform="rotate(%d %d %d)" % (rot, ex, hy - 44)))
            out.append(ellipse(ex, hy - 42, 4, 18, fill="#FFB3C1", stroke="none", transform="rotate(%d %d %d)" % (rot, ex, hy - 42)))
    elif ears == "round":
        for ex in (46, 78):
            out.append(circle(ex, hy - 26, 12, fill=dark, sw=3))
    out.append(circle(hx, hy, 34, fill=shade(s, c), sw=4))
    out.append(ellipse(hx - 24, hy + 12, 16, 12, fill=belly, sw=3))       # snout
    out.append(ellipse(hx - 34, hy + 6, 6, 4.5, fill=OUTLINE, stroke="none"))
    if f.get("tusks"):
        out.append(path("M %g %g Q %g %g %g %g" % (hx - 26, hy + 20, hx - 40, hy + 16, hx - 38, hy + 4), fill="#FFF6E0", sw=3))
    if f.get("horns"):
        out += horns(s, hx + 4, hy - 24, 16, f["horns"], 1.0)
    out += eyes(hx - 14, hy - 8, 9, 20, angry=f.get("angry", False))
    return out


def biped(s, c, f):
    out = [shadow_under(100, 100)]
    dark = darken(c, 0.25)
    skin = f.get("skin", c)
    for x in (80, 104):
        out.append(rect(x, GROUND - 44, 18, 44, rx=7, fill=dark, sw=3))
    body_c = f.get("armour", c)
    out.append(path("M 66 %d Q 62 %d 100 %d Q 138 %d 134 %d Q 132 %d 100 %d Q 68 %d 66 %d Z" % (
        GROUND - 44, GROUND - 110, GROUND - 112, GROUND - 110, GROUND - 44, GROUND - 34, GROUND - 34, GROUND - 34,
        GROUND - 44), fill=shade(s, body_c), sw=4))
    if f.get("ribs"):
        for k in range(3):
            y = GROUND - 94 + k * 14
            out.append(path("M 80 %d Q 100 %d 120 %d" % (y, y + 6, y), stroke=darken(body_c, 0.4), sw=3))
    if f.get("gears"):
        out.append(circle(100, GROUND - 74, 14, fill=lighten(body_c, 0.3), sw=3))
        out.append(circle(100, GROUND - 74, 5, fill=OUTLINE, stroke="none"))
    # arm behind, arm in front holding something
    out.append(path("M 128 %d Q 150 %d 144 %d" % (GROUND - 98, GROUND - 80, GROUND - 56), stroke=OUTLINE, sw=17))
    out.append(path("M 128 %d Q 150 %d 144 %d" % (GROUND - 98, GROUND - 80, GROUND - 56), stroke=dark, sw=11))
    held = f.get("held")
    if held == "club":
        out.append(path("M 56 %d L 34 %d" % (GROUND - 62, GROUND - 126), stroke=OUTLINE, sw=16))
        out.append(path("M 56 %d L 34 %d" % (GROUND - 62, GROUND - 126), stroke="#A0703A", sw=10))
    elif held == "sword":
        out.append(path("M 56 %d L 30 %d" % (GROUND - 62, GROUND - 140), stroke=OUTLINE, sw=12))
        out.append(path("M 56 %d L 30 %d" % (GROUND - 62, GROUND - 140), stroke=f.get("blade", "#D5DEE8"), sw=7))
        out.append(path("M 46 %d L 68 %d" % (GROUND - 78, GROUND - 70), stroke=OUTLINE, sw=8))
    elif held == "trident":
        out.append(path("M 58 %d L 40 %d" % (GROUND - 40, GROUND - 150), stroke=OUTLINE, sw=9))
        out.append(path("M 58 %d L 40 %d" % (GROUND - 40, GROUND - 150), stroke="#FFC845", sw=4))
        out.append(path("M 28 %d L 40 %d L 54 %d M 40 %d L 36 %d" % (GROUND - 150, GROUND - 140, GROUND - 154,
                                                                     GROUND - 140, GROUND - 162), stroke=OUTLINE, sw=4))
    elif held == "staff":
        out.append(path("M 56 %d L 44 %d" % (GROUND - 30, GROUND - 150), stroke=OUTLINE, sw=10))
        out.append(path("M 56 %d L 44 %d" % (GROUND - 30, GROUND - 150), stroke="#6A4A8A", sw=5))
        out.append(circle(43, GROUND - 156, 11, fill=f.get("orb", "#7FFFD4"), sw=3))
    out.append(path("M 72 %d Q 50 %d 56 %d" % (GROUND - 98, GROUND - 80, GROUND - 60), stroke=OUTLINE, sw=17))
    out.append(path("M 72 %d Q 50 %d 56 %d" % (GROUND - 98, GROUND - 80, GROUND - 60), stroke=skin, sw=11))
    out.append(circle(56, GROUND - 58, 9, fill=skin, sw=3))
    # head
    hx, hy = 96, GROUND - 134
    if f.get("horns"):
        out += horns(s, hx, hy - 18, 16, f["horns"], 0.9)
    if f.get("ears"):
        for ex in (hx - 34, hx + 34):
            out.append(poly([(ex, hy - 6), (ex + (-18 if ex < hx else 18), hy - 22), (ex, hy + 10)], fill=skin, sw=3))
    head_c = f.get("head", skin)
    out.append(circle(hx, hy, 32, fill=shade(s, head_c), sw=4))
    if f.get("helmet"):
        out.append(path("M %g %g Q %g %g %g %g L %g %g Z" % (hx - 34, hy + 2, hx, hy - 52, hx + 34, hy + 2, hx - 34, hy + 2),
                        fill=shade(s, f["helmet"]), sw=4))
        out.append(rect(hx - 30, hy - 4, 44, 8, rx=3, fill=OUTLINE, stroke="none"))
        out.append(ellipse(hx - 20, hy, 4, 3, fill=f.get("glow", "#FF4A4A"), stroke="none"))
        out.append(ellipse(hx - 4, hy, 4, 3, fill=f.get("glow", "#FF4A4A"), stroke="none"))
    elif f.get("skull"):
        out.append(ellipse(hx - 16, hy - 2, 8, 9, fill=OUTLINE, stroke="none"))
        out.append(ellipse(hx + 6, hy - 2, 7, 8, fill=OUTLINE, stroke="none"))
        out.append(circle(hx - 16, hy - 2, 3, fill=f.get("glow", "#7FE3FF"), stroke="none"))
        out.append(circle(hx + 6, hy - 2, 2.6, fill=f.get("glow", "#7FE3FF"), stroke="none"))
        out.append(path("M %g %g L %g %g M %g %g L %g %g M %g %g L %g %g" % (hx - 18, hy + 16, hx - 18, hy + 24, hx - 8, hy + 17,
                                                                            hx - 8, hy + 25, hx + 2, hy + 16, hx + 2, hy + 24),
                        stroke=OUTLINE, sw=3))
    else:
        out += eyes(hx - 18, hy - 4, 9, 22, angry=f.get("angry", False), colour=f.get("eye", "#FFFFFF"))
        out += mouth(hx - 8, hy + 14, 14, fangs=f.get("fangs", False))
    if f.get("crown"):
        out += crown(s, hx, hy - 26, 44)
    if f.get("hood"):
        out.append(path("M %g %g Q %g %g %g %g Q %g %g %g %g" % (hx - 36, hy + 10, hx - 30, hy - 48, hx + 8, hy - 44,
                                                                 hx + 40, hy - 36, hx + 36, hy + 14), fill=shade(s, f["hood"]), sw=4))
    return out


def flyer(s, c, f):
    out = [shadow_under(100, 80)]
    cy = GROUND - 96
    wing = f.get("wing", darken(c, 0.2))
    kind = f.get("wings", "bat")
    for sx in (1, -1):
        if kind == "bat":
            d = "M 100 %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d 100 %d Z" % (
                cy - 10, 100 + sx * 40, cy - 60, 100 + sx * 90, cy - 40, 100 + sx * 78, cy - 10, 100 + sx * 84, cy + 4,
                100 + sx * 60, cy - 4, 100 + sx * 58, cy + 14, 100 + sx * 30, cy + 4, cy + 10)
        elif kind == "feather":
            d = "M 100 %d Q %d %d %d %d Q %d %d %d %d Q %d %d 100 %d Z" % (
                cy - 6, 100 + sx * 50, cy - 70, 100 + sx * 92, cy - 54, 100 + sx * 80, cy - 20, 100 + sx * 64, cy + 6,
                100 + sx * 30, cy + 16, cy + 12)
        else:  # moth / fairy wings
            d = "M 100 %d Q %d %d %d %d Q %d %d 100 %d Z M 100 %d Q %d %d %d %d Q %d %d 100 %d Z" % (
                cy - 6, 100 + sx * 80, cy - 80, 100 + sx * 84, cy - 20, 100 + sx * 60, cy + 4, cy + 4,
                cy + 6, 100 + sx * 60, cy + 20, 100 + sx * 56, cy + 46, 100 + sx * 24, cy + 40, cy + 12)
        out.append(path(d, fill=s.lin([(0, lighten(wing, 0.35)), (1, wing)]), sw=3.5, opacity=f.get("wing_alpha", None)))
        if kind == "moth":
            out.append(circle(100 + sx * 60, cy - 34, 9, fill=f.get("spot", lighten(wing, 0.6)), stroke="none", opacity="0.9"))
    if f.get("ghost"):
        out.append(path("M 62 %d Q 62 %d 100 %d Q 138 %d 138 %d L 138 %d Q 128 %d 120 %d Q 110 %d 100 %d Q 90 %d 80 %d "
                        "Q 70 %d 62 %d Z" % (cy, cy - 56, cy - 56, cy - 56, cy, cy + 50, cy + 38, cy + 52, cy + 38, cy + 52,
                                             cy + 38, cy + 52, cy + 38, cy + 50), fill=shade(s, c), sw=4, opacity="0.92"))
    else:
        out.append(ellipse(100, cy, 38, 36, fill=shade(s, c), sw=4))
        out.append(ellipse(96, cy + 14, 22, 14, fill=f.get("belly", lighten(c, 0.4)), stroke="none", opacity="0.8"))
    if f.get("ears"):
        for ex in (78, 116):
            out.append(poly([(ex - 10, cy - 26), (ex - 2, cy - 56), (ex + 10, cy - 26)], fill=c, sw=3))
    if f.get("crest"):
        out.append(path("M 94 %d Q 96 %d 112 %d Q 104 %d 118 %d Q 106 %d 104 %d" % (cy - 32, cy - 62, cy - 70, cy - 52,
                                                                                  cy - 56, cy - 40, cy - 32), fill=f["crest"], sw=3))
    if f.get("antennae"):
        out.append(path("M 86 %d Q 76 %d 66 %d M 104 %d Q 104 %d 96 %d" % (cy - 30, cy - 56, cy - 62, cy - 32, cy - 58, cy - 68),
                        stroke=OUTLINE, sw=3))
    if f.get("hair"):
        out.append(path("M 64 %d Q 70 %d 104 %d Q 140 %d 134 %d Q 120 %d 108 %d Q 90 %d 64 %d Z" % (
            cy - 6, cy - 50, cy - 44, cy - 40, cy + 10, cy - 20, cy - 24, cy - 28, cy - 6), fill=f["hair"], sw=3))
    out += eyes(82, cy - 8, 10, 24, angry=f.get("angry", False), colour=f.get("eye", "#FFFFFF"))
    if f.get("beak"):
        out.append(poly([(70, cy + 2), (52, cy + 10), (72, cy + 16)], fill=f["beak"], sw=3))
    else:
        out += mouth(90, cy + 14, 12, fangs=f.get("fangs", False))
    # little feet or a wisp tail under it
    if f.get("tail"):
        out.append(path("M 86 %d Q 96 %d 104 %d Q 112 %d 100 %d Z" % (cy + 30, cy + 70, cy + 84, cy + 56, cy + 30),
                        fill=f["tail"], sw=3))
    elif not f.get("ghost"):
        out.append(path("M 90 %d L 88 %d M 108 %d L 110 %d" % (cy + 34, cy + 46, cy + 34, cy + 46), stroke=OUTLINE, sw=5))
    return out


def plant(s, c, f):
    out = [shadow_under(100, 100)]
    stem = f.get("stem", "#F2E6D0")
    kind = f.get("kind", "mushroom")
    if kind == "cactus":
        body = shade(s, c)
        out.append(rect(66, GROUND - 140, 64, 140, rx=30, fill=body, sw=4))
        out.append(path("M 70 %d Q 40 %d 44 %d" % (GROUND - 70, GROUND - 76, GROUND - 112), stroke=OUTLINE, sw=24))
        out.append(path("M 70 %d Q 40 %d 44 %d" % (GROUND - 70, GROUND - 76, GROUND - 112), stroke=c, sw=17))
        out.append(path("M 128 %d Q 156 %d 152 %d" % (GROUND - 86, GROUND - 90, GROUND - 120), stroke=OUTLINE, sw=24))
        out.append(path("M 128 %d Q 156 %d 152 %d" % (GROUND - 86, GROUND - 90, GROUND - 120), stroke=c, sw=17))
        for x, y in ((80, 60), (116, 50), (98, 30), (110, 110), (84, 120), (120, 90)):
            out.append(path("M %d %d l -5 -3 M %d %d l 5 -3" % (x, GROUND - y, x, GROUND - y), stroke="#FFF6E0", sw=2))
        if f.get("flower"):
            out.append(poly(star_points(112, GROUND - 140, 13, 6, 5), fill=f["flower"], sw=2.5))
            out.append(circle(112, GROUND - 140, 4, fill="#FFC845", stroke="none"))
        out += eyes(76, GROUND - 100, 9, 22)
        out += mouth(88, GROUND - 78, 12)
        return out
    if kind == "sprout":
        out.append(ellipse(100, GROUND - 40, 40, 40, fill=shade(s, stem), sw=4))
        out.append(path("M 100 %d Q 98 %d 100 %d" % (GROUND - 78, GROUND - 100, GROUND - 116), stroke=OUTLINE, sw=8))
        out.append(path("M 100 %d Q 98 %d 100 %d" % (GROUND - 78, GROUND - 100, GROUND - 116), stroke="#5E9E3A", sw=4))
        for sx in (-1, 1):
            out.append(path("M 100 %d Q %d %d %d %d Q %d %d 100 %d Z" % (GROUND - 112, 100 + sx * 20, GROUND - 150,
                                                                      100 + sx * 50, GROUND - 136, 100 + sx * 30, GROUND - 110,
                                                                      GROUND - 112), fill=shade(s, c), sw=3))
        out += eyes(80, GROUND - 46, 9, 22)
        out += mouth(90, GROUND - 26, 12)
        return out
    if kind == "tree":
        out.append(path("M 70 %d Q 76 %d 72 %d L 128 %d Q 124 %d 130 %d Z" % (GROUND, GROUND - 60, GROUND - 110, GROUND - 110,
                                                                             GROUND - 60, GROUND), fill=shade(s, stem), sw=4))
        for k in range(3):
            out.append(path("M %d %d Q %d %d %d %d" % (84 + k * 14, GROUND - 20, 82 + k * 14, GROUND - 60, 86 + k * 14, GROUND - 96),
                            stroke=darken(stem, 0.3), sw=2.5))
        for cx, cy, r in ((72, GROUND - 136, 34), (128, GROUND - 136, 34), (100, GROUND - 160, 40)):
            out.append(circle(cx, cy, r, fill=shade(s, c), sw=4))
        out += eyes(84, GROUND - 78, 9, 26, angry=f.get("angry", False), colour="#FFE27A", pupil="#3A2A10")
        out += mouth(96, GROUND - 48, 20, open_=True)
        return out
    # mushroom / toadstool: stem with a face and a big cap
    out.append(path("M 74 %d Q 68 %d 78 %d L 122 %d Q 132 %d 126 %d Z" % (GROUND, GROUND - 40, GROUND - 84, GROUND - 84,
                                                                         GROUND - 40, GROUND), fill=shade(s, stem), sw=4))
    cap_top = f.get("cap_top", GROUND - 160)
    out.append(path("M 36 %d Q 36 %d 100 %d Q 164 %d 164 %d Q 100 %d 36 %d Z" % (GROUND - 86, cap_top, cap_top,
                                                                            cap_top, GROUND - 86, GROUND - 70, GROUND - 86),
                    fill=shade(s, c), sw=4))
    for x, y, r in ((70, 30, 10), (104, 44, 12), (134, 26, 8), (120, 62, 7)):
        out.append(circle(x, cap_top + y, r, fill=f.get("spots", "#FFF6E0"), stroke="none", opacity="0.9"))
    out += eyes(84, GROUND - 52, 8, 22, angry=f.get("angry", False))
    out += mouth(94, GROUND - 30, 12)
    return out


def crawler(s, c, f):
    out = [shadow_under(100, 150)]
    dark = darken(c, 0.25)
    cy = GROUND - 40
    legs = f.get("legs", 3)
    for k in range(legs):
        x = 70 + k * (60 / max(1, legs - 1))
        out.append(path("M %g %d Q %g %d %g %d" % (x, cy, x + 12, cy - 34, x + 26, GROUND), stroke=OUTLINE, sw=9))
        out.append(path("M %g %d Q %g %d %g %d" % (x, cy, x + 12, cy - 34, x + 26, GROUND), stroke=dark, sw=4))
    if f.get("stinger"):
        out.append(path("M 150 %d Q 190 %d 178 %d Q 160 %d 140 %d" % (cy, cy - 40, cy - 96, cy - 110, cy - 98), stroke=OUTLINE, sw=18))
        out.append(path("M 150 %d Q 190 %d 178 %d Q 160 %d 140 %d" % (cy, cy - 40, cy - 96, cy - 110, cy - 98), stroke=c, sw=11))
        out.append(poly([(142, cy - 110), (124, cy - 92), (144, cy - 88)], fill="#3A2A10", sw=3))
    out.append(ellipse(110, cy - 4, 54, 32, fill=shade(s, c), sw=4))
    if f.get("shell"):
        out.append(path("M 64 %d Q 110 %d 156 %d" % (cy - 8, cy - 50, cy - 8), stroke=lighten(c, 0.35), sw=4))
    if f.get("gem"):
        out.append(poly([(110, cy - 44), (122, cy - 24), (110, cy - 14), (98, cy - 24)], fill=f["gem"], sw=3))
    if f.get("claws"):
        for y0, rot in ((cy - 10, -10), (cy + 14, 10)):
            out.append(path("M 64 %d Q 44 %d 34 %d" % (y0, y0 - 6, y0 - 16), stroke=OUTLINE, sw=12))
            out.append(path("M 64 %d Q 44 %d 34 %d" % (y0, y0 - 6, y0 - 16), stroke=c, sw=6))
            out.append(path("M 38 %d Q 10 %d 16 %d Q 24 %d 30 %d Q 22 %d 38 %d Z" % (y0 - 28, y0 - 38, y0 - 14, y0 - 16,
                                                                                   y0 - 6, y0 - 2, y0 - 4),
                            fill=shade(s, c), sw=3))
    for k in range(legs):
        x = 82 + k * (60 / max(1, legs - 1))
        out.append(path("M %g %d Q %g %d %g %d" % (x, cy + 10, x - 14, cy - 20, x - 26, GROUND), stroke=OUTLINE, sw=10))
        out.append(path("M %g %d Q %g %d %g %d" % (x, cy + 10, x - 14, cy - 20, x - 26, GROUND), stroke=c, sw=5))
    if f.get("eyestalks"):
        for ex in (76, 96):
            out.append(path("M %d %d L %d %d" % (ex + 4, cy - 20, ex, cy - 46), stroke=OUTLINE, sw=5))
        out += eyes(76, cy - 52, 9, 20)
    else:
        out += eyes(74, cy - 12, 9, 22, angry=f.get("angry", False), colour=f.get("eye", "#FFFFFF"))
        if f.get("many_eyes"):
            out.append(circle(84, cy - 32, 4, fill=f["many_eyes"], stroke="none"))
            out.append(circle(98, cy - 30, 4, fill=f["many_eyes"], stroke="none"))
    return out


def serpent(s, c, f):
    out = [shadow_under(110, 150)]
    belly = f.get("belly", lighten(c, 0.45))
    d = "M 176 %d Q 150 %d 128 %d Q 100 %d 90 %d Q 80 %d 78 %d" % (GROUND - 14, GROUND - 50, GROUND - 26, GROUND + 0,
                                                                  GROUND - 40, GROUND - 70, GROUND - 100)
    out.append(path(d, stroke=OUTLINE, sw=50))
    out.append(path(d, stroke=c, sw=42))
    out.append(path(d, stroke=belly, sw=14, opacity="0.6", transform="translate(-6 8)"))
    if f.get("spines"):
        for k, (x, y) in enumerate(((150, GROUND - 56), (122, GROUND - 50), (98, GROUND - 66))):
            out.append(poly([(x - 8, y + 6), (x + 4, y - 18), (x + 10, y + 6)], fill=f["spines"], sw=3))
    hx, hy = 74, GROUND - 112
    if f.get("hood"):
        out.append(ellipse(hx + 10, hy + 12, 44, 40, fill=darken(c, 0.15), sw=4))
    out.append(ellipse(hx, hy, 38, 30, fill=shade(s, c), sw=4))
    out.append(ellipse(hx - 22, hy + 10, 18, 12, fill=belly, stroke="none", opacity="0.8"))
    if f.get("horns"):
        out += horns(s, hx + 8, hy - 20, 14, f["horns"], 1.0)
    if f.get("tongue", True):
        out.append(path("M %d %d L %d %d L %d %d M %d %d L %d %d" % (hx - 36, hy + 16, hx - 50, hy + 20, hx - 58, hy + 14,
                                                                       hx - 50, hy + 20, hx - 56, hy + 28), stroke="#E84A4A", sw=3))
    out += eyes(hx - 16, hy - 6, 9, 22, angry=f.get("angry", False), colour=f.get("eye", "#FFFFFF"))
    return out


def orb(s, c, f):
    out = [shadow_under(100, 70)]
    cy = GROUND - 100
    glow = f.get("glow", lighten(c, 0.3))
    out.append(circle(100, cy, 62, fill=glow, stroke="none", filter=s.blur(10), opacity="0.55"))
    if f.get("tentacles"):
        for k in range(4):
            x = 74 + k * 17
            out.append(path("M %d %d Q %d %d %d %d" % (x, cy + 20, x - 10 + (k % 2) * 20, cy + 50, x, cy + 80), stroke=OUTLINE, sw=9))
            out.append(path("M %d %d Q %d %d %d %d" % (x, cy + 20, x - 10 + (k % 2) * 20, cy + 50, x, cy + 80),
                            stroke=f["tentacles"], sw=4))
    if f.get("flame"):
        out.append(path("M 62 %d Q 60 %d 84 %d Q 90 %d 100 %d Q 112 %d 118 %d Q 140 %d 138 %d Z" % (
            cy + 10, cy - 40, cy - 70, cy - 46, cy - 90, cy - 50, cy - 72, cy - 40, cy + 10), fill=f["flame"], sw=3))
    if f.get("spikes"):
        for k in range(8):
            a = math.radians(k * 45 + 22)
            out.append(poly([(100 + 36 * math.cos(a - 0.25), cy + 36 * math.sin(a - 0.25)),
                             (100 + 56 * math.cos(a), cy + 56 * math.sin(a)),
                             (100 + 36 * math.cos(a + 0.25), cy + 36 * math.sin(a + 0.25))], fill=f["spikes"], sw=3))
    if f.get("dome"):
        out.append(path("M 56 %d Q 56 %d 100 %d Q 144 %d 144 %d Q 122 %d 100 %d Q 78 %d 56 %d Z" % (
            cy + 14, cy - 44, cy - 44, cy - 44, cy + 14, cy + 24, cy + 16, cy + 24, cy + 14), fill=shade(s, c), sw=4, opacity="0.92"))
    else:
        out.append(circle(100, cy, 40, fill=shade(s, c), sw=4))
    if f.get("ring"):
        out.append(ellipse(100, cy + 4, 60, 14, fill="none", stroke=OUTLINE, sw=9, transform="rotate(-12 100 %d)" % cy))
        out.append(ellipse(100, cy + 4, 60, 14, fill="none", stroke=f["ring"], sw=4, transform="rotate(-12 100 %d)" % cy))
    if f.get("one_eye"):
        out.append(circle(92, cy, 22, fill="#FFFFFF", sw=3))
        out.append(circle(86, cy + 2, 11, fill=f["one_eye"], stroke="none"))
        out.append(circle(84, cy + 2, 5, fill=OUTLINE, stroke="none"))
        out.append(circle(80, cy - 4, 3, fill="#FFFFFF", stroke="none"))
    else:
        out += eyes(80, cy - 4, 9, 24, angry=f.get("angry", False), colour=f.get("eye", "#FFFFFF"))
        out += mouth(92, cy + 16, 12)
    if f.get("sparkles"):
        for x, y, r in ((40, cy - 40, 9), (160, cy - 20, 7), (150, cy + 40, 6)):
            out.append(poly(star_points(x, y, r, r * 0.3, 4), fill="#FFFFFF", stroke="none", opacity="0.95"))
    return out


def golem(s, c, f):
    out = [shadow_under(100, 130)]
    dark = darken(c, 0.25)
    for x in (70, 112):
        out.append(rect(x, GROUND - 46, 26, 46, rx=8, fill=shade(s, dark), sw=4))
    out.append(path("M 50 %d L 58 %d Q 100 %d 142 %d L 150 %d Q 100 %d 50 %d Z" % (GROUND - 50, GROUND - 130, GROUND - 146,
                                                                               GROUND - 130, GROUND - 50, GROUND - 36, GROUND - 50),
                    fill=shade(s, c), sw=4))
    for x, y in ((76, 100), (120, 80), (96, 64)):
        out.append(path("M %d %d l 10 6 l -4 10" % (x, GROUND - y), stroke=dark, sw=3))
    if f.get("rune"):
        out.append(circle(100, GROUND - 92, 14, fill=f["rune"], stroke=OUTLINE, sw=3))
        out.append(poly(star_points(100, GROUND - 92, 10, 4, 4), fill="#FFFFFF", stroke="none", opacity="0.9"))
    if f.get("crystals"):
        for x, h in ((66, 40), (86, 56), (130, 44)):
            out.append(poly([(x - 9, GROUND - 128), (x, GROUND - 128 - h), (x + 9, GROUND - 128)], fill=f["crystals"], sw=3))
    for x, sx in ((40, -1), (160, 1)):
        out.append(rect(x - 16, GROUND - 120, 32, 66, rx=14, fill=shade(s, c), sw=4))
        out.append(rect(x - 18, GROUND - 64, 36, 26, rx=10, fill=shade(s, dark), sw=4))
    hx, hy = 96, GROUND - 150
    out.append(rect(hx - 26, hy - 24, 52, 44, rx=12, fill=shade(s, c), sw=4))
    glow = f.get("glow", "#7FE3FF")
    out.append(rect(hx - 20, hy - 8, 14, 8, rx=3, fill=glow, sw=2))
    out.append(rect(hx + 2, hy - 8, 14, 8, rx=3, fill=glow, sw=2))
    if f.get("crown"):
        out += crown(s, hx, hy - 24, 40)
    if f.get("horns"):
        out += horns(s, hx, hy - 20, 14, f["horns"], 1.0)
    return out


def dragon(s, c, f):
    out = [shadow_under(106, 150)]
    dark = darken(c, 0.22)
    wing = f.get("wing", dark)
    out.append(path("M 112 %d Q 150 %d 186 %d Q 172 %d 176 %d Q 156 %d 150 %d Q 136 %d 120 %d Z" % (
        GROUND - 96, GROUND - 170, GROUND - 168, GROUND - 140, GROUND - 110, GROUND - 118, GROUND - 96, GROUND - 104,
        GROUND - 80), fill=s.lin([(0, lighten(wing, 0.3)), (1, wing)]), sw=4))
    out.append(path("M 150 %d Q 196 %d 190 %d Q 180 %d 160 %d" % (GROUND - 50, GROUND - 60, GROUND - 96, GROUND - 70, GROUND - 36),
                    fill=dark, sw=3))
    for x in (130, 84):
        out.append(rect(x, GROUND - 40, 20, 40, rx=8, fill=dark, sw=3))
    out.append(ellipse(118, GROUND - 64, 52, 38, fill=shade(s, c), sw=4))
    out.append(ellipse(112, GROUND - 46, 34, 16, fill=f.get("belly", "#FFE3A0"), stroke="none", opacity="0.85"))
    for x in (142, 94):
        out.append(rect(x, GROUND - 34, 20, 34, rx=8, fill=c, sw=3))
    # neck and head
    out.append(path("M 90 %d Q 70 %d 66 %d" % (GROUND - 80, GROUND - 100, GROUND - 126), stroke=OUTLINE, sw=38))
    out.append(path("M 90 %d Q 70 %d 66 %d" % (GROUND - 80, GROUND - 100, GROUND - 126), stroke=c, sw=30))
    hx, hy = 58, GROUND - 134
    out += horns(s, hx + 12, hy - 18, 14, f.get("horns", "#FFF1C8"), 0.8)
    out.append(ellipse(hx, hy, 32, 24, fill=shade(s, c), sw=4))
    out.append(ellipse(hx - 26, hy + 6, 18, 12, fill=shade(s, c), sw=3))
    out.append(ellipse(hx - 36, hy + 2, 3, 2.5, fill=OUTLINE, stroke="none"))
    out += eyes(hx - 12, hy - 8, 8, 18, angry=True, colour=f.get("eye", "#FFE27A"), pupil="#3A1A10")
    out.append(path("M %d %d L %d %d" % (hx - 40, hy + 14, hx - 10, hy + 16), stroke=OUTLINE, sw=3))
    if f.get("crown"):
        out += crown(s, hx + 6, hy - 20, 32)
    return out


KINDS = {"blob": blob, "beast": beast, "biped": biped, "flyer": flyer, "plant": plant, "crawler": crawler,
         "serpent": serpent, "orb": orb, "golem": golem, "dragon": dragon}

# Resource -> (kind, colour, features). Rows of a chapter share its kinds and palette; the fourth
# of each chapter is its boss (drawn at boss size).
MONSTERS = [
    # chapter 1: meadow
    ("Monster_Slime", "blob", "#6FD36A", {}),
    ("Monster_Mushroom", "plant", "#E8553A", {"kind": "mushroom"}),
    ("Monster_Bunny", "beast", "#F2EEE8", {"ears": "long", "tail": False, "belly": "#FFFFFF"}),
    ("Monster_KingSlime", "blob", "#4FC0E8", {"spikes": False, "crown": True, "fangs": True}),
    # chapter 2: forest
    ("Monster_Wolf", "beast", "#8A8FA0", {"ears": "pointy", "angry": True}),
    ("Monster_Sprout", "plant", "#7BC64A", {"kind": "sprout"}),
    ("Monster_Boar", "beast", "#9A6A48", {"ears": "round", "tusks": True, "mane": "#5A3A28", "angry": True}),
    ("Monster_Treant", "plant", "#4E9E3A", {"kind": "tree", "stem": "#8A5A34", "angry": True}),
    # chapter 3: desert
    ("Monster_Scorpion", "crawler", "#E0A040", {"stinger": True, "claws": True, "legs": 3}),
    ("Monster_Cactus", "plant", "#5EAE4A", {"kind": "cactus", "flower": "#FF7AC8"}),
    ("Monster_SandBat", "flyer", "#C8A070", {"wings": "bat", "ears": True, "fangs": True}),
    ("Monster_SandWorm", "serpent", "#D8B070", {"spines": "#8A5A2A", "angry": True, "tongue": False}),
    # chapter 4: snow
    ("Monster_SnowImp", "biped", "#BFE6FF", {"horns": "#FFFFFF", "fangs": True}),
    ("Monster_Penguin", "flyer", "#3A4A66", {"wings": "feather", "beak": "#FFB03A", "belly": "#FFFFFF"}),
    ("Monster_IceWolf", "beast", "#D8F0FF", {"ears": "pointy", "mane": "#8FD0FF", "angry": True}),
    ("Monster_Yeti", "golem", "#F2F6FF", {"horns": "#C8D8E8", "glow": "#3FA9F5"}),
    # chapter 5: volcano
    ("Monster_FireImp", "biped", "#F2553A", {"horns": "#3A2020", "fangs": True, "angry": True}),
    ("Monster_MagmaSlug", "blob", "#E8702A", {"flame": "#FFC845", "top": 96}),
    ("Monster_LavaCrab", "crawler", "#D8442A", {"claws": True, "eyestalks": True, "shell": True}),
    ("Monster_FireDrake", "dragon", "#E8442A", {"wing": "#8A2A1A", "horns": "#FFC845"}),
    # chapter 6: swamp
    ("Monster_Frog", "blob", "#5EAE4A", {"top": 100, "fangs": False}),
    ("Monster_Leech", "serpent", "#5A4A6A", {"tongue": False, "belly": "#8A7A9A"}),
    ("Monster_BogWisp", "orb", "#9BE86F", {"glow": "#C8FF9A", "tentacles": "#6FAE4A"}),
    ("Monster_SwampHydra", "serpent", "#3E8A5A", {"hood": True, "horns": "#D8E8A0", "spines": "#2A5A3A", "angry": True}),
    # chapter 7: crystal caves
    ("Monster_CrystalBat", "flyer", "#7A6AC8", {"wings": "bat", "ears": True, "wing": "#B8A8FF", "fangs": True}),
    ("Monster_Gemling", "blob", "#5ED0D8", {"spikes": True, "spike_colour": "#E0FFFF"}),
    ("Monster_CaveSpider", "crawler", "#4A3A6A", {"legs": 4, "many_eyes": "#FF4A8A", "gem": "#7FFFD4"}),
    ("Monster_CrystalGolem", "golem", "#8A9AD8", {"crystals": "#9FF0FF", "glow": "#FF7AC8"}),
    # chapter 8: sky islands
    ("Monster_Harpy", "flyer", "#F2C8A0", {"wings": "feather", "wing": "#8A6AC8", "hair": "#6A4AA0"}),
    ("Monster_CloudSprite", "orb", "#FFFFFF", {"glow": "#BFE6FF", "eye": "#FFFFFF", "sparkles": True}),
    ("Monster_StormBird", "flyer", "#3A6AC8", {"wings": "feather", "beak": "#FFC845", "crest": "#FFE27A", "angry": True}),
    ("Monster_Griffin", "dragon", "#E8C070", {"wing": "#FFFFFF", "horns": "#FFF6E0", "belly": "#FFF6E0"}),
    # chapter 9: ruins
    ("Monster_Skeleton", "biped", "#F2EEE0", {"skull": True, "ribs": True, "held": "sword"}),
    ("Monster_Gargoyle", "flyer", "#8A8F9A", {"wings": "bat", "ears": True, "angry": True, "fangs": True}),
    ("Monster_Ghost", "flyer", "#E8F0FF", {"ghost": True, "wings": "none", "wing_alpha": "0"}),
    ("Monster_Lich", "biped", "#4A3A6A", {"skull": True, "head": "#E8E0D0", "hood": "#3A2A5A", "held": "staff",
                                          "glow": "#7FFF9A", "crown": True}),
    # chapter 10: abyss
    ("Monster_ShadowImp", "biped", "#4A3A6A", {"horns": "#B57CFF", "eye": "#FFE27A", "fangs": True, "angry": True}),
    ("Monster_VoidEye", "orb", "#3A2A5A", {"one_eye": "#B57CFF", "glow": "#9B51E0", "tentacles": "#5A3A8A"}),
    ("Monster_AbyssHound", "beast", "#3A3050", {"ears": "pointy", "horns": "#B57CFF", "angry": True, "belly": "#6A5A8A"}),
    ("Monster_AbyssLord", "golem", "#3A2A5A", {"horns": "#B57CFF", "glow": "#FF4AFF", "crown": True}),
    # chapter 11: graveyard
    ("Monster_Zombie", "biped", "#7AAE6A", {"fangs": True, "held": "club", "armour": "#6A5A4A"}),
    ("Monster_Bat", "flyer", "#5A4A5A", {"wings": "bat", "ears": True, "fangs": True}),
    ("Monster_Wraith", "flyer", "#6A7A9A", {"ghost": True, "wings": "none", "wing_alpha": "0", "eye": "#7FE3FF",
                                            "angry": True}),
    ("Monster_DeathKnight", "biped", "#3A3A4A", {"helmet": "#5A5A6A", "armour": "#4A4A5A", "held": "sword",
                                                "blade": "#9AF0C0", "glow": "#7FFF9A"}),
    # chapter 12: coast
    ("Monster_Crab", "crawler", "#F2704A", {"claws": True, "eyestalks": True}),
    ("Monster_Fishman", "biped", "#4AAEA0", {"ears": True, "held": "trident", "eye": "#FFE27A"}),
    ("Monster_Starfish", "orb", "#FF9A6A", {"spikes": "#FF9A6A", "glow": "#FFD0A0"}),
    ("Monster_Kraken", "orb", "#C85A8A", {"dome": True, "tentacles": "#C85A8A", "glow": "#FF9AC8", "angry": True}),
    # chapter 13: jungle
    ("Monster_Monkey", "beast", "#A0703A", {"ears": "round", "belly": "#F2D0A0"}),
    ("Monster_Snake", "serpent", "#6AC84A", {"belly": "#E8F2A0"}),
    ("Monster_Mantis", "crawler", "#7AD05A", {"claws": True, "legs": 2, "angry": True}),
    ("Monster_KingApe", "golem", "#7A5030", {"crown": True, "glow": "#FFE27A"}),
    # chapter 14: clockwork city
    ("Monster_Gearbot", "biped", "#C8A060", {"gears": True, "helmet": "#A0805A", "glow": "#7FE3FF"}),
    ("Monster_CogSpider", "crawler", "#A08A6A", {"legs": 4, "gem": "#7FE3FF", "shell": True}),
    ("Monster_Automaton", "golem", "#B89060", {"rune": "#7FE3FF", "glow": "#7FE3FF"}),
    ("Monster_SteamTitan", "golem", "#8A6A4A", {"rune": "#FF9A3A", "horns": "#C8A060", "glow": "#FF9A3A"}),
    # chapter 15: mushrooms
    ("Monster_Sporeling", "blob", "#C8A0E8", {"antenna": "#FFE27A"}),
    ("Monster_Toadstool", "plant", "#9B51E0", {"kind": "mushroom", "spots": "#FFE27A"}),
    ("Monster_Myconid", "plant", "#5ED0A0", {"kind": "mushroom", "cap_top": 10, "spots": "#E0FFF0", "angry": True}),
    ("Monster_SporeQueen", "plant", "#E84A9A", {"kind": "mushroom", "spots": "#FFF27A", "angry": True}),
    # chapter 16: sunken temple
    ("Monster_Naga", "serpent", "#3AA0A0", {"hood": True, "belly": "#BFF2E8"}),
    ("Monster_Jellyfish", "orb", "#7AC8FF", {"dome": True, "tentacles": "#BFE6FF", "glow": "#BFE6FF"}),
    ("Monster_SeaSerpent", "serpent", "#2A6AC8", {"spines": "#7FE3FF", "angry": True}),
    ("Monster_Leviathan", "dragon", "#2A5AA0", {"wing": "#3AA0C8", "horns": "#BFF2E8", "belly": "#BFF2E8"}),
    # chapter 17: frozen citadel
    ("Monster_IceKnight", "biped", "#8FC1F5", {"helmet": "#BFE6FF", "armour": "#8FC1F5", "held": "sword", "glow": "#3FA9F5"}),
    ("Monster_FrostWisp", "orb", "#BFE6FF", {"flame": "#E0F6FF", "glow": "#8FD0FF"}),
    ("Monster_SnowOwl", "flyer", "#F2F6FF", {"wings": "feather", "beak": "#FFB03A", "ears": True}),
    ("Monster_IceQueen", "biped", "#BFE6FF", {"crown": True, "hood": "#5A8AD8", "held": "staff", "orb": "#BFF6FF",
                                              "skin": "#DDEFFF"}),
    # chapter 18: inferno
    ("Monster_Demon", "biped", "#C8303A", {"horns": "#2A1A1A", "fangs": True, "angry": True, "held": "trident"}),
    ("Monster_Hellhound", "beast", "#5A2A2A", {"ears": "pointy", "mane": "#FF7A2A", "angry": True, "belly": "#8A3A2A"}),
    ("Monster_FireElemental", "orb", "#FF7A2A", {"flame": "#FFC845", "glow": "#FF9A3A", "angry": True}),
    ("Monster_InfernoKing", "dragon", "#8A1A1A", {"wing": "#3A1010", "horns": "#FFC845", "crown": True, "eye": "#FFE27A"}),
    # chapter 19: starlight garden
    ("Monster_StarSprite", "orb", "#FFE27A", {"spikes": "#FFF2A0", "sparkles": True}),
    ("Monster_MoonMoth", "flyer", "#C8C0FF", {"wings": "moth", "wing": "#8A80D8", "antennae": True, "spot": "#FFF27A"}),
    ("Monster_SunWisp", "orb", "#FFC845", {"flame": "#FFF27A", "glow": "#FFE27A", "sparkles": True}),
    ("Monster_Seraph", "flyer", "#FFF6E0", {"wings": "feather", "wing": "#FFFFFF", "hair": "#FFC845", "crest": "#FFE27A"}),
    # chapter 20: throne of chaos
    ("Monster_VoidKnight", "biped", "#2A2040", {"helmet": "#3A2A5A", "armour": "#2A2040", "held": "sword",
                                               "blade": "#EB5757", "glow": "#EB5757"}),
    ("Monster_ChaosOrb", "orb", "#6A1A3A", {"ring": "#EB5757", "one_eye": "#EB5757", "glow": "#B5304A"}),
    ("Monster_NightTerror", "beast", "#1A1A2A", {"ears": "pointy", "horns": "#EB5757", "mane": "#5A1A3A", "angry": True,
                                                "belly": "#3A3050"}),
    ("Monster_ChaosDragon", "dragon", "#3A1A4A", {"wing": "#6A1A3A", "horns": "#EB5757", "eye": "#FF4A4A", "crown": True}),
    # dungeons
    ("Monster_RuneGolem", "golem", "#7A8AA0", {"rune": "#FFC845", "glow": "#FFC845", "crown": True}),
    ("Monster_AncientGuardian", "golem", "#A08A5A", {"rune": "#7FFFD4", "crystals": "#7FFFD4", "glow": "#7FFFD4",
                                                     "horns": "#FFF1C8"}),
    ("Monster_Grimoire", "orb", "#8A3A2A", {"one_eye": "#FFC845", "glow": "#FFC845", "ring": "#FFC845"}),
    ("Monster_ArcaneWisp", "orb", "#9B7AFF", {"flame": "#D8C8FF", "glow": "#B8A0FF", "sparkles": True}),
    ("Monster_ManaSlime", "blob", "#5A8AFF", {"antenna": "#7FFFD4", "alpha": "0.9"}),
]

# Bosses of the stage table, and the dungeon bosses; drawn at boss size.
BOSSES = {name for i, (name, _, _, _) in enumerate(MONSTERS[:80]) if i % 4 == 3} | {
    "Monster_RuneGolem", "Monster_AncientGuardian"}


def monster(name, kind, colour, feats):
    px = BOSS_PX if name in BOSSES else NORMAL_PX
    s = Svg(px, px)
    body = KINDS[kind](s, colour, feats)
    if feats.get("crown") and kind == "blob":
        body += crown(s, 100, feats.get("top", 70) + 4, 52)
    s.add(group(body, transform="scale(%g)" % (px / 200.0)))
    fieldmeta.pivot_px(name, 200, 200, 100, GROUND)
    return s


def shadow_width(name):
    """Ground shadow width in world units for the template."""
    for n, kind, colour, feats in MONSTERS:
        if n == name:
            monster(n, kind, colour, feats)
            px = BOSS_PX if n in BOSSES else NORMAL_PX
            return SHADOW_W[0] * px / 200.0 / 100.0
    raise KeyError(name)


def build(write):
    for name, kind, colour, feats in MONSTERS:
        write("Field/Monsters/%s.svg" % name, monster(name, kind, colour, feats))
