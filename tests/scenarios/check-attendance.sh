#!/usr/bin/env bash
# check-attendance.sh GAME DATA_DIR: the daily check-in as a player uses it, by taps through the side
# menu. A new player's menu shows the check-in badge; the calendar claims day 1 once, pays it and
# marks it; a day later day 2, two days after that day 3 (a missed day keeps the count); a clock
# moved back claims nothing. Started again, the game keeps the calendar; a save from before the
# check-in existed starts the calendar at day 1.
set -euo pipefail
game=$1 data=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$data" && mkdir -p "$data/player"

run() { # NAME SCRIPT-LINES...: one start of the game on the same player
    local name=$1
    shift
    mkdir -p "$data/$name"
    { printf 'frames 12\ntap TouchToStart\nwait 1\n'; printf '%s\n' "$@"; printf 'quit\n'; } > "$data/$name/script.txt"
    "$game" --headless --seed 7 --data-dir "$data/player" --pref Language=English --pref IsAutoProgress=false \
        --now 2027-01-04T10:00:00Z --script "$data/$name/script.txt" > "$data/$name/out.txt" 2>&1 ||
        { cat "$data/$name/out.txt" >&2; exit 1; }
}

open='tap MenuButton
frames 3
tap AttendButton
frames 5'
claim='tap ClaimButton
frames 5'
d=$data/claims
run claims "state $d/s0.json" "ui $d/u0.json" "$open" "ui $d/u1.json" "$claim" "state $d/s1.json" "ui $d/u1b.json" \
    "$claim" "state $d/s2.json" "key back" "frames 2" "expect /ui/popups == []" \
    "clock +1d" "tap AttendButton" "frames 5" "ui $d/u3.json" "$claim" "state $d/s3.json" "key back" \
    "clock +2d" "tap AttendButton" "frames 5" "$claim" "state $d/s4.json" "key back" \
    "clock -2d" "tap AttendButton" "frames 5" "ui $d/u5.json" "$claim" "state $d/s5.json" "key back"
d=$data/again
run again "state $d/s0.json" "$open" "ui $d/u0.json" "$claim" "state $d/s1.json"

# The same player as a save made before the check-in existed: its "Info" without the member.
python3 - "$data/player/backend.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
(text,) = db.execute("select json from entity_objects where name = 'Info'").fetchone()
info = json.loads(text)
if info.get("attend", {}).get("days") != 3:
    sys.exit("attendance: the save holds %r, not the three days claimed" % info.get("attend"))
del info["attend"]
db.execute("update entity_objects set json = ? where name = 'Info'", (json.dumps(info),))
db.commit()
PY
d=$data/older
run older "state $d/s0.json" "$open" "ui $d/u0.json" "$claim" "state $d/s1.json"

python3 - "$data" "$src/assets/Excels/Source" <<'PY'
import csv, json, sys
data, source = sys.argv[1], sys.argv[2]
def load(p): return json.load(open(data + "/" + p))
def need(cond, what):
    if not cond: sys.exit("attendance: " + what)
days = {int(r["Id"]): (r["Reward"], int(r["RewardCount"])) for r in csv.DictReader(open(source + "/DbRecords/Attendance.csv"))}
english = {int(r["Id"]): r["Value"] for r in csv.DictReader(open(source + "/DbStrings/English.csv"))}
need(len(days) == 28, "the calendar has %d days" % len(days))
def record(s): return s["records"]["DbUserAttendance"][0]
def badge(s): return s["records"]["DbUserBadge"][0]["Attendance"]
def held(s, currency): return s["records"]["DbUserCurrency"][0][currency]
def shown(tree, name): return [e for e in tree if e["name"] == name]
def calendar(tree):
    """Per day cell: its texts and which of its marks show."""
    cells = []
    for e in tree:
        parts = e["path"].split("/")
        if "UI_Attendance_Item" not in parts or "DayParent" not in parts: continue
        if e["name"] == "UI_Attendance_Item": cells.append({})
        elif cells: cells[-1][e["name"]] = e.get("text", True)
    return cells
def claim_paid(before, after, day):
    currency, count = days[day]
    got = held(after, currency) - held(before, currency)
    # The fight goes on meanwhile: a few kills may add a little gold or stones, never as much.
    need(count <= got < 2 * count, "claiming day %d paid %d %s, not %d" % (day, got, currency, count))
def cell_state(tree, day):
    c = calendar(tree)[day - 1]
    return ("ClaimedMark" in c, "TodayFrame" in c)

