"""Chapter backgrounds (2600 x 1150) and the login background (922 x 2048).

World placement at 100 px per unit: the picture's left edge is at x = -0.84 and its top at
y = 4.29, so it covers x -0.84 .. 25.16 and y 4.29 .. -7.21. The walkable field (x 0 .. 24.32,
y 0 .. -6.84) is the ground band from pixel row 429 down; everything above row 429 is backdrop.
"""
import math
import random

from svg import Svg, circle, darken, ellipse, group, lighten, mix, path, poly, rect, star_points

W, H = 2600, 1150
HORIZON = 429          # world y = 0
GROUND_END = 1113      # world y = -6.84


def ridge_path(rng, base, height, rough, step, kind):
    pts = []
    x = -40
    while x <= W + 80:
        if kind == "hills":
            y = base - height * (0.55 + 0.45 * math.sin(x / (180 + rough * 60) + rng.random() * 0.2)) * (0.8 + 0.2 * rng.random())
        elif kind == "mountains":
            y = base - height * (0.3 + 0.7 * rng.random())
        elif kind == "dunes":
            y = base - height * (0.5 + 0.5 * math.sin(x / 260.0 + 1.3)) * (0.9 + 0.1 * rng.random())
        else:
            y = base - height * rng.random()
        pts.append((x, y))
        x += step * (0.7 + 0.6 * rng.random())
    pts.append((W + 80, pts[-1][1]))
    if kind in ("hills", "dunes"):
        d = "M -40 %d L %g %g " % (H, pts[0][0], pts[0][1])
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            d += "Q %g %g %g %g " % (x0, y0, (x0 + x1) / 2, (y0 + y1) / 2)
        d += "L %d %d Z" % (W + 80, H)
    else:
        d = "M -40 %d " % H + " ".join("L %g %g" % p for p in pts) + " L %d %d Z" % (W + 80, H)
    return d


def layer(svg, rng, colour, base, height, kind, step=160, rough=1, outline=True, opacity=None):
    fill = svg.lin([(0, lighten(colour, 0.08)), (1, darken(colour, 0.12))])
    return path(ridge_path(rng, base, height, rough, step, kind), fill=fill,
                stroke=darken(colour, 0.35) if outline else "none", sw=3, opacity=opacity)


# --- props: each draws a thing standing on (x, y) at scale s ---

def tree(x, y, s, c, trunk="#6B4A33"):
    return group([rect(x - 10 * s, y - 70 * s, 20 * s, 70 * s, rx=6 * s, fill=trunk, sw=3),
                  circle(x, y - 110 * s, 60 * s, fill=c, sw=3),
                  circle(x - 40 * s, y - 80 * s, 40 * s, fill=c, sw=3),
                  circle(x + 42 * s, y - 84 * s, 42 * s, fill=c, sw=3),
                  circle(x - 18 * s, y - 128 * s, 22 * s, fill=lighten(c, 0.25), stroke="none", opacity="0.6")])


def pine(x, y, s, c, snow=False):
    parts = [rect(x - 8 * s, y - 30 * s, 16 * s, 30 * s, fill="#5A3A2A", sw=3)]
    for k in range(3):
        w, top = (70 - 16 * k) * s, y - (30 + 50 * k) * s
        parts.append(poly([(x - w, top), (x, top - 90 * s), (x + w, top)], fill=c, sw=3))
        if snow:
            parts.append(poly([(x - w * 0.4, top - 54 * s), (x, top - 90 * s), (x + w * 0.4, top - 54 * s)], fill="#FFFFFF",
                              stroke="none"))
    return group(parts)


def palm(x, y, s, c):
    parts = [path("M %g %g Q %g %g %g %g" % (x, y, x + 30 * s, y - 120 * s, x + 10 * s, y - 220 * s), stroke="#1B1D29",
                  sw=22 * s), path("M %g %g Q %g %g %g %g" % (x, y, x + 30 * s, y - 120 * s, x + 10 * s, y - 220 * s),
                                   stroke="#8A6A3A", sw=16 * s)]
    tx, ty = x + 10 * s, y - 220 * s
    for a in (-160, -120, -60, -20, 20):
        r = math.radians(a)
        ex, ey = tx + 110 * s * math.cos(r), ty + 110 * s * math.sin(r) + 40 * s
        parts.append(path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (tx, ty, (tx + ex) / 2, ty - 30 * s, ex, ey,
                                                                  (tx + ex) / 2, ty + 10 * s, tx, ty), fill=c, sw=3))
    return group(parts)


