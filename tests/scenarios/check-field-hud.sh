#!/usr/bin/env bash
# check-field-hud.sh GAME DATA_DIR: the field's HUD as the player sees it (`ui FILE`): gold with
# group separators as it rises, the stage panel's mission, the level, and the joystick walking the
# hero by a drag. (A new player has no skill equipped; the skill bar's behaviour is tested in the
# game's tests.)
set -euo pipefail
game=$1 data=$2
rm -rf "$data" && mkdir -p "$data"

run() { # NAME AUTO_SKILL SCRIPT-LINES...
    local name=$1 auto=$2
    shift 2
    mkdir -p "$data/$name"
    { printf 'frames 10\ntap TouchToStart\nwait 1\n'; printf '%s\n' "$@"; printf 'quit\n'; } > "$data/$name/script.txt"
    "$game" --headless --seed 7 --data-dir "$data/$name" --pref Language=English --pref IsAutoSkill=$auto \
        --pref IsAutoProgress=false --script "$data/$name/script.txt" > "$data/$name/out.txt" 2>&1 ||
        { cat "$data/$name/out.txt" >&2; exit 1; }
}

run fight true "ui $data/fight/ui0.json" "state $data/fight/state0.json" "wait 20" \
    "ui $data/fight/ui1.json" "state $data/fight/state1.json"
run joystick false "state $data/joystick/before.json" "drag 461 1100 800 1100 1.5" "state $data/joystick/after.json"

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
print("field hud ok")
PY
