#!/usr/bin/env python3
"""Writes the game's SVG art into assets/Art. Run by hand after changing a drawing here:

    python3 tools/artgen/artgen.py

The build does not run this; it rasterises the committed SVG files. A file whose mark line was
removed is treated as hand-made and left alone.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import svg  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Art"))


def main():
    import grades
    modules = [grades]
    for extra in ("currencies", "widgets", "items", "skills", "stats", "menus", "backgrounds", "logo", "hero", "monsters", "fx"):
        try:
            modules.append(__import__(extra))
        except ModuleNotFoundError as e:
            if e.name != extra:
                raise
    written = []

    def write(rel, picture):
        if svg.write(ROOT, rel, picture):
            written.append(rel)

    for m in modules:
        m.build(write)
    import fieldmeta
    fieldmeta.save(ROOT)
    print("artgen: wrote %d files under %s" % (len(written), ROOT))


if __name__ == "__main__":
    main()