def rock(x, y, s, c):
    return group([path("M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" %
                       (x - 50 * s, y, x - 50 * s, y - 50 * s, x - 5 * s, y - 60 * s, x + 45 * s, y - 55 * s, x + 55 * s,
                        y - 20 * s, x + 55 * s, y, x - 50 * s, y), fill=c, sw=3),
                  path("M %g %g Q %g %g %g %g" % (x - 30 * s, y - 40 * s, x - 5 * s, y - 52 * s, x + 25 * s, y - 46 * s),
                       stroke=lighten(c, 0.3), sw=4)])


def crystal(x, y, s, c):
    parts = []
    for dx, h, w in ((-30, 120, 26), (0, 190, 34), (34, 140, 28)):
        cx = x + dx * s
        parts.append(poly([(cx - w * s, y), (cx - w * s, y - h * 0.7 * s), (cx, y - h * s), (cx + w * s, y - h * 0.7 * s),
                           (cx + w * s, y)], fill=c, sw=3))
        parts.append(poly([(cx, y - h * s), (cx + w * s, y - h * 0.7 * s), (cx + w * s, y), (cx, y)],
                          fill=darken(c, 0.25), stroke="none", opacity="0.6"))
    return group(parts)


def column(x, y, s, c, broken=False):
    h = (150 if broken else 230) * s
    parts = [rect(x - 26 * s, y - h, 52 * s, h, fill=c, sw=3)]
    for k in (-12, 0, 12):
        parts.append(path("M %g %g V %g" % (x + k * s, y - h + 16 * s, y - 10 * s), stroke=darken(c, 0.2), sw=3))
    parts.append(rect(x - 36 * s, y - 16 * s, 72 * s, 16 * s, fill=lighten(c, 0.1), sw=3))
    if broken:
        parts.append(poly([(x - 26 * s, y - h), (x - 8 * s, y - h - 20 * s), (x + 6 * s, y - h - 6 * s),
                           (x + 26 * s, y - h - 26 * s), (x + 26 * s, y - h)], fill=c, sw=3))
    else:
        parts.append(rect(x - 38 * s, y - h - 18 * s, 76 * s, 20 * s, fill=lighten(c, 0.1), sw=3))
    return group(parts)


def tomb(x, y, s, c):
    return group([
                  path("M %g %g V %g A %g %g 0 0 1 %g %g V %g Z" % (x - 30 * s, y, y - 60 * s, 30 * s, 30 * s, x + 30 * s,
                                                                   y - 60 * s, y), fill=c, sw=3),
                  path("M %g %g V %g M %g %g H %g" % (x, y - 72 * s, y - 36 * s, x - 12 * s, y - 60 * s, x + 12 * s),
                       stroke=darken(c, 0.35), sw=5)])


def mushroom(x, y, s, c, spots="#FFFFFF"):
    parts = [path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (x - 20 * s, y, x - 14 * s, y - 60 * s, x - 16 * s,
                                                                  y - 100 * s, x + 16 * s, y - 100 * s, x + 14 * s,
                                                                  y - 60 * s, x + 20 * s, y), fill="#F2E6D0", sw=3),
             path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (x - 80 * s, y - 96 * s, x - 70 * s, y - 170 * s, x, y - 172 * s,
                                                          x + 70 * s, y - 170 * s, x + 80 * s, y - 96 * s), fill=c, sw=3)]
    for dx, dy, r in ((-40, -120, 12), (10, -148, 14), (44, -116, 10)):
        parts.append(circle(x + dx * s, y + dy * s, r * s, fill=spots, stroke="none", opacity="0.9"))
    return group(parts)


def coral(x, y, s, c):
    d = ("M %g %g Q %g %g %g %g M %g %g Q %g %g %g %g M %g %g Q %g %g %g %g" %
         (x, y, x - 10 * s, y - 80 * s, x - 40 * s, y - 130 * s, x, y - 60 * s, x + 30 * s, y - 90 * s, x + 34 * s,
          y - 150 * s, x - 6 * s, y - 90 * s, x - 4 * s, y - 140 * s, x + 4 * s, y - 170 * s))
    return group([path(d, stroke="#1B1D29", sw=26 * s), path(d, stroke=c, sw=18 * s)])


def gear(x, y, r, c):
    pts = []
    for i in range(24):
        a = math.radians(i * 15)
        rr = r if i % 2 == 0 else r * 0.84
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return group([poly(pts, fill=c, sw=3), circle(x, y, r * 0.35, fill=darken(c, 0.3), sw=3)])


def tower(x, y, s, c, roof):
    return group([rect(x - 40 * s, y - 260 * s, 80 * s, 260 * s, fill=c, sw=3),
                  poly([(x - 52 * s, y - 260 * s), (x, y - 360 * s), (x + 52 * s, y - 260 * s)], fill=roof, sw=3),
                  rect(x - 12 * s, y - 200 * s, 24 * s, 36 * s, rx=12 * s, fill="#FFE08A", sw=3)])


