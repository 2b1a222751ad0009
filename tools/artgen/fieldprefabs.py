#!/usr/bin/env python3
"""Writes the field's templates and animation clips: the hero, every monster of the monster table,
the skill effects, the monster hit effect and the fade. Run by hand after changing them here:

    python3 tools/artgen/fieldprefabs.py

Output (committed): assets/Prefabs/Characters/*.json, assets/Prefabs/Particles/*.json,
assets/Prefabs/Field/Fade.json and assets/Animations/**. Every file it writes is rewritten on each
run; to hand-edit one, take it out of the lists below first. The pictures come from artgen
(hero.py, monsters.py, fx.py) in the "Field" atlas.
"""
import csv
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import effects  # noqa: E402
import monsters  # noqa: E402
import rig  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def write_json(rel, data):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(rig.dumps(data) + "\n")


def table_resources():
    with open(os.path.join(ROOT, "Excels", "Source", "DbStages", "Monster.csv"), encoding="utf-8") as fh:
        return [row["Resource"] for row in csv.DictReader(fh)]


def main():
    out = {}
    rig.hero(out)
    known = {m[0] for m in monsters.MONSTERS}
    for resource in table_resources():
        if resource not in known:
            raise SystemExit("fieldprefabs: monster %s of the table has no drawing in monsters.py" % resource)
    rig.monster_clips(out)
    for name, kind, colour, feats in monsters.MONSTERS:
        rig.monster(out, name, kind, feats)
    effects.build(out)
    for rel, data in sorted(out.items()):
        write_json(rel, data)
    print("fieldprefabs: wrote %d files under %s" % (len(out), ROOT))


if __name__ == "__main__":
    main()
