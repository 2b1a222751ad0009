#!/usr/bin/env bash
# check-backend.sh GAME DATA_ROOT: scripted runs of sign-in and cloud save that need more than one
# start of the game on the same data folder, or start-up options.
set -uo pipefail
game=$1 root=$2
scripts="$(cd "$(dirname "$0")" && pwd)/scripts/backend"
fail() { echo "check-backend: $*" >&2; exit 1; }
rm -rf "$root" && mkdir -p "$root"

# run DATA SCRIPT [OPTIONS...]: one headless run; fails the check when the run fails.
run() {
    local data=$1 script=$2
    shift 2
    "$game" --headless --seed 7 --data-dir "$data" --script "$scripts/$script" "$@" >"$data/$script.out" 2>&1 ||
        fail "$script failed:$(echo; grep -E 'error|expect' "$data/$script.out" | tail -5)"
}

# Progress survives a quit and a new start; "FirstLogin" is logged once across the two starts.
d="$root/progress" && mkdir -p "$d"
run "$d" progress_1.txt --now 2026-03-02T10:00:00Z
run "$d" progress_2.txt --now 2026-03-02T11:00:00Z
[ "$(grep -c '"name":"FirstLogin"' "$d/analytics.jsonl")" = 1 ] || fail "FirstLogin is not logged exactly once"

# Renewal by the backend's clock: --now, then clock +48h, then the clock moved back.
d="$root/renewal" && mkdir -p "$d"
run "$d" renewal_1.txt --now 2026-03-07T10:00:00Z
run "$d" renewal_2.txt --now 2026-03-07T10:00:00Z
run "$d" renewal_3.txt --now 2026-03-09T10:00:00Z

# Gold granted through the cheat console (and copies of a weapon), quit through the quit popup's save
# and exit, a new process on the same folder: the gold, the stage, the items and the quests are there.
d="$root/persist" && mkdir -p "$d"
cat >"$d/persist_1.txt" <<SCRIPT
frames 12
tap TouchToStart
wait 40
open UI_Cheat
select Category 0
select Field 1
select Count 9
tap EnterButton
frames 1
select Category 1
select Field 2
select Count 3
tap EnterButton
frames 1
tap CloseButton
frames 2
expect /records/DbUserCurrency/0/Gold >= 1000000
expect /records/DbUserWeapon/2/Count >= 10
# A stage-result banner of the fight goes first (it holds the screen 2.5 s), so back opens the quit popup.
wait 3
state $d/before.json
key back
expect /ui/popups == ["UI_Quit"]
tap YesButton
wait 5
expect /scene == "still running"
SCRIPT
printf 'frames 12\nexpect /backend/load/completed == true\nstate %s/after.json\nquit\n' "$d" >"$d/persist_2.txt"
for n in 1 2; do
    "$game" --headless --seed 7 --data-dir "$d" --pref IsAutoProgress=1 --script "$d/persist_$n.txt" \
        >"$d/persist_$n.out" 2>&1 || fail "persist_$n failed:$(echo; grep -E 'error|expect' "$d/persist_$n.out" | tail -5)"
done
python3 - "$d/before.json" "$d/after.json" <<'PY' || fail "the second process did not find what the first one saved"
import json, sys
before, after = (json.load(open(f))["records"] for f in sys.argv[1:3])
g0, g1 = before["DbUserCurrency"][0]["Gold"], after["DbUserCurrency"][0]["Gold"]
# The save is taken a few frames after the state: a kill or two may land in between.
assert g0 >= 1000000 and g0 <= g1 <= g0 + 5000, (g0, g1)
for key in ("Stage", "Level"):
    assert before["DbUserLevel"][0][key] == after["DbUserLevel"][0][key], key
assert before["DbUserLevel"][0]["Stage"] >= 2, "the first run did not leave stage 1"
for kind in ("DbUserWeapon", "DbUserAccessory", "DbUserSkill"):
    assert before[kind] == after[kind], kind
assert after["DbUserWeapon"][2]["Count"] >= 10
for q0, q1 in zip(before["DbUserQuest"], after["DbUserQuest"]):
    assert q0["Id"] == q1["Id"] and q0["IsRewarded"] == q1["IsRewarded"], (q0, q1)
    assert q0["Count"] <= q1["Count"] <= q0["Count"] + 1, (q0, q1)
print("persist ok: gold %d, stage %d" % (g1, after["DbUserLevel"][0]["Stage"]))
PY

# Rolling backups: a save that loaded whole is kept; a load that fails on an unknown weapon id offers the
# newest good backup on the login screen, and restoring it sets the damaged save aside and loads again.
d="$root/backup" && mkdir -p "$d"
run "$d" backup_1.txt
run "$d" backup_2.txt
python3 - "$d/backend.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
n = db.execute("""UPDATE player_data SET value = '[{"id":999,"cnt":1,"aw":0,"gr":0,"have":true}]'
                  WHERE key = 'Weapons'""").rowcount
db.commit()
assert n == 1, n
PY
run "$d" backup_3.txt
ls "$d/backups"/damaged-*.json >/dev/null 2>&1 || fail "the damaged save was not set aside"
python3 -c 'import json, sys; assert "999" in json.load(open(sys.argv[1]))["playerData"]["Weapons"]' \
    "$d"/backups/damaged-*.json || fail "the set-aside save is not the damaged one"

# Offline rewards by the backend's clock: paid after three hours away (and saved before the popup),
# nothing for a clock moved back, at most eight hours for a day away.
d="$root/offline" && mkdir -p "$d"
run "$d" offline_1.txt --now 2027-01-01T09:00:00Z
run "$d" offline_2.txt --now 2027-01-01T09:00:00Z
run "$d" offline_3.txt --now 2027-01-01T09:00:00Z
run "$d" offline_4.txt --now 2027-01-01T09:00:00Z
grep -q 'saving before the popup' "$d/offline_2.txt.out" || fail "the offline payment was not logged"

# A failed sign-in shows the login button; a retry succeeds.
d="$root/signin" && mkdir -p "$d"
run "$d" signin_retry.txt --pref AutoSignIn=0

# Ads, the ad skip and in-app purchases; nothing granted twice across a restart.
d="$root/ads" && mkdir -p "$d"
run "$d" ads_and_store.txt
run "$d" ads_and_store_2.txt
d="$root/nofill" && mkdir -p "$d"
run "$d" ad_fill_fails.txt --pref AdFill=0
echo "backend scenarios ok"