def island(x, y, s, c, top):
    return group([path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (x - 160 * s, y, x - 60 * s, y + 160 * s, x, y + 190 * s,
                                                               x + 60 * s, y + 160 * s, x + 160 * s, y), fill=c, sw=3),
                  rect(x - 170 * s, y - 20 * s, 340 * s, 30 * s, rx=15 * s, fill=top, sw=3)])


def stalactites(rng, c, depth):
    d = "M -40 -10 "
    x = -40
    while x < W + 60:
        w = rng.uniform(40, 110)
        d += "L %g %g L %g %g " % (x + w / 2, rng.uniform(depth * 0.4, depth), x + w, rng.uniform(10, 40))
        x += w
    d += "L %d -10 Z" % (W + 60)
    return path(d, fill=c, stroke=darken(c, 0.35), sw=3)


# --- the ground band ---

def ground(svg, rng, top, bottom, detail, tuft=None, pebble=None, path_colour=None):
    parts = [rect(-10, HORIZON - 8, W + 20, H - HORIZON + 18, fill=svg.lin([(0, top), (1, bottom)]), stroke="none")]
    # soft rim where the backdrop meets the field
    parts.append(path("M -10 %d H %d" % (HORIZON - 6, W + 10), stroke=darken(top, 0.3), sw=4, opacity="0.6"))
    # a lighter trodden lane through the middle of the field keeps fighters readable
    if path_colour:
        parts.append(path("M -10 %d Q %d %d %d %d Q %d %d %d %d" % (HORIZON + 300, W * 0.25, HORIZON + 250, W * 0.5,
                                                                      HORIZON + 320, W * 0.75, HORIZON + 390, W + 10,
                                                                      HORIZON + 300),
                          stroke=path_colour, sw=230, opacity="0.35"))
    for _ in range(detail):
        x = rng.uniform(0, W)
        y = rng.uniform(HORIZON + 20, H - 10)
        sc = 0.6 + (y - HORIZON) / (H - HORIZON)   # nearer rows are larger
        if tuft and rng.random() < 0.6:
            parts.append(path("M %g %g l %g %g M %g %g l %g %g M %g %g l %g %g" %
                              (x, y, -6 * sc, -16 * sc, x + 4 * sc, y, 0, -20 * sc, x + 8 * sc, y, 7 * sc, -15 * sc),
                              stroke=tuft, sw=3 * sc, opacity="0.8"))
        elif pebble:
            parts.append(ellipse(x, y, 9 * sc, 5 * sc, fill=pebble, stroke="none", opacity="0.7"))
    # gentle vignette at the bottom edge
    parts.append(rect(-10, GROUND_END - 60, W + 20, H - GROUND_END + 70,
                      fill=svg.lin([(0, "#000000", 0.0), (1, "#000000", 0.25)]), stroke="none"))
    return group(parts)


def sky(svg, top, bottom):
    return rect(-10, -10, W + 20, HORIZON + 20, fill=svg.lin([(0, top), (1, bottom)]), stroke="none")


def clouds(rng, n, c, ymax=300, opacity="0.85"):
    out = []
    for _ in range(n):
        x, y, s = rng.uniform(0, W), rng.uniform(40, ymax), rng.uniform(0.6, 1.3)
        out.append(group([ellipse(x, y, 90 * s, 30 * s, fill=c, stroke="none"), circle(x - 30 * s, y - 20 * s, 34 * s, fill=c, stroke="none"),
                          circle(x + 26 * s, y - 26 * s, 42 * s, fill=c, stroke="none")], opacity=opacity))
    return group(out)


def stars(rng, n, c="#FFFFFF", ymax=HORIZON):
    out = []
    for _ in range(n):
        x, y, r = rng.uniform(0, W), rng.uniform(0, ymax), rng.uniform(2, 7)
        if r > 5.5:
            out.append(poly(star_points(x, y, r * 2, r * 0.5, 4), fill=c, stroke="none", opacity="0.9"))
        else:
            out.append(circle(x, y, r * 0.6, fill=c, stroke="none", opacity="%.2f" % rng.uniform(0.4, 0.9)))
    return group(out)


def glow(svg, x, y, r, c, o="0.8"):
    return circle(x, y, r, fill=svg.rad([(0, c, 1), (1, c, 0)]), stroke="none", opacity=o)


def props(rng, fn, n, y0, y1, s0, s1, *args):
    items = []
    for i in range(n):
        x = (i + rng.uniform(0.1, 0.9)) * W / n
        y = rng.uniform(y0, y1)
        s = s0 + (s1 - s0) * rng.random()
        items.append((y, fn(x, y, s, *args)))
    return group([g for _, g in sorted(items, key=lambda t: t[0])])


