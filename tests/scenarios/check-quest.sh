#!/usr/bin/env bash
# check-quest.sh GAME DATA_DIR: the quest popup as a player uses it. After half an hour of play the
# daily play-time quest is complete: its line offers the reward and the daily tab shows its badge;
# collecting it pays its reward once, the line reads claimed and covered, and the daily meta-quest
# (daily quests collected) advances by one; a second tap on the collected quest changes nothing.
set -euo pipefail
game=$1 data=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$data" && mkdir -p "$data/player"
d=$data
cat > "$d/script.txt" <<SCRIPT
frames 12
tap TouchToStart
wait 1801
open UI_Quest
frames 3
tap DailyTab
frames 3
state $d/s0.json
ui $d/u0.json
tap GetButton
frames 3
state $d/s1.json
ui $d/u1.json
tap GetButton
frames 3
state $d/s2.json
quit
SCRIPT
"$game" --headless --seed 7 --data-dir "$d/player" --pref Language=English --now 2027-01-04T10:00:00Z \
    --script "$d/script.txt" > "$d/out.txt" 2>&1 || { cat "$d/out.txt" >&2; exit 1; }

python3 - "$d" "$src/assets/Excels/Source" <<'PY'
import csv, json, sys
d, source = sys.argv[1], sys.argv[2]
def load(p): return json.load(open(d + "/" + p))
def need(cond, what):
    if not cond: sys.exit("quest: " + what)
quests = list(csv.DictReader(open(source + "/DbRecords/Quest.csv")))
daily = [q for q in quests if q["Cycle"] == "Daily"]
first = daily[0]  # the first line of the daily tab
meta = [q for q in daily if q["ToDo"] == "DailyQuestClear"][0]
qid, mid, goal = int(first["Id"]), int(meta["Id"]), int(first["Goal"])
english = {int(r["Id"]): r["Value"] for r in csv.DictReader(open(source + "/DbStrings/English.csv"))}
need(first["ToDo"] == "PlayTime" and goal <= 1800, "the first daily quest is not half an hour of play")

def line(tree):
    """The texts of the daily tab's first line (and whether its cover and badge show)."""
    out, seen = {}, False
    for e in tree:
        parts = e["path"].split("/")
        if "DailyParent" not in parts or "UI_Quest_Item" not in parts:
            continue
        if e["name"] == "QuestText":
            if seen:
                break
            seen = True
        out[e["name"]] = e.get("text", True)
    return out
def shown(tree, name): return any(e["name"] == name for e in tree)
def quest(state, i): return state["records"]["DbUserQuest"][i]
def currency(state): return state["records"]["DbUserCurrency"][0][first["Reward"]]

before, ui0 = load("s0.json"), load("u0.json")
need(quest(before, qid)["Count"] == goal and not quest(before, qid)["IsRewarded"], "before: %r" % quest(before, qid))
l0 = line(ui0)
need(l0.get("QuestText") == english[int(first["NameId"])], "the first daily line reads %r" % l0.get("QuestText"))
need(l0.get("GetText") == english[14], "a complete quest's button reads %r" % l0.get("GetText"))
# Play time counts seconds and reads in minutes (or whole hours); other quests read grouped counts.
if first["ToDo"] == "PlayTime" and goal % 3600 == 0:
    progress = english[26401].replace("{1}", "{:,}".format(goal // 3600)).replace("{0}", "{:,}".format(goal // 3600))
elif first["ToDo"] == "PlayTime":
    progress = english[26400].replace("{1}", "{:,}".format(goal // 60)).replace("{0}", "{:,}".format(goal // 60))
else:
    progress = "{:,}/{:,}".format(goal, goal)
need(l0.get("ProgressText") == progress, "progress reads %r, not %r" % (l0.get("ProgressText"), progress))
need("GetBlock" not in l0 and "Badge" in l0, "a complete quest is covered or has no badge: %r" % l0)
need(shown(ui0, "DailyBadge"), "the daily tab shows no badge")

after, ui1 = load("s1.json"), load("u1.json")
need(quest(after, qid)["IsRewarded"], "collecting did not mark the quest")
need(currency(after) - currency(before) == int(first["RewardCount"]),
     "collecting paid %d %s, not %s" % (currency(after) - currency(before), first["Reward"], first["RewardCount"]))
need(quest(after, mid)["Count"] == quest(before, mid)["Count"] + 1,
     "the daily meta-quest went from %d to %d" % (quest(before, mid)["Count"], quest(after, mid)["Count"]))
l1 = line(ui1)
need(l1.get("GetText") == english[2] and "GetBlock" in l1 and "Badge" not in l1, "a collected line reads %r" % l1)

again = load("s2.json")
need(currency(again) == currency(after) and quest(again, mid)["Count"] == quest(after, mid)["Count"],
     "a second tap on a collected quest changed something")
print("quest: the daily quest collected once, its meta-quest advanced by one")
PY
