#!/usr/bin/env bash
# check-mail.sh GAME SERVER DATA_DIR: the mailbox as a player uses it. A new player finds the
# welcome mail; the operator then sends a mail to everyone with idle-rpg-server mail send on the
# embedded backend's database. At the next start the post button and the side menu show a red dot,
# the mailbox lists the operator's mail first, a tap on its claim button grants its attachments
# and claim-all takes the welcome mail; a third start grants nothing again.
set -euo pipefail
game=$1 server=$2 data=$3
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$data" && mkdir -p "$data/player"
d=$data
run() { # run NAME: plays the script NAME.txt
    "$game" --headless --seed 7 --data-dir "$d/player" --pref Language=English --script "$d/$1.txt" \
        > "$d/$1.out" 2>&1 || { cat "$d/$1.out" >&2; exit 1; }
}

printf 'frames 12\ntap TouchToStart\nwait 2\nquit\n' > "$d/first.txt"
run first

"$server" mail send --all --title "Maintenance gift" --text "Thank you for waiting." --dia 500 --gold 1234 \
    --item Weapon:3:2 --expires 7d --db "$d/player/backend.db" > "$d/send.out"
grep -q "^mail [0-9]* sent to everyone$" "$d/send.out" || { cat "$d/send.out" >&2; exit 1; }

cat > "$d/second.txt" <<SCRIPT
frames 12
tap TouchToStart
wait 2
ui $d/hud.json
tap MenuButton
frames 3
tap PostButton
wait 1
state $d/s0.json
ui $d/u0.json
tap UI_Post_Item/ClaimButton
wait 1
state $d/s1.json
ui $d/u1.json
tap ClaimAllButton
wait 1
state $d/s2.json
ui $d/u2.json
quit
SCRIPT
run second

cat > "$d/third.txt" <<SCRIPT
frames 12
tap TouchToStart
wait 2
state $d/s3.json
ui $d/hud3.json
quit
SCRIPT
run third

python3 - "$d" "$src/assets/Excels/Source" <<'PY'
import csv, json, sys
d, source = sys.argv[1], sys.argv[2]
def load(p): return json.load(open(d + "/" + p))
def need(cond, what):
    if not cond: sys.exit("mail: " + what)
english = {int(r["Id"]): r["Value"] for r in csv.DictReader(open(source + "/DbStrings/English.csv"))}
weapons = {int(r["Id"]): r for r in csv.DictReader(open(source + "/DbEquipments/Weapon.csv"))}
def shown(tree, name): return any(e["name"] == name for e in tree)
def lines(tree):
    """The mailbox's lines in order: the texts of each and the names of what shows in it."""
    out = []
    for e in tree:
        parts = e["path"].split("/")
        if "UI_Post_Item" not in parts: continue
        if e["name"] == "UI_Post_Item": out.append({}); continue
        out[-1][e["name"]] = e.get("text", True)
    return out
def currency(s, kind): return s["records"]["DbUserCurrency"][0][kind]
def copies(s, wid): return [w for w in s["records"]["DbUserWeapon"] if w["Id"] == wid][0]["Count"]

hud = load("hud.json")
need(shown(hud, "Badge"), "the side menu's button shows no red dot for the unread mail")
u0 = lines(load("u0.json"))
need(len(u0) == 2, "the mailbox shows %d lines, not 2" % len(u0))
first, welcome = u0
need(first.get("TitleText") == "Maintenance gift", "the newest mail is %r" % first.get("TitleText"))
need(first.get("BodyText") == "Thank you for waiting.", "its text reads %r" % first.get("BodyText"))
weapon = english[int(weapons[3]["NameId"])]
attach = first.get("AttachText", "")
for part in ("Dia 500", "Gold 1,234", weapon + " x2"):
    need(part in attach, "its attachments read %r, without %r" % (attach, part))
need(first.get("ExpiryText") == english[26302].replace("{0}", "6"), "its time left reads %r" % first.get("ExpiryText"))
need("Badge" in first and "ClaimBlock" not in first, "an unread, unclaimed mail: %r" % first)
need(first.get("ClaimText") == english[14], "its button reads %r" % first.get("ClaimText"))
need(welcome.get("TitleText") == "Welcome, hero!", "the older mail is %r" % welcome.get("TitleText"))

s0, s1, s2, s3 = load("s0.json"), load("s1.json"), load("s2.json"), load("s3.json")
need(copies(s1, 3) - copies(s0, 3) == 2, "the claim gave %d copies of weapon 3" % (copies(s1, 3) - copies(s0, 3)))
need(currency(s1, "Dia") - currency(s0, "Dia") >= 500, "the claim gave %d dia" % (currency(s1, "Dia") - currency(s0, "Dia")))
need(currency(s1, "Gold") - currency(s0, "Gold") >= 1234, "the claim gave too little gold")
u1 = lines(load("u1.json"))
need(u1[0].get("ClaimText") == english[2] and "ClaimBlock" in u1[0] and "Badge" not in u1[0],
     "a claimed line reads %r" % u1[0])
need("ClaimBlock" not in u1[1], "the welcome mail is covered before it was claimed: %r" % u1[1])
need(currency(s2, "Dia") - currency(s1, "Dia") >= 300, "claim-all did not take the welcome mail's dia")
u2 = lines(load("u2.json"))
need(all(l.get("ClaimText") == english[2] for l in u2), "after claim-all: %r" % u2)
need(load("u2.json") and any(e["name"] == "StatusText" and e.get("text") == english[26305] for e in load("u2.json")),
     "no word that the mail was received")

need(copies(s3, 3) == copies(s2, 3), "a restart granted weapon 3 again (%d, %d)" % (copies(s2, 3), copies(s3, 3)))
need(currency(s3, "Dia") - currency(s2, "Dia") < 300, "a restart granted the welcome mail's dia again")
need(not shown(load("hud3.json"), "PostBadge"), "the red dot stays with every mail read")
print("mail: the operator's mail claimed by a tap, claim-all took the rest, nothing granted twice")
PY