# --- the chapters ---

def chapter(n):
    rng = random.Random(1000 + n)
    svg = Svg(W, H)
    a = svg.add
    if n == 1:   # Green Meadow
        a(sky(svg, "#7EC8F5", "#CDEEFF")); a(glow(svg, 2200, 110, 160, "#FFF6C0")); a(circle(2200, 110, 60, fill="#FFF3A0", stroke="none"))
        a(clouds(rng, 7, "#FFFFFF")); a(layer(svg, rng, "#8FD18A", 330, 120, "hills", 220, outline=False))
        a(layer(svg, rng, "#6CBF5E", 400, 110, "hills", 180)); a(props(rng, tree, 9, 400, 430, 0.7, 1.0, "#4FA84A"))
        a(ground(svg, rng, "#8ED46A", "#5FAE4A", 260, tuft="#4A9A3C", path_colour="#E8D9A0"))
        for _ in range(40):
            x, y = rng.uniform(0, W), rng.uniform(HORIZON + 30, H - 30)
            a(circle(x, y, 4, fill=rng.choice(["#FFFFFF", "#FFE27A", "#FF9AC0"]), stroke="none"))
    elif n == 2:  # Whispering Forest
        a(sky(svg, "#4E8A6A", "#A8D8B0")); a(layer(svg, rng, "#3E7A5A", 360, 200, "hills", 140, outline=False, opacity="0.8"))
        a(props(rng, pine, 16, 330, 360, 0.9, 1.3, "#2E6A4A")); a(props(rng, tree, 10, 410, 440, 1.0, 1.4, "#3E8A4A", "#4A3424"))
        a(ground(svg, rng, "#5E9A50", "#3C6E38", 240, tuft="#2E5A2A", pebble="#4A3A2A", path_colour="#B89A6A"))
        for _ in range(30):
            a(circle(rng.uniform(0, W), rng.uniform(120, H - 40), rng.uniform(3, 6), fill="#E8FF9A", stroke="none", opacity="0.7"))
    elif n == 3:  # Sun Desert
        a(sky(svg, "#F5B56A", "#FFE8B0")); a(glow(svg, 600, 160, 200, "#FFF0B0")); a(circle(600, 160, 80, fill="#FFE27A", stroke="none"))
        a(layer(svg, rng, "#E8A860", 360, 150, "dunes", 200, outline=False)); a(layer(svg, rng, "#D99550", 420, 90, "dunes", 200))
        for x in (500, 1500, 2300):
            a(poly([(x - 120, 360), (x, 200), (x + 120, 360)], fill="#C8864A", stroke="#8A5A2A", sw=3))
        a(props(rng, lambda x, y, s: group([path("M %g %g V %g" % (x, y, y - 110 * s), stroke="#1B1D29", sw=34 * s),
                                            path("M %g %g V %g" % (x, y, y - 110 * s), stroke="#5AA050", sw=26 * s),
                                            path("M %g %g h %g v %g" % (x, y - 60 * s, 30 * s, -30 * s), stroke="#5AA050", sw=14 * s)]),
                    6, 420, 430, 0.8, 1.1))
        a(ground(svg, rng, "#F2CC84", "#D8A460", 200, pebble="#B88A50", path_colour="#FFE8B8"))
    elif n == 4:  # Snowflake Plains
        a(sky(svg, "#9CC8E8", "#E8F4FF")); a(clouds(rng, 5, "#FFFFFF"))
        a(layer(svg, rng, "#C8DCF0", 330, 200, "mountains", 220, outline=False)); a(layer(svg, rng, "#E0ECF8", 410, 100, "hills", 200))
        a(props(rng, pine, 10, 410, 435, 0.7, 1.0, "#3E6A7A", True))
        a(ground(svg, rng, "#F4F8FF", "#C8D8EA", 160, pebble="#A8BCD0", path_colour="#FFFFFF"))
        for _ in range(90):
            a(circle(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(2, 5), fill="#FFFFFF", stroke="none", opacity="0.85"))
    elif n == 5:  # Ember Volcano
        a(sky(svg, "#3A1A1A", "#C8502A")); a(poly([(900, 430), (1300, 120), (1420, 120), (1820, 430)], fill="#4A2A2A", stroke="#1B1D29", sw=3))
        a(glow(svg, 1360, 110, 200, "#FF7A2A")); a(path("M 1320 125 Q 1330 260 1280 430 M 1400 125 Q 1420 250 1470 430", stroke="#FF8A2A", sw=12))
        a(layer(svg, rng, "#5A2E2A", 420, 120, "mountains", 160))
        a(ground(svg, rng, "#6A3A30", "#3A1E1E", 140, pebble="#2A1414"))
        for _ in range(14):
            x, y = rng.uniform(0, W), rng.uniform(HORIZON + 60, H - 60)
            a(path("M %g %g q 60 -20 120 0 q -40 30 -120 0 z" % (x, y), fill="#FF7A2A", stroke="#FFD08A", sw=2, opacity="0.85"))
        for _ in range(50):
            a(circle(rng.uniform(0, W), rng.uniform(0, HORIZON + 200), rng.uniform(2, 5), fill="#FFB04A", stroke="none", opacity="0.8"))
    elif n == 6:  # Misty Swamp
        a(sky(svg, "#5A7A6A", "#A8C0A8")); a(layer(svg, rng, "#4A6A5A", 380, 150, "hills", 160, outline=False, opacity="0.8"))
        a(props(rng, lambda x, y, s: group([path("M %g %g Q %g %g %g %g" % (x, y, x - 20 * s, y - 120 * s, x + 10 * s, y - 220 * s), stroke="#1B1D29", sw=24 * s),
                                            path("M %g %g Q %g %g %g %g" % (x, y, x - 20 * s, y - 120 * s, x + 10 * s, y - 220 * s), stroke="#4A4A3A", sw=18 * s),
                                            path("M %g %g q 40 -10 60 30 M %g %g q -40 0 -50 40" % (x, y - 150 * s, x, y - 190 * s), stroke="#4A4A3A", sw=8 * s)]),
                    9, 420, 435, 0.8, 1.2))
        a(ground(svg, rng, "#6A8A5A", "#3E5A3E", 200, tuft="#3A5A34", path_colour="#A0A878"))
        for _ in range(10):
            x, y = rng.uniform(0, W), rng.uniform(HORIZON + 60, H - 60)
            a(ellipse(x, y, rng.uniform(80, 160), rng.uniform(18, 30), fill="#4A7A7A", stroke="#2E4A4A", sw=2, opacity="0.8"))
        for _ in range(6):
            a(ellipse(rng.uniform(0, W), rng.uniform(HORIZON - 40, HORIZON + 200), 400, 40, fill="#FFFFFF", stroke="none", opacity="0.18"))
    elif n == 7:  # Crystal Caves
        a(rect(-10, -10, W + 20, H + 20, fill=svg.lin([(0, "#1E1A3A"), (1, "#3A2E6A")]), stroke="none"))
        a(stalactites(rng, "#2A2450", 140)); a(layer(svg, rng, "#3A3070", 420, 200, "mountains", 120, outline=True))
        a(props(rng, crystal, 8, 400, 440, 0.7, 1.2, "#7FD8FF")); a(props(rng, crystal, 5, 380, 410, 0.5, 0.7, "#D59CFF"))
        a(ground(svg, rng, "#4A4288", "#2A2450", 180, pebble="#7FD8FF"))
        for _ in range(30):
            a(glow(svg, rng.uniform(0, W), rng.uniform(80, H - 40), rng.uniform(10, 24), "#9FE8FF", "0.5"))
    elif n == 8:  # Sky Islands
        a(sky(svg, "#5AA8F0", "#DFF2FF")); a(clouds(rng, 10, "#FFFFFF", 380))
        for x, y, s in ((400, 180, 0.8), (1300, 120, 0.6), (2100, 200, 0.9)):
            a(island(x, y, s, "#8A6A4A", "#7AD06A"))
        a(ground(svg, rng, "#FFFFFF", "#D8E8F8", 60, pebble="#C8DCF0", path_colour="#F2FAFF"))
        a(clouds(rng, 8, "#FFFFFF", H - 100, "0.5"))
    elif n == 9:  # Forgotten Ruins
        a(sky(svg, "#C89A70", "#F2DAB0")); a(layer(svg, rng, "#B08A6A", 360, 120, "hills", 200, outline=False))
        a(props(rng, column, 8, 420, 435, 0.8, 1.1, "#C8B8A0", True)); a(props(rng, column, 4, 395, 405, 0.6, 0.7, "#B0A088"))
        a(ground(svg, rng, "#C8B48A", "#9A825E", 160, tuft="#7A8A4A", pebble="#8A7A5A", path_colour="#E8DCC0"))
        for _ in range(12):
            x, y = rng.uniform(0, W), rng.uniform(HORIZON + 80, H - 60)
            a(rect(x, y, 60, 30, rx=4, fill="#B0A088", stroke="#6A5A48", sw=3))
    elif n == 10:  # Dark Abyss
        a(rect(-10, -10, W + 20, H + 20, fill=svg.lin([(0, "#0E0A1A"), (1, "#2A1A3A")]), stroke="none"))
        a(stars(rng, 40, "#B57CFF")); a(layer(svg, rng, "#241A36", 400, 240, "mountains", 90))
        a(glow(svg, 1300, 300, 300, "#6A2ACA", "0.5"))
        a(ground(svg, rng, "#3A2A4E", "#1A1226", 160, pebble="#5A3A7A"))
        for _ in range(8):
            x, y = rng.uniform(0, W), rng.uniform(HORIZON + 60, H - 80)
            a(path("M %g %g l 30 20 l -10 30 l 40 20" % (x, y), stroke="#8A4ADA", sw=4, opacity="0.8"))
    elif n == 11:  # Graveyard of the Lost
        a(sky(svg, "#2A3050", "#6A7098")); a(circle(2000, 140, 70, fill="#F0F0D8", stroke="none")); a(glow(svg, 2000, 140, 180, "#E8E8C8", "0.4"))
        a(layer(svg, rng, "#3A4060", 400, 140, "hills", 200, outline=False))
        a(props(rng, lambda x, y, s: group([path("M %g %g V %g M %g %g l %g %g M %g %g l %g %g" % (x, y, y - 180 * s, x, y - 120 * s, 50 * s, -40 * s, x, y - 90 * s, -40 * s, -30 * s), stroke="#1B1D29", sw=14 * s)]),
                    6, 415, 430, 0.8, 1.2))
        a(props(rng, tomb, 12, 430, 460, 0.7, 1.0, "#8A90A8"))
        a(ground(svg, rng, "#4A5468", "#2A3040", 180, tuft="#3A4454", path_colour="#6A7488"))
        a(ellipse(1300, HORIZON + 40, 1600, 60, fill="#FFFFFF", stroke="none", opacity="0.12"))
    elif n == 12:  # Coral Coast
        a(sky(svg, "#5AC8F0", "#E0F8FF")); a(clouds(rng, 5, "#FFFFFF"))
        a(rect(-10, 300, W + 20, 130, fill=svg.lin([(0, "#2A9AD0"), (1, "#5AC8E8")]), stroke="none"))
        for k in range(8):
            a(path("M %d %d q 60 -14 120 0" % (k * 340 + 40, 350 + (k % 3) * 20), stroke="#FFFFFF", sw=4, opacity="0.6"))
        a(props(rng, palm, 5, 425, 435, 0.8, 1.0, "#3EA84A"))
        a(ground(svg, rng, "#F8E0A8", "#E0B878", 140, pebble="#F0A0A0", path_colour="#FFF2D0"))
        a(props(rng, coral, 5, 1060, 1120, 0.6, 0.8, "#FF7A8A"))
    elif n == 13:  # Primal Jungle
        a(sky(svg, "#6AB87A", "#C8F0B8")); a(layer(svg, rng, "#3E8A4A", 330, 220, "hills", 120, outline=False))
        a(props(rng, palm, 8, 400, 430, 0.9, 1.3, "#2E8A3A")); a(props(rng, tree, 8, 425, 440, 1.1, 1.4, "#3AA048", "#5A3A20"))
        a(ground(svg, rng, "#6AA848", "#3A7030", 280, tuft="#2E6A24", path_colour="#A08A50"))
        for _ in range(12):
            x = rng.uniform(0, W)
            a(path("M %g -10 Q %g 120 %g %g" % (x, x + 30, x - 10, rng.uniform(160, 300)), stroke="#2E6A24", sw=6))
    elif n == 14:  # Clockwork City
        a(sky(svg, "#C88A5A", "#F2D0A0")); a(gear(400, 200, 140, "#A07040")); a(gear(2100, 160, 110, "#B08050"))
        for k in range(9):
            x = 100 + k * 300 + rng.uniform(-40, 40)
            h = rng.uniform(160, 300)
            a(rect(x, HORIZON - h, 180, h, fill="#7A5A44", stroke="#3A2A20", sw=3))
            a(rect(x + 30, HORIZON - h + 30, 30, 40, fill="#FFD08A", stroke="#3A2A20", sw=2))
            a(rect(x + 110, HORIZON - h + 30, 30, 40, fill="#FFD08A", stroke="#3A2A20", sw=2))
            a(rect(x + 70, HORIZON - h - 60, 20, 60, fill="#5A4434", stroke="#3A2A20", sw=2))
        a(ground(svg, rng, "#9A8A78", "#5E5246", 120, pebble="#7A6A5A", path_colour="#C8B8A0"))
        for k in range(14):
            a(path("M %d %d H %d" % (k * 200, HORIZON + 100 + (k % 4) * 150, k * 200 + 140), stroke="#7A6A5A", sw=4, opacity="0.6"))
    elif n == 15:  # Mushroom Kingdom
        a(sky(svg, "#E8A0D8", "#FFE0F0")); a(layer(svg, rng, "#C08AC8", 380, 120, "hills", 200, outline=False))
        a(props(rng, mushroom, 8, 420, 440, 0.9, 1.5, "#E5484D")); a(props(rng, mushroom, 6, 395, 405, 0.5, 0.7, "#9B6BF0"))
        a(ground(svg, rng, "#A8D878", "#6AA050", 220, tuft="#5A9040", path_colour="#F8E8C0"))
        for _ in range(30):
            a(circle(rng.uniform(0, W), rng.uniform(100, H), rng.uniform(3, 6), fill="#FFF6A0", stroke="none", opacity="0.7"))
    elif n == 16:  # Sunken Temple
        a(rect(-10, -10, W + 20, H + 20, fill=svg.lin([(0, "#0A3A5A"), (1, "#1A6A8A")]), stroke="none"))
        for k in range(6):
            a(path("M %d -10 L %d %d" % (k * 480 + 100, k * 480 + 300, H), stroke="#8AE0FF", sw=80, opacity="0.08"))
        a(props(rng, column, 7, 420, 435, 0.9, 1.2, "#5A8A9A", True)); a(props(rng, coral, 6, 425, 440, 0.8, 1.1, "#FF8AA0"))
        a(ground(svg, rng, "#4A8A9A", "#1E4A5A", 160, pebble="#2E6A7A", path_colour="#8AC8D0"))
        for _ in range(40):
            r = rng.uniform(3, 9)
            a(circle(rng.uniform(0, W), rng.uniform(0, H), r, fill="none", stroke="#C8F4FF", sw=2, opacity="0.6"))
    elif n == 17:  # Frozen Citadel
        a(sky(svg, "#5A7AB0", "#C8DCF8")); a(stars(rng, 20))
        for x, s in ((700, 1.0), (1300, 1.3), (1900, 1.0)):
            a(tower(x, 410, s, "#B8D0F0", "#7FA8E0"))
        a(rect(500, 300, 1600, 110, fill="#A8C4EC", stroke="#5A7AB0", sw=3))
        a(props(rng, crystal, 6, 425, 440, 0.6, 0.9, "#DFF4FF"))
        a(ground(svg, rng, "#E4F0FF", "#A8C0E0", 140, pebble="#90A8D0", path_colour="#FFFFFF"))
    elif n == 18:  # Inferno
        a(rect(-10, -10, W + 20, H + 20, fill=svg.lin([(0, "#5A0A0A"), (1, "#E0401A")]), stroke="none"))
        a(layer(svg, rng, "#3A0A0A", 420, 260, "mountains", 100))
        a(glow(svg, 1300, 430, 500, "#FF8A2A", "0.5"))
        a(ground(svg, rng, "#5A1A14", "#2A0A08", 120, pebble="#1A0606"))
        for _ in range(18):
            x, y = rng.uniform(0, W), rng.uniform(HORIZON + 60, H - 60)
            a(path("M %g %g q 80 -24 160 0 q -60 36 -160 0 z" % (x, y), fill="#FF5A1A", stroke="#FFD08A", sw=2, opacity="0.85"))
        for _ in range(80):
            a(circle(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(2, 5), fill="#FFC04A", stroke="none", opacity="0.8"))
    elif n == 19:  # Starlight Garden
        a(sky(svg, "#1A1A4A", "#5A4A9A")); a(stars(rng, 120)); a(circle(500, 130, 60, fill="#FFF6D0", stroke="none")); a(glow(svg, 500, 130, 160, "#FFF6D0", "0.5"))
        a(layer(svg, rng, "#3A3A7A", 400, 120, "hills", 200, outline=False))
        a(props(rng, tree, 8, 420, 440, 0.8, 1.1, "#6A5AC8", "#3A2A5A"))
        a(ground(svg, rng, "#4A5AA0", "#2A2E6A", 200, tuft="#6A7AD0", path_colour="#8A9AE0"))
        for _ in range(40):
            x, y = rng.uniform(0, W), rng.uniform(HORIZON + 30, H - 30)
            a(poly(star_points(x, y, 8, 3, 4), fill="#FFF6A0", stroke="none", opacity="0.9"))
    elif n == 20:  # Throne of Chaos
        a(rect(-10, -10, W + 20, H + 20, fill=svg.lin([(0, "#1A0A14"), (1, "#5A1A2A")]), stroke="none"))
        a(glow(svg, 1300, 200, 420, "#EB5757", "0.35"))
        a(layer(svg, rng, "#2A0A18", 420, 300, "mountains", 80))
        a(poly([(1180, 420), (1180, 180), (1230, 100), (1300, 160), (1370, 100), (1420, 180), (1420, 420)], fill="#3A1428", stroke="#EB5757", sw=4))
        a(ground(svg, rng, "#4A1A2A", "#1A0810", 140, pebble="#6A2A3A", path_colour="#7A3A4A"))
        for _ in range(10):
            x, y = rng.uniform(0, W), rng.uniform(HORIZON + 60, H - 80)
            a(path("M %g %g l 40 10 l 20 30 l 50 -10" % (x, y), stroke="#EB5757", sw=4, opacity="0.7"))
        a(stars(rng, 40, "#FF9A9A"))
    return svg


