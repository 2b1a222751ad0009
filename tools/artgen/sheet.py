#!/usr/bin/env python3
"""Contact sheet of rasterised pictures, for looking at the art (not part of the build).

    python3 tools/artgen/sheet.py build/art/UI build/art/sheet.png [filter]
"""
import os
import subprocess
import sys
import struct


def png_size(p):
    with open(p, "rb") as fh:
        head = fh.read(24)
    return struct.unpack(">II", head[16:24])


def main():
    src, out = sys.argv[1], sys.argv[2]
    filt = sys.argv[3] if len(sys.argv) > 3 else ""
    names = sorted(n for n in os.listdir(src) if n.endswith(".png") and filt in n)
    cell, cols = int(os.environ.get("CELL", 180)), int(os.environ.get("COLS", 8))
    items = []
    for n in names:
        w, h = png_size(os.path.join(src, n))
        sc = min(1.0, (cell - 30) / max(w, h))
        items.append((n, w, h, sc))
    rows = (len(items) + cols - 1) // cols
    W, H = cols * cell, rows * cell
    body = ['<rect width="%d" height="%d" fill="#3A4152"/>' % (W, H)]
    for i, (n, w, h, sc) in enumerate(items):
        x, y = (i % cols) * cell, (i // cols) * cell
        body.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, y, cell, cell, "#465068" if (i + i // cols) % 2 else "#3A4152"))
        dw, dh = w * sc, h * sc
        body.append('<image x="%g" y="%g" width="%g" height="%g" href="%s"/>' % (x + (cell - dw) / 2, y + 4 + (cell - 30 - dh) / 2, dw, dh, os.path.join(os.path.abspath(src), n)))
        body.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="12" fill="#F2F2F2" text-anchor="middle">%s (%dx%d)</text>' % (x + cell // 2, y + cell - 8, n[:-4], w, h))
    svgtext = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>' % (W, H, "".join(body))
    tmp = os.path.join(os.path.abspath(src), "_sheet.svg")
    with open(tmp, "w") as fh:
        fh.write(svgtext)
    subprocess.check_call(["rsvg-convert", "-o", out, tmp])
    os.remove(tmp)


if __name__ == "__main__":
    main()
