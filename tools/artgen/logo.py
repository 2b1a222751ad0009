"""The title logo "TitleLogo" for the login screen (in the UI atlas), lettered by hand as strokes."""
from palette import GOLD
from svg import OUTLINE, Svg, group, lighten, path, poly

# Letters as centre-line strokes in a box 100 units high; (path, width).
LETTERS = {
    "I": ("M 20 0 V 100", 40),
    "D": ("M 0 0 V 100 H 28 Q 82 100 82 50 Q 82 0 28 0 Z", 86),
    "L": ("M 0 0 V 100 H 62", 66),
    "E": ("M 62 0 H 0 V 100 H 62 M 0 50 H 46", 66),
    "R": ("M 0 100 V 0 H 40 Q 76 0 76 28 Q 76 56 40 56 H 0 M 36 56 L 76 100", 80),
    "P": ("M 0 100 V 0 H 40 Q 76 0 76 28 Q 76 56 40 56 H 0", 80),
    "G": ("M 78 18 Q 66 0 42 0 Q 0 0 0 50 Q 0 100 42 100 Q 80 100 80 56 H 46", 84),
}


def word(text, x, y, scale, fill, svg, gap=26):
    parts_outline, parts_fill, parts_shine = [], [], []
    cx = x
    for ch in text:
        d, w = LETTERS[ch]
        t = "translate(%g %g) scale(%g)" % (cx, y, scale)
        parts_outline.append(group(path(d, stroke=OUTLINE, sw=40, fill="none"), transform=t))
        parts_fill.append(group(path(d, stroke=fill, sw=24, fill="none"), transform=t))
        parts_shine.append(group(path(d, stroke="#FFFFFF", sw=5, fill="none", opacity="0.45"), transform=t + " translate(-3 -5)"))
        cx += (w + gap) * scale
    return [group(parts_outline, transform="translate(0 8)"), group(parts_outline), group(parts_fill), group(parts_shine)]


def width(text, scale, gap=26):
    return sum((LETTERS[c][1] + gap) for c in text) * scale - gap * scale


def logo():
    w, h = 820, 470
    svg = Svg(w, h)
    # a sword behind the lettering
    blade = svg.lin([(0, "#FFFFFF"), (1, "#9AA8C0")], 0, 0, 1, 0)
    sword = [poly([(410, 12), (436, 60), (436, 330), (384, 330), (384, 60)], fill=blade, sw=5),
             path("M 300 330 H 520", stroke=OUTLINE, sw=34), path("M 300 330 H 520", stroke=GOLD, sw=22),
             path("M 410 345 V 410", stroke=OUTLINE, sw=34), path("M 410 345 V 410", stroke="#7A4A2A", sw=22)]
    svg.add(group(sword, transform="translate(0 20) rotate(-62 410 220)", opacity="0.95"))
    gold = svg.lin([(0, "#FFF1B0"), (0.5, GOLD), (1, "#E08A1A")], 0, 0, 0, 100, units=True)
    s1 = 1.45
    svg.add(group(word("IDLE", (w - width("IDLE", s1)) / 2, 40, s1, gold, svg)))
    red = svg.lin([(0, "#FFB0A0"), (0.5, "#FF5A4A"), (1, "#C0281E")], 0, 0, 0, 100, units=True)
    s2 = 1.2
    svg.add(group(word("RPG", (w - width("RPG", s2)) / 2, 268, s2, red, svg)))
    return svg


def build(write):
    write("UI/Login/TitleLogo.svg", logo())
