"""Grade frames (one per GradeType member) and the empty slot "none"."""
import math

from palette import GRADES, PANEL
from svg import (OUTLINE, Svg, circle, darken, group, lighten, mix, path, poly, rect, regular, star_points)

S = 160


def _gem(cx, cy, r, color, shape="diamond"):
    if shape == "diamond":
        pts = [(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)]
    elif shape == "star":
        pts = star_points(cx, cy, r, r * 0.45, 4, rot=-90)
    else:
        pts = regular(cx, cy, r, 6, rot=0)
    return [poly(pts, fill=color, sw=2.5),
            poly([(cx, cy - r * 0.6), (cx + r * 0.35, cy - r * 0.05), (cx - r * 0.05, cy + r * 0.1)],
                 fill=lighten(color, 0.7), stroke="none", opacity="0.8")]


def frame(name, color, level):
    svg = Svg(S, S)
    parts = []
    inset = 10
    body = (inset, inset, S - 2 * inset, S - 2 * inset)
    radius = [20, 20, 12, 18, 10, 16, 16][level]
    # Outer glow for the top grades.
    if level >= 5:
        glow = svg.blur(5)
        parts.append(rect(inset - 2, inset - 2, S - 2 * inset + 4, S - 2 * inset + 4, rx=radius + 2, fill="none",
                          stroke=lighten(color, 0.2), sw=8, filter=glow, opacity="0.9"))
    # Background: the grade colour sunk into the panel colour, brighter in the middle.
    bg = svg.rad([(0, mix(color, PANEL, 0.35)), (0.75, mix(color, PANEL, 0.7)), (1, mix(color, PANEL, 0.8))],
                 cx=0.5, cy=0.42, r=0.7)
    if level == 2 or level == 4:
        c = 22 if level == 2 else 16
        x0, y0, x1, y1 = inset, inset, S - inset, S - inset
        shape = [(x0 + c, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1 - c), (x1 - c, y1), (x0 + c, y1), (x0, y1 - c), (x0, y0 + c)]
        parts.append(poly(shape, fill=bg, sw=3))
        band = svg.lin([(0, lighten(color, 0.35)), (0.5, color), (1, darken(color, 0.25))])
        parts.append(poly(shape, fill="none", stroke=band, sw=7))
        parts.append(poly(shape, fill="none", stroke=OUTLINE, sw=3))
        ci = c - 3
        inner = [(x0 + 7 + ci, y0 + 7), (x1 - 7 - ci, y0 + 7), (x1 - 7, y0 + 7 + ci), (x1 - 7, y1 - 7 - ci),
                 (x1 - 7 - ci, y1 - 7), (x0 + 7 + ci, y1 - 7), (x0 + 7, y1 - 7 - ci), (x0 + 7, y0 + 7 + ci)]
        parts.append(poly(inner, fill="none", stroke=lighten(color, 0.25), sw=1.5, opacity="0.8"))
    else:
        parts.append(rect(*body, rx=radius, fill=bg, sw=3))
        band = svg.lin([(0, lighten(color, 0.35)), (0.5, color), (1, darken(color, 0.25))])
        bw = 5 if level == 0 else 7
        parts.append(rect(inset + bw / 2 + 1, inset + bw / 2 + 1, S - 2 * inset - bw - 2, S - 2 * inset - bw - 2,
                          rx=radius - 3, fill="none", stroke=band, sw=bw))
        parts.append(rect(*body, rx=radius, fill="none", sw=3))
        if level >= 3:
            parts.append(rect(inset + 11, inset + 11, S - 2 * inset - 22, S - 2 * inset - 22, rx=radius - 8,
                              fill="none", stroke=lighten(color, 0.3), sw=1.5, opacity="0.7"))
    # A soft highlight across the top of the background.
    parts.append(path("M %d %d Q %d %d %d %d" % (inset + 18, inset + 16, S / 2, inset + 6, S - inset - 18, inset + 16),
                      stroke="#FFFFFF", sw=3, opacity="0.18"))

    if level == 1:  # Magic: four studs
        for cx, cy in ((inset + 4, inset + 4), (S - inset - 4, inset + 4), (inset + 4, S - inset - 4),
                       (S - inset - 4, S - inset - 4)):
            parts.append(circle(cx, cy, 7, fill=svg.rad([(0, lighten(color, 0.6)), (1, color)], cx=0.4, cy=0.35), sw=2.5))
    elif level == 2:  # Rare: cut corners with rivets on each side
        for cx, cy in ((S / 2, inset + 3), (S / 2, S - inset - 3), (inset + 3, S / 2), (S - inset - 3, S / 2)):
            parts.append(circle(cx, cy, 5, fill=lighten(color, 0.5), sw=2))
    elif level == 3:  # Unique: diamond gems at the corners and top
        for cx, cy in ((inset + 6, inset + 6), (S - inset - 6, inset + 6), (inset + 6, S - inset - 6),
                       (S - inset - 6, S - inset - 6)):
            parts += _gem(cx, cy, 11, lighten(color, 0.15))
        parts += _gem(S / 2, inset + 1, 9, lighten(color, 0.35))
    elif level == 4:  # Heroic: spiked corner brackets
        metal = svg.lin([(0, lighten(color, 0.5)), (1, darken(color, 0.3))])
        for sx, sy, ox, oy in ((1, 1, 2, 2), (-1, 1, S - 2, 2), (1, -1, 2, S - 2), (-1, -1, S - 2, S - 2)):
            pts = [(ox, oy), (ox + sx * 40, oy + sy * 6), (ox + sx * 22, oy + sy * 14), (ox + sx * 14, oy + sy * 22),
                   (ox + sx * 6, oy + sy * 40)]
            parts.append(poly(pts, fill=metal, sw=2.5))
        for cx, cy in ((S / 2, inset), (S / 2, S - inset)):
            parts += _gem(cx, cy, 9, lighten(color, 0.2), "hex")
    elif level >= 5:  # Legendary / Mythic: winged corners, crown gem, sparkles
        metal = svg.lin([(0, lighten(color, 0.6)), (0.5, color), (1, darken(color, 0.3))])
        for sx, ox in ((1, 0), (-1, S)):
            # wings at the top corners
            wing = [(ox + sx * 30, 14), (ox + sx * 4, 2), (ox + sx * 10, 16), (ox + sx * 1, 22), (ox + sx * 12, 30),
                    (ox + sx * 6, 40), (ox + sx * 20, 36)]
            parts.append(poly(wing, fill=metal, sw=2.5))
            # curls at the bottom corners
            parts.append(path("M %g %g q %g -20 %g -34" % (ox + sx * 6, S - 6, sx * -4, sx * 14), stroke=metal, sw=7))
            parts.append(path("M %g %g q %g -20 %g -34" % (ox + sx * 6, S - 6, sx * -4, sx * 14), sw=2, stroke=OUTLINE))
            parts.append(path("M %g %g q 20 %g 34 %g" % (ox + sx * 6, S - 6, 0, 0), sw=0, stroke="none"))
        # crown on top
        crown = [(S / 2 - 26, 22), (S / 2 - 22, 2), (S / 2 - 10, 14), (S / 2, 0), (S / 2 + 10, 14), (S / 2 + 22, 2),
                 (S / 2 + 26, 22)]
        parts.append(poly(crown, fill=metal, sw=2.5))
        parts += _gem(S / 2, 14, 7, "#FFFFFF" if level == 5 else "#FFD1D1", "diamond")
        parts += _gem(S / 2, S - inset, 10, lighten(color, 0.2), "hex")
        if level == 6:
            # flames licking up the sides and star sparkles
            for sx, ox in ((1, inset - 2), (-1, S - inset + 2)):
                fl = ("M %g %g q %g -14 %g -30 q %g 10 %g 20 q %g -10 %g -26 q %g 16 %g 36 z"
                      % (ox, 118, sx * -10, sx * 2, sx * 4, sx * 2, sx * 2, sx * 6, sx * 8, sx * -2))
                parts.append(path(fl, fill=svg.lin([(0, "#FFE08A"), (1, "#FF5A3C")]), sw=2))
            for cx, cy, r in ((30, 132, 8), (132, 28, 6), (136, 128, 7)):
                parts.append(poly(star_points(cx, cy, r, r * 0.3, 4), fill="#FFFFFF", stroke="none", opacity="0.9"))
        else:
            for cx, cy, r in ((132, 30, 6), (28, 130, 5)):
                parts.append(poly(star_points(cx, cy, r, r * 0.3, 4), fill="#FFFFFF", stroke="none", opacity="0.85"))
    svg.add(group(parts))
    return svg


def none_slot():
    svg = Svg(S, S)
    svg.add(rect(10, 10, S - 20, S - 20, rx=20, fill=PANEL, stroke="none", opacity="0.75"))
    svg.add(rect(14, 14, S - 28, S - 28, rx=17, fill="none", stroke="#5A6178", sw=3, stroke_dasharray="10 8"))
    svg.add(path("M 80 62 V 98 M 62 80 H 98", stroke="#5A6178", sw=6, opacity="0.8"))
    return svg


def build(write):
    for level, (name, color) in enumerate(GRADES):
        write("UI/Grades/%s.svg" % name, frame(name, color, level))
    write("UI/Grades/none.svg", none_slot())
