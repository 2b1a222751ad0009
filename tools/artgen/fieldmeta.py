"""Pivots of the field sprites, collected while they are drawn and written to
assets/Art/Field/sprites.json (always rewritten: it belongs to these scripts, not to hand edits)."""
import json
import os

PIVOTS = {}


def pivot(name, px, py):
    """px from the left, py from the bottom, as fractions of the picture."""
    PIVOTS[name] = [round(px, 4), round(py, 4)]


def pivot_px(name, w, h, x, y):
    """The same from a pixel point (x from the left, y from the top, as in SVG)."""
    pivot(name, x / float(w), 1.0 - y / float(h))


def save(root):
    if not PIVOTS:
        return
    out = {name: {"pivot": PIVOTS[name]} for name in sorted(PIVOTS)}
    full = os.path.join(root, "Field", "sprites.json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("{\n" + ",\n".join('  "%s": %s' % (k, json.dumps(v, separators=(", ", ": "))) for k, v in out.items())
                 + "\n}\n")