def login():
    rng = random.Random(7)
    w, h = 922, 2048
    svg = Svg(w, h)
    a = svg.add
    a(rect(-10, -10, w + 20, h + 20, fill=svg.lin([(0, "#1A1F4A"), (0.45, "#5A4A9A"), (0.7, "#F2A07A"), (1, "#FFD8A0")]), stroke="none"))
    for _ in range(90):
        x, y, r = rng.uniform(0, w), rng.uniform(0, 900), rng.uniform(1.5, 4)
        a(circle(x, y, r, fill="#FFFFFF", stroke="none", opacity="%.2f" % rng.uniform(0.4, 1)))
    a(circle(700, 420, 90, fill="#FFF6D0", stroke="none")); a(glow(svg, 700, 420, 240, "#FFF6D0", "0.45"))
    # far mountains
    a(path("M -10 1400 L 120 1150 L 240 1300 L 400 1080 L 560 1280 L 700 1120 L 860 1300 L 940 1220 L 940 2100 L -10 2100 Z",
           fill="#6A5A9A", stroke="#3A2E6A", sw=3))
    # castle on the hill, centred so a crop keeps it
    a(path("M -10 1560 Q 461 1380 940 1560 L 940 2100 L -10 2100 Z", fill="#5A8A6A", stroke="#2E4A3A", sw=3))
    cx = 461
    for dx, hh, s in ((-150, 260, 0.8), (150, 260, 0.8), (0, 380, 1.0)):
        x = cx + dx
        top = 1470 - hh
        a(rect(x - 50 * s, top, 100 * s, hh, fill="#C8C0E0", stroke="#1B1D29", sw=3))
        a(poly([(x - 66 * s, top), (x, top - 130 * s), (x + 66 * s, top)], fill="#7A5AC8", stroke="#1B1D29", sw=3))
        a(rect(x - 14 * s, top + 60, 28 * s, 44 * s, rx=14 * s, fill="#FFE08A", stroke="#1B1D29", sw=2.5))
        a(path("M %g %g V %g L %g %g L %g %g" % (x, top - 130 * s, top - 190 * s, x + 40 * s, top - 175 * s, x, top - 160 * s),
               fill="#FF3B30", stroke="#1B1D29", sw=2.5))
    a(rect(cx - 220, 1380, 440, 110, fill="#B8B0D8", stroke="#1B1D29", sw=3))
    for k in range(9):
        a(rect(cx - 220 + k * 52, 1360, 30, 24, fill="#B8B0D8", stroke="#1B1D29", sw=3))
    a(path("M %d 1490 V 1430 Q %d 1400 %d 1430 V 1490 Z" % (cx - 34, cx, cx + 34), fill="#3A2E4A", stroke="#1B1D29", sw=3))
    # winding road toward the viewer
    a(path("M -10 1700 Q 200 1620 461 1700 Q 720 1780 940 1680 L 940 2100 L -10 2100 Z", fill="#4A7A5A", stroke="#2E4A3A", sw=3, opacity="0.9"))
    a(path("M %d 1470 C %d 1650 %d 1750 %d 1850 S %d 2000 %d 2080 L %d 2080 C %d 2000 %d 1900 %d 1850 S %d 1620 %d 1470 Z"
           % (cx - 30, cx - 200, cx - 60, cx + 40, cx + 120, cx - 120, cx + 120, cx + 300, cx + 160, cx + 110, cx - 90, cx + 30),
           fill="#E8D0A0", stroke="#B89A6A", sw=3))
    for x, y, s in ((90, 1760, 1.2), (830, 1740, 1.1), (160, 1960, 1.6), (780, 1980, 1.5)):
        a(tree(x, y, s, "#3E7A4A", "#4A3424"))
    for _ in range(30):
        a(circle(rng.uniform(0, w), rng.uniform(1500, 2040), rng.uniform(3, 6), fill="#FFF6A0", stroke="none", opacity="0.7"))
    return svg


def build(write):
    for n in range(1, 21):
        write("Backgrounds/Chapter%d.svg" % n, chapter(n))
    write("Backgrounds/Login.svg", login())
