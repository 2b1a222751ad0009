#!/usr/bin/env bash
# check-field-hud.sh GAME DATA_DIR: the field's HUD as the player sees it (`ui FILE`): gold with
# group separators as it rises, the stage panel's mission, the level, and the joystick walking the
# hero by a drag; then, on the same player with two skills equipped in the saved records, the skill
# bar firing by itself with automatic skills on, and only on a tap with them off.
set -euo pipefail
game=$1 data=$2
rm -rf "$data" && mkdir -p "$data"

run() { # NAME AUTO_SKILL SCRIPT-LINES...  (NAME may be DIR:NAME to go on with DIR's player)
    local dir=${1%%:*} name=${1##*:} auto=$2
    shift 2
    mkdir -p "$data/$dir" "$data/$name"
    { printf 'frames 10\ntap TouchToStart\nwait 1\n'; printf '%s\n' "$@"; printf 'quit\n'; } > "$data/$name/script.txt"
    "$game" --headless --seed 7 --data-dir "$data/$dir" --pref Language=English --pref IsAutoSkill=$auto \
        --pref IsAutoProgress=false --script "$data/$name/script.txt" > "$data/$name/out.txt" 2>&1 ||
        { cat "$data/$name/out.txt" >&2; exit 1; }
}

run fight true "ui $data/fight/ui0.json" "state $data/fight/state0.json" "wait 20" \
    "ui $data/fight/ui1.json" "state $data/fight/state1.json"
run joystick false "state $data/joystick/before.json" "drag 461 1100 800 1100 1.5" "state $data/joystick/after.json"

# The first run's player, given skills 1 and 2 in slots 1 and 2 of the saved records.
python3 - "$data/fight/backend.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
edits = (("entity_objects", "json", "name", "Info", lambda v: v["equip"].update(skills=[1, 2, -1, -1])),
         ("player_data", "value", "key", "Skills", lambda v: [s.update(have=True, cnt=1) for s in v if s["id"] in (1, 2)]))
for table, column, key_column, key, fix in edits:
    row = db.execute("select %s from %s where %s = ?" % (column, table, key_column), (key,)).fetchone()
    if row is None:
        sys.exit("field hud: no saved %s" % key)
    value = json.loads(row[0])
    fix(value)
    db.execute("update %s set %s = ? where %s = ?" % (table, column, key_column), (json.dumps(value), key))
db.commit()
PY
run fight:auto true "wait 1" "state $data/auto/s0.json" "wait 3" "state $data/auto/s1.json"
run fight:tap false "wait 2" "state $data/tap/before.json" "tap ActiveSkill2" "wait 2.5" "state $data/tap/after.json" \
    "ui $data/tap/ui.json"

python3 - "$data" <<'PY'
import json, sys
d = sys.argv[1]
def load(p): return json.load(open(d + "/" + p))
def by_name(tree): return {e["name"]: e for e in tree}
def need(cond, what):
    if not cond: sys.exit("field hud: " + what)

for i in (0, 1):
    ui, state = by_name(load("fight/ui%d.json" % i)), load("fight/state%d.json" % i)
    gold = state["records"]["DbUserCurrency"][0]["Gold"]
    need("GoldText" in ui, "no gold text")
    need(ui["GoldText"]["text"] == "{:,}".format(gold), "gold %d shown as %r" % (gold, ui["GoldText"]["text"]))
    if i == 0:
        need(ui["MissionText"]["text"] == "Defeat 10 monsters", "mission reads %r" % ui["MissionText"]["text"])
    else:  # ten kills later, without automatic progress, the panel offers the next stage
        need("NextButton" in ui and "MissionText" not in ui, "a cleared stage shows no next button")
    need(ui["LevelText"]["text"].startswith("Lv."), "level reads %r" % ui["LevelText"]["text"])
g0 = load("fight/state0.json")["records"]["DbUserCurrency"][0]["Gold"]
g1 = load("fight/state1.json")["records"]["DbUserCurrency"][0]["Gold"]
need(g1 > g0, "gold did not rise (%d -> %d)" % (g0, g1))
p0 = load("joystick/before.json")["field"]["player"]["position"]
p1 = load("joystick/after.json")["field"]["player"]["position"]
need(p1[0] > p0[0] + 0.5, "the drag did not walk the hero right: %r -> %r" % (p0, p1))
auto = [load("auto/s%d.json" % i)["field"]["skillCoolTimes"] for i in (0, 1)]
need([c["skill"] for c in auto[0][:2]] == [1, 2], "the equipped skills are not on the bar: %r" % auto[0])
need(any(c["left"] > 0 for snap in auto for c in snap[:2]), "no skill fired by itself: %r" % auto)
before = load("tap/before.json")["field"]["skillCoolTimes"]
after = load("tap/after.json")["field"]["skillCoolTimes"]
need(before[1]["left"] == 0, "slot 2 fired by itself with automatic skills off: %r" % before)
need(after[1]["left"] > 0, "the tap did not fire slot 2: %r" % after)
texts = [e["text"] for e in load("tap/ui.json") if e["name"] == "SkillCoolTimeText"]
need(any(t for t in texts), "no cool-down shown after the tap: %r" % texts)
print("field hud ok")
PY
