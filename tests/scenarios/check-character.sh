#!/usr/bin/env bash
# check-character.sh GAME DATA_DIR: the character popup as a player uses it, with gold, dia and level
# points granted through the cheat console. A new player buys attack levels with batch sizes 1, 10
# and 100 (each line priced at the current level's price times the batch); the same player, saved
# 30 levels below attack's maximum, sees the price of the 30 levels left with a batch of 100, buys
# them and then sees the line covered at price 0; 12 level points go into attack and a reset gives
# all 12 back for its dia; a drag scrolls the level view's list to its last line; with 500 experience
# granted, holding the level button takes every level it pays for.
set -euo pipefail
game=$1 data=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$data" && mkdir -p "$data/player"

run() { # NAME SCRIPT-LINES...
    local name=$1
    shift
    mkdir -p "$data/$name"
    { printf 'frames 12\ntap TouchToStart\nwait 0.6\n'; printf '%s\n' "$@"; printf 'quit\n'; } > "$data/$name/script.txt"
    "$game" --headless --seed 7 --data-dir "$data/player" --pref Language=English --pref IsAutoProgress=false \
        --script "$data/$name/script.txt" > "$data/$name/out.txt" 2>&1 ||
        { cat "$data/$name/out.txt" >&2; exit 1; }
}
# The cheat console's grant: CATEGORY 0 currencies (FIELD: the CurrencyType value), 4 experience
# (FIELD 0); COUNT the amount's option (0: 1, 3: 10, 6: 500, 7: 1000, 9: 1000000).
grant() { printf 'open UI_Cheat\nselect Category %s\nselect Field %s\nselect Count %s\ntap EnterButton\nframes 2\nkey back\nframes 2\n' "$1" "$2" "$3"; }

d=$data/batches
run batches "$(grant 0 1 9)" "state $d/s0.json" "open UI_Character" "frames 3" \
    "tap X1Button" "frames 2" "ui $d/u1.json" "tap UI_Stat_Item/LevelUpButton" "frames 3" "state $d/s1.json" \
    "tap X10Button" "frames 2" "ui $d/u10.json" "tap UI_Stat_Item/LevelUpButton" "frames 3" "state $d/s10.json" \
    "tap X100Button" "frames 2" "ui $d/u100.json" "tap UI_Stat_Item/LevelUpButton" "frames 3" "state $d/s100.json" \
    "$(grant 0 0 7)" "frames 6"

# The saved player, 30 attack levels short of the maximum, with the gold for exactly those 30.
python3 - "$data/player/backend.db" "$src/assets/Excels/Source" <<'PY'
import csv, json, sqlite3, sys
db, source = sqlite3.connect(sys.argv[1]), sys.argv[2]
top = [r for r in csv.DictReader(open(source + "/DbDefinitions/Stat.csv")) if r["Id"] == "Attack"][0]
level = int(top["GoldMaxLevel"]) - 30
cost = int([r for r in csv.DictReader(open(source + "/DbCharacters/AttackLevel.csv")) if int(r["Id"]) == level][0]["SpendCount"])
row = db.execute("select json from entity_objects where name = 'Info'").fetchone()
if row is None:
    sys.exit("character: the first run saved no Info")
info = json.loads(row[0])
info["stat"]["attackLevel"] = level
info["currency"]["gold"] = 30 * cost
db.execute("update entity_objects set json = ? where name = 'Info'", (json.dumps(info),))
db.commit()
PY

d=$data/max
run max "$(grant 0 0 7)" "$(grant 0 6 3)" "$(grant 0 6 0)" "$(grant 0 6 0)" "state $d/s0.json" "open UI_Character" "frames 3" \
    "tap X100Button" "frames 2" "ui $d/u0.json" "tap UI_Stat_Item/LevelUpButton" "frames 3" "ui $d/u1.json" \
    "state $d/s1.json" \
    "tap LevelTab" "frames 2" "tap X10Button" "tap UI_LevelPoint_Item/LevelUpButton" "frames 2" "tap X1Button" \
    "tap UI_LevelPoint_Item/LevelUpButton" "frames 2" "tap UI_LevelPoint_Item/LevelUpButton" "frames 3" \
    "state $d/s2.json" "tap UI_LevelPoint_Item/ResetButton" "frames 3" "ui $d/u3.json" \
    "tap UI_ResetLevelPoint/Panel/ResetButton" "frames 3" "state $d/s3.json" "ui $d/u4.json" \
    "drag 460 1500 460 900 0.5" "wait 1" "ui $d/u5.json"

# 500 experience, then the level button held: a level-up at every repeat while the experience lasts.
d=$data/level
run level "$(grant 4 0 6)" "state $d/s0.json" "open UI_Character" "frames 3" "tap LevelTab" "frames 2" \
    "hold Level/LevelUpButton 1.5" "frames 3" "state $d/s1.json"

python3 - "$data" "$src/assets/Excels/Source" <<'PY'
import csv, json, sys
d, source = sys.argv[1], sys.argv[2]
def load(p): return json.load(open(d + "/" + p))
def need(cond, what):
    if not cond: sys.exit("character: " + what)
def n0(v): return "{:,}".format(v)
price = {int(r["Id"]): int(r["SpendCount"]) for r in csv.DictReader(open(source + "/DbCharacters/AttackLevel.csv"))}
top = int([r for r in csv.DictReader(open(source + "/DbDefinitions/Stat.csv")) if r["Id"] == "Attack"][0]["GoldMaxLevel"])
reset = int([r for r in csv.DictReader(open(source + "/DbDefinitions/Cost.csv")) if r["Id"] == "LevelPointResetDia"][0]["Cost"])

