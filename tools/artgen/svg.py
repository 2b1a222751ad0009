"""Small helpers for writing our SVG art by code.

Every picture is plain SVG 1.1 that rsvg-convert draws; the build never runs this code, it only
rasterises the SVG files this code wrote (they are committed).
"""
import colorsys
import math
import os

OUTLINE = "#1B1D29"          # the soft dark outline of every shape
OUTLINE_W = 3                # at reference size
MARK = "<!-- drawn by tools/artgen: rerunning it rewrites this file; remove this line to keep hand edits -->"


def hex_to_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(c * 255))) for c in rgb)


def mix(a, b, t):
    ra, rb = hex_to_rgb(a), hex_to_rgb(b)
    return rgb_to_hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#FFFFFF", t)


def darken(c, t):
    return mix(c, "#000000", t)


def hue_shift(c, deg, sat=1.0, val=1.0):
    r, g, b = hex_to_rgb(c)
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    h = (h + deg / 360.0) % 1.0
    return rgb_to_hex(colorsys.hsv_to_rgb(h, min(1, s * sat), min(1, v * val)))


class Svg:
    """Collects defs and body of one picture."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        gid = self.uid("g")
        u = ' gradientUnits="userSpaceOnUse"' if units else ""
        s = "".join('<stop offset="%g" stop-color="%s"%s/>' % (o, c, ' stop-opacity="%g"' % a if a != 1 else "")
                    for o, c, a in _stops(stops))
        self.defs.append('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g"%s>%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, u, s))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        gid = self.uid("r")
        u = ' gradientUnits="userSpaceOnUse"' if units else ""
        f = ""
        if fx is not None:
            f = ' fx="%g" fy="%g"' % (fx, fy)
        s = "".join('<stop offset="%g" stop-color="%s"%s/>' % (o, c, ' stop-opacity="%g"' % a if a != 1 else "")
                    for o, c, a in _stops(stops))
        self.defs.append('<radialGradient id="%s" cx="%g" cy="%g" r="%g"%s%s>%s</radialGradient>'
                         % (gid, cx, cy, r, f, u, s))
        return "url(#%s)" % gid

    def blur(self, std):
        fid = self.uid("f")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%g"/></filter>' % (fid, std))
        return "url(#%s)" % fid

    def clip(self, inner):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, inner))
        return "url(#%s)" % cid

    def add(self, s):
        self.body.append(s)
        return self

    def text(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n%s\n'
                '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n'
                % (MARK, self.w, self.h, self.w, self.h, "".join(self.defs), "\n".join(self.body)))


def _stops(stops):
    out = []
    for st in stops:
        if len(st) == 2:
            out.append((st[0], st[1], 1))
        else:
            out.append(st)
    return out


def attrs(**kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        parts.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), v))
    return " ".join(parts)


def path(d, fill="none", stroke=OUTLINE, sw=OUTLINE_W, **kw):
    return '<path d="%s" %s/>' % (d, attrs(fill=fill, stroke=stroke, stroke_width=sw if stroke != "none" else None,
                                           stroke_linejoin="round", stroke_linecap="round", **kw))


def rect(x, y, w, h, rx=0, fill="none", stroke=OUTLINE, sw=OUTLINE_W, **kw):
    return '<rect %s/>' % attrs(x=f(x), y=f(y), width=f(w), height=f(h), rx=f(rx) if rx else None, fill=fill,
                                stroke=stroke, stroke_width=sw if stroke != "none" else None,
                                stroke_linejoin="round", **kw)


def circle(cx, cy, r, fill="none", stroke=OUTLINE, sw=OUTLINE_W, **kw):
    return '<circle %s/>' % attrs(cx=f(cx), cy=f(cy), r=f(r), fill=fill, stroke=stroke,
                                  stroke_width=sw if stroke != "none" else None, **kw)


def ellipse(cx, cy, rx, ry, fill="none", stroke=OUTLINE, sw=OUTLINE_W, **kw):
    return '<ellipse %s/>' % attrs(cx=f(cx), cy=f(cy), rx=f(rx), ry=f(ry), fill=fill, stroke=stroke,
                                   stroke_width=sw if stroke != "none" else None, **kw)


def poly(points, fill="none", stroke=OUTLINE, sw=OUTLINE_W, closed=True, **kw):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + (" Z" if closed else "")
    return path(d, fill, stroke, sw, **kw)


def group(inner, **kw):
    return "<g %s>%s</g>" % (attrs(**kw), "".join(inner) if isinstance(inner, (list, tuple)) else inner)


def f(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
             cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]


def write(root, rel, svg):
    """Writes an SVG unless a hand-made file (without our mark) already stands there."""
    full = os.path.join(root, rel)
    if os.path.exists(full):
        with open(full, encoding="utf-8") as fh:
            if MARK not in fh.read():
                return False
    os.makedirs(os.path.dirname(full), exist_ok=True)
    text = svg.text() if isinstance(svg, Svg) else svg
    with open(full, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)
    return True


def embed(target, source, transform):
    """Draws another picture inside `target`, renaming its gradient and filter ids to stay unique."""
    import re
    prefix = target.uid("e") + "_"

    def rename(text):
        text = re.sub(r'id="([a-z]\d+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), text)
        return re.sub(r'url\(#([a-z]\d+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), text)

    target.defs.append(rename("".join(source.defs)))
    return '<g transform="%s">%s</g>' % (transform, rename("\n".join(source.body)))
