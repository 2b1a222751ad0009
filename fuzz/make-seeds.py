#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target from the shipped files (small on purpose).

make-seeds.py REPO TABLEGEN: TABLEGEN is the built table tool; it builds small assets from a
trimmed copy of the sources. Seeds are named seed-*; crashers (crash-*) and
anything else already in the corpus are left alone.
"""
import json, os, re, subprocess, sys, tempfile

repo = sys.argv[1]
tablegen = sys.argv[2]
corpus = os.path.join(repo, "fuzz", "corpus")
src = os.path.join(repo, "assets", "Excels", "Source")


def put(target, name, data):
    d = os.path.join(corpus, target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "seed-" + name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


# Load order of the 39 tables, from the list the game and tablegen share.
listing = open(os.path.join(repo, "src/Data/Utils/StaticTableList.h")).read()
order = re.findall(r"Db\w+", listing[listing.index("using StaticTableList"):])[1:]
assets = {}
for root, _, files in os.walk(os.path.join(repo, "src/Data")):
    for f in files:
        if f.endswith(".h"):
            for cls, asset, book in re.findall(r'DB_TABLE\((\w+), "(\w*)", "(\w+)"\)', open(os.path.join(root, f)).read()):
                assets[cls] = (asset, book)
sheets = [assets[c] for c in order] + [("English", "DbStrings"), ("Thai", "DbStrings")]

# Sources: one seed per sheet, the first 40 rows, behind the byte that picks the sheet.
languages = ["Thai", "Chinese", "English", "French", "Japanese", "Korean"]
for i, (asset, book) in enumerate(sheets):
    pick = i if i < len(order) else len(order) + languages.index(asset)
    lines = open(os.path.join(src, book, asset + ".csv"), "rb").read().split(b"\n")[:41]
    put("table_sources", asset, bytes([pick]) + b"\n".join(lines) + b"\n")

# Assets: a table build of sources trimmed where they are large, so each seed stays small.
with tempfile.TemporaryDirectory() as tmp:
    trimmed = os.path.join(tmp, "src")
    for book in os.listdir(src):
        os.makedirs(os.path.join(trimmed, book))
        for f in os.listdir(os.path.join(src, book)):
            data = open(os.path.join(src, book, f), "rb").read()
            if len(data) > 6000 and book != "DbStrings":
                data = b"\n".join(data.split(b"\n")[:41]) + b"\n"
            open(os.path.join(trimmed, book, f), "wb").write(data)
    out = os.path.join(tmp, "out")
    subprocess.run([tablegen, "--source", trimmed, "--out", out], check=True, stdout=subprocess.DEVNULL)
    for i, cls in enumerate(order):
        put("table_assets", assets[cls][0], bytes([i]) + open(os.path.join(out, assets[cls][0]), "rb").read())
    put("table_assets", "English", bytes([len(order)]) + open(os.path.join(out, "English"), "rb").read())

# Preferences: a first start's file, and the three sections.
put("prefs", "first-start", '{\n  "float": {"BGMSound": 1.0, "SfxSound": 1.0},\n  "int": {"IsAutoProgress": 1, '
    '"IsAutoSkill": 1, "LevelUpCount": 1, "Setting": 2, "StatUpCount": 1},\n  "string": {"Language": "Korean"}\n}\n')

# Scripts: the scenario scripts.
scripts = os.path.join(repo, "tests", "scenarios", "scripts")
for f in sorted(os.listdir(scripts)):
    put("script", f, open(os.path.join(scripts, f), "rb").read())
put("script", "numbers", "wait 0.5\nwait 1e-310\nframes 3\nexpect /frame >= 3\nexpect /scene == \"Login\"\nquit\n")

# Snapshots: a played "Info" and a new player's lists, as the game writes them.
put("snapshot_info", "played", '{"currency":{"gold":120000,"dia":300,"weaponGS":5,"accGS":0,"skillGS":7,'
    '"awakeningS":2,"levelPoint":3,"awakeningDT":12,"skillGDT":1,"buy":[{"ItemId":1,"BuyCnt":2}]},'
    '"equip":{"weapon":1,"accessory":-1,"skills":[30001,-1,-1,-1]},"level":{"level":7,"exp":1500,"stage":12,'
    '"isStageClear":true,"awakeningStoneDungeonStage":1,"skillGrowthStoneDungeonStage":0},"levelPoint":'
    '{"attackLevel":1,"hpLevel":2,"cpLevel":0,"cdrLevel":0,"sdLevel":0,"ebrLevel":0,"gbrLevel":0},"stat":'
    '{"attackLevel":10,"hpLevel":4,"cpLevel":0,"cdrLevel":0,"hprLevel":1},"time":"\\"2024-03-09T22:05:30.123Z\\""}')
# The same player after the check-in existed: "attend" at the end; "played" stands for older saves.
put("snapshot_info", "checked-in", open(os.path.join(corpus, "snapshot_info", "seed-played")).read()[:-1] +
    ',"attend":{"days":3,"lastDay":19791}}')
put("snapshot_info", "none", "null")


def ids(book, sheet):
    rows = open(os.path.join(src, book, sheet + ".csv"), encoding="utf-8").read().splitlines()[1:]
    return [int(r.split(",")[0]) for r in rows if r]


def items(book, sheet):
    return json.dumps([{"id": i, "cnt": n % 3, "aw": 0, "gr": n % 2, "have": n % 3 > 0}
                       for n, i in enumerate(ids(book, sheet))], separators=(",", ":"))


quests = json.dumps([{"id": i, "cnt": 1, "isRewarded": False, "toDo": 1} for i in ids("DbRecords", "Quest")],
                    separators=(",", ":"))
put("snapshot_lists", "new-player", "\0".join([items("DbEquipments", "Weapon"), items("DbEquipments", "Accessory"),
                                             items("DbEquipments", "Skill"), quests, '"2024-03-09T12:00:00Z"']))

# Mail: the first byte picks the reader (0 a server's mail list, 1 a save's ledger, 2 claim ids).
MAIL_LIST = ('{"mails":[{"id":3,"title":"Maintenance gift","text":"Thank you for waiting.","attachments":'
             '[{"kind":"Dia","id":0,"count":500},{"kind":"Weapon","id":3,"count":2}],"sentMs":1799031995413,'
             '"expiresMs":1799636795413,"read":false,"claimed":false,"expired":false}]}')
put("mail", "list", b"\x00" + MAIL_LIST.encode())
put("mail", "empty-list", b"\x00" + b'{"mails":[]}')
put("mail", "ledger", b"\x01" + b'{"granted":[1,3,7]}')
put("mail", "claim", b"\x02" + b'{"mailIds":[3,4]}')