def lines(tree, item):
    """Each line's texts by element name, in drawing order, and whether its cover shows."""
    out = []
    for e in tree:
        parts = e["path"].split("/")
        if item not in parts:
            continue
        if e["name"] == "NameText":
            out.append({})
        if out:
            out[-1][e["name"]] = e.get("text", True)
    return out

def attack(tree):
    line = lines(tree, "UI_Stat_Item")[0]
    need(line["NameText"] == "Attack", "the first line is %r" % line["NameText"])
    return line

def stat(state, key="AttackLevel"): return state["records"]["DbUserStat"][0][key]
def gold(state): return state["records"]["DbUserCurrency"][0]["Gold"]

# Batches of 1, 10 and 100 from level 1, each priced at its current level's price.
before = load("batches/s0.json")
level, money = stat(before), gold(before)
need(money >= 1000000, "the cheat granted no gold (%d)" % money)
for batch, step in ((1, "1"), (10, "10"), (100, "100")):
    line = attack(load("batches/u%s.json" % step))
    need(line["LevelText"] == "Lv.{:,}".format(level), "batch %d: level reads %r" % (batch, line["LevelText"]))
    need(line["CostText"] == n0(price[level] * batch), "batch %d at level %d: price %r, not %s" %
         (batch, level, line["CostText"], n0(price[level] * batch)))
    need("LevelUpBlock" not in line, "batch %d: covered with gold %d" % (batch, money))
    after = load("batches/s%s.json" % step)
    need(stat(after) == level + batch, "batch %d: level %d after the tap" % (batch, stat(after)))
    need(gold(after) == money - price[level] * batch, "batch %d: gold %d, not %d" % (batch, gold(after), money - price[level] * batch))
    level, money = stat(after), gold(after)

# 30 levels left with a batch of 100: the price of 30, bought at once; then covered at price 0.
start = load("max/s0.json")
need(stat(start) == top - 30, "the saved level reads %d" % stat(start))
line = attack(load("max/u0.json"))
need(line["CostText"] == n0(price[top - 30] * 30), "30 left: price %r, not %s" % (line["CostText"], n0(price[top - 30] * 30)))
need("LevelUpBlock" not in line, "30 left: covered though the gold pays for them")
bought = load("max/s1.json")
need(stat(bought) == top, "after the batch: level %d" % stat(bought))
need(gold(bought) == gold(start) - price[top - 30] * 30, "after the batch: gold %d" % gold(bought))
line = attack(load("max/u1.json"))
need(line["CostText"] == "0" and line.get("LevelUpBlock"), "at the maximum: price %r, cover %r" %
     (line["CostText"], line.get("LevelUpBlock")))
need(line["LevelText"] == "Lv.{:,}".format(top), "at the maximum: %r" % line["LevelText"])

# 12 level points into attack, then the reset: all 12 back, the dia price paid once.
spent = load("max/s2.json")
points = spent["records"]["DbUserLevelPoint"][0]["AttackLevel"]
need(points == 12, "level-point attack %d after 10 + 1 + 1" % points)
need(spent["records"]["DbUserCurrency"][0]["LevelPoint"] == 0, "points left %d" % spent["records"]["DbUserCurrency"][0]["LevelPoint"])
popup = [e for e in load("max/u3.json") if "UI_ResetLevelPoint" in e["path"].split("/")]
texts = {e["name"]: e.get("text") for e in popup}
need(texts.get("CostText") == n0(reset), "the reset popup shows %r" % texts.get("CostText"))
need("ResetBlock" not in texts, "the reset is covered with enough dia")
done = load("max/s3.json")
need(done["records"]["DbUserLevelPoint"][0]["AttackLevel"] == 0, "reset left level %d" % done["records"]["DbUserLevelPoint"][0]["AttackLevel"])
need(done["records"]["DbUserCurrency"][0]["LevelPoint"] == 12, "refund gave %d points" % done["records"]["DbUserCurrency"][0]["LevelPoint"])
need(done["records"]["DbUserCurrency"][0]["Dia"] == spent["records"]["DbUserCurrency"][0]["Dia"] - reset,
     "dia %d after the reset, %d before" % (done["records"]["DbUserCurrency"][0]["Dia"], spent["records"]["DbUserCurrency"][0]["Dia"]))
need(done["ui"]["popups"] == ["UI_Character"], "after the reset the popups are %r" % done["ui"]["popups"])
# The level view's list is longer than the view: a drag brings its last line in.
def last_shown(tree):
    rows = [e for e in tree if e["name"] == "NameText" and "UI_LevelPoint_Item" in e["path"].split("/")]
    need(len(rows) == 7, "the level view lists %d stats" % len(rows))
    return rows[-1]["visible"]
need(not last_shown(load("max/u4.json")), "the last level-point line shows before any drag")
need(last_shown(load("max/u5.json")), "a drag up does not bring the last level-point line in")
# Held, the level button takes every level the experience pays for, one at a time.
need_exp = {int(r["Id"]): int(r["NeedExp"]) for r in csv.DictReader(open(source + "/DbCharacters/CharacterLevel.csv"))}
held0, held1 = load("level/s0.json")["records"]["DbUserLevel"][0], load("level/s1.json")["records"]["DbUserLevel"][0]
need(held1["Level"] >= held0["Level"] + 3, "holding took the level from %d to %d" % (held0["Level"], held1["Level"]))
need(held1["Exp"] < need_exp[held1["Level"] + 1], "held to the end, %d exp are left for a level needing %d" %
     (held1["Exp"], need_exp[held1["Level"] + 1]))
print("character: batches 1/10/100, the 30 levels left, the maximum and the reset as the rules say")
PY
