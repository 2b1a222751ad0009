#!/usr/bin/env bash
# check-energy-save.sh GAME DATA_DIR: energy save as a player meets it.
# 1. energy/hidden-window.txt: on by the side menu's button, the window hidden for 60 game seconds
#    (no frame presented, gold and kills still rising), shown again (presenting again), woken by a tap.
# 2. The settings popup's "Auto energy save" switch, tapped on in one run, is still on in the next,
#    and turns energy save on after three minutes without input; a touch before that starts the wait again.
set -euo pipefail
game=$1 data=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$data" && mkdir -p "$data/hidden" "$data/auto/player"

(cd "$data/hidden" && "$game" --headless --seed 7 --data-dir "$data/hidden/player" \
    --script "$here/energy/hidden-window.txt" > out.txt 2>&1) || { cat "$data/hidden/out.txt" >&2; exit 1; }

python3 - "$data/hidden" <<'PY'
import json, sys
d = sys.argv[1]
def load(p): return json.load(open(d + "/" + p))
def need(cond, what):
    if not cond: sys.exit("energy save, hidden window: " + what)
start, end, shown = load("hidden-start.json"), load("hidden-end.json"), load("shown.json")
need(end["time"] - start["time"] >= 59.9, "a minute of game time did not pass: %s -> %s" % (start["time"], end["time"]))
s, e = start["energySave"], end["energySave"]
need(s["on"] and e["on"] and s["presentFpsCap"] == 30, "energy save is not on with its cap: %s" % s)
need(e["framesPresented"] == s["framesPresented"],
     "frames were presented while hidden: %d -> %d" % (s["framesPresented"], e["framesPresented"]))
gold = lambda st: st["records"]["DbUserCurrency"][0]["Gold"]
need(gold(end) > gold(start), "gold did not rise while hidden: %d -> %d" % (gold(start), gold(end)))
need(end["field"]["kills"] > start["field"]["kills"],
     "kills did not rise while hidden: %d -> %d" % (start["field"]["kills"], end["field"]["kills"]))
need(e["goldEarned"] > s["goldEarned"], "the gold earned since it went on did not rise: %s" % e)
need(shown["energySave"]["framesPresented"] > e["framesPresented"],
     "presenting did not resume once shown: %d -> %d" % (e["framesPresented"], shown["energySave"]["framesPresented"]))
print("hidden for %.0f s: %d frames presented before and after, gold %d -> %d, kills %d -> %d; %d presented once shown" % (
    end["time"] - start["time"], s["framesPresented"], gold(start), gold(end), start["field"]["kills"],
    end["field"]["kills"], shown["energySave"]["framesPresented"] - e["framesPresented"]))
PY

# The switch, tapped on in the settings popup, kept across a restart.
d=$data/auto
cat > "$d/switch.txt" <<'SCRIPT'
frames 12
tap TouchToStart
wait 0.6
expect /records/DbUserSetting/0/IsAutoEnergySave == false
expect /energySave/auto == false
tap MenuButton
tap SettingButton
tap AutoEnergySaveToggle
expect /records/DbUserSetting/0/IsAutoEnergySave == true
tap CloseButton
quit
SCRIPT
cat > "$d/idle.txt" <<'SCRIPT'
frames 12
tap TouchToStart
wait 0.6
expect /records/DbUserSetting/0/IsAutoEnergySave == true
expect /energySave/auto == true
wait 170
expect /energySave/on == false
tap MenuButton
expect /energySave/idleSeconds < 1
wait 170
expect /energySave/on == false
# Three idle minutes, and the few seconds stage-failed banners held the wait.
wait 40
expect /energySave/on == true
expect /energySave/presentFpsCap == 30
tap HintText
expect /energySave/on == false
quit
SCRIPT
for run in switch idle; do
    "$game" --headless --seed 7 --data-dir "$d/player" --script "$d/$run.txt" > "$d/$run-out.txt" 2>&1 ||
        { echo "run $run:" >&2; cat "$d/$run-out.txt" >&2; exit 1; }
done
grep -q '"IsAutoEnergySave": *1' "$d/player/prefs.json" || { echo "the switch is not in the preferences" >&2; exit 1; }
echo "auto energy save: kept across a restart, on after three idle minutes"