s0, u0 = load("claims/s0.json"), load("claims/u0.json")
need(record(s0) == {"Id": 0, "Days": 0, "LastDay": -1}, "a new player's check-in is %r" % record(s0))
need(badge(s0), "a new player has no check-in badge")
need(shown(u0, "Badge") and not shown(u0, "AttendBadge"), "the closed side menu's button shows no badge")

u1 = load("claims/u1.json")
cells = calendar(u1)
need(shown(u1, "AttendBadge"), "the open side menu shows no check-in badge")
need(len(cells) == 28, "the calendar shows %d days" % len(cells))
need(cells[0].get("DayText") == "Day 1" and cells[27].get("DayText") == "Day 28", "days read %r" % cells[0])
need(cell_state(u1, 1) == (False, True) and cell_state(u1, 2) == (False, False), "day 1 is not the day to claim")
need(("Highlight" in cells[6]) and ("Highlight" not in cells[5]), "day 7 is not set apart")
need(shown(u1, "ClaimText")[0]["text"] == english[26502] and not shown(u1, "ClaimBlock"), "the claim button is off")
need(shown(u1, "ProgressText")[0]["text"] == "Checked in 0 of 28 days", "progress reads %r" % shown(u1, "ProgressText"))

s1, u1b = load("claims/s1.json"), load("claims/u1b.json")
need(record(s1)["Days"] == 1 and not badge(s1), "after the tap: %r, badge %r" % (record(s1), badge(s1)))
rules = s1["controllers"]["AttendanceController"]
need(rules == {"Today": record(s1)["LastDay"], "CanClaim": False, "ClaimedDays": 1, "NextDay": 2},
     "the rules report %r" % rules)
claim_paid(s0, s1, 1)
need(cell_state(u1b, 1) == (True, False), "day 1 is not marked claimed")
need(not shown(u1b, "AttendBadge"), "the check-in badge stays after the claim")
need(shown(u1b, "ClaimText")[0]["text"] == english[26503] and shown(u1b, "ClaimBlock"), "the button still offers a claim")
need(shown(u1b, "ProgressText")[0]["text"] == "Checked in 1 of 28 days", "progress after the claim")
s2 = load("claims/s2.json")
need(record(s2) == record(s1), "a second tap the same day changed %r to %r" % (record(s1), record(s2)))
need(held(s2, days[1][0]) - held(s1, days[1][0]) < days[1][1], "a second tap paid again")

u3, s3 = load("claims/u3.json"), load("claims/s3.json")
need(cell_state(u3, 2) == (False, True), "the next day, day 2 is not offered")
need(record(s3)["Days"] == 2 and record(s3)["LastDay"] == record(s1)["LastDay"] + 1, "the next day: %r" % record(s3))
claim_paid(s2, s3, 2)
s4 = load("claims/s4.json")
need(record(s4)["Days"] == 3 and record(s4)["LastDay"] == record(s1)["LastDay"] + 3, "after a missed day: %r" % record(s4))
claim_paid(s3, s4, 3)
u5, s5 = load("claims/u5.json"), load("claims/s5.json")
need(record(s5) == record(s4) and not badge(s5), "a clock moved back claimed: %r" % record(s5))
need(cell_state(u5, 4) == (False, False) and cell_state(u5, 3) == (True, False), "a clock moved back offers day 4")

events = [json.loads(l)["name"] for l in open(data + "/player/analytics.jsonl")]
attend = [e for e in events if e.startswith("Attendance")]
need(attend[:3] == ["Attendance1", "Attendance2", "Attendance3"], "analytics: %r" % attend)

# Started again on the first day: the save's later day is a clock moved back.
a0, au0, a1 = load("again/s0.json"), load("again/u0.json"), load("again/s1.json")
need(record(a0) == record(s4), "the calendar came back as %r" % record(a0))
need(not badge(a0) and record(a1) == record(a0), "a restart on an earlier day claims")
need(cell_state(au0, 3) == (True, False) and cell_state(au0, 4) == (False, False), "the restarted calendar")

# The save without the member: the calendar at its start, and day 1 claimable.
o0, ou0, o1 = load("older/s0.json"), load("older/u0.json"), load("older/s1.json")
need(record(o0)["Days"] == 0 and record(o0)["LastDay"] == -1 and badge(o0), "an older save reads %r" % record(o0))
need(cell_state(ou0, 1) == (False, True), "an older save's calendar does not offer day 1")
need(record(o1)["Days"] == 1, "an older save's first claim: %r" % record(o1))
need(attend.count("Attendance1") == 2 and len(attend) == 4, "one event per claim: %r" % attend)
print("attendance: days 1-3 claimed by taps across a missed day, nothing on a clock moved back, kept and restarted")
PY
