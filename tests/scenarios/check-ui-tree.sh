#!/usr/bin/env bash
# check-ui-tree.sh GAME DATA_DIR: the login screen as `ui FILE` reports it (names, texts as shown,
# visibility, rectangles in reference pixels), then a hold on the touch-to-start element going
# through the event system into the field; a drop-down that is not there fails the run.
set -euo pipefail
game=$1 data=$2
rm -rf "$data" && mkdir -p "$data"
cat > "$data/script.txt" <<SCRIPT
frames 10
expect /ui/login == "ready"
ui $data/tree.json
hold TouchToStart 0.3
wait 0.6
expect /scene == "Field"
quit
SCRIPT
"$game" --headless --seed 7 --data-dir "$data" --pref Language=English --script "$data/script.txt"
python3 - "$data/tree.json" <<'PY'
import json, sys
tree = json.load(open(sys.argv[1]))
by_path = {e["path"]: e for e in tree}
def need(cond, what):
    if not cond:
        sys.exit("ui tree: " + what)
label = by_path.get("UI_Login/TouchToStart/Backing/Label")
need(label is not None, "no touch-to-start label")
need(label["text"] == "Touch to start" and label["visible"], "the label reads %r" % label.get("text"))
need(label["rect"][1] >= 1640 and label["rect"][1] + label["rect"][3] <= 1780, "the label is not in the state band")
need(by_path["UI_Login/Name"]["text"] == "Idle RPG", "the name is missing")
need(not any(p.startswith("UI_Login/PlatformLoginButton") for p in by_path), "a hidden button is reported")
need(all(e["sortingOrder"] == 0 for e in tree), "the login screen draws at order 0")
print("ui tree ok")
PY

printf 'frames 3\nselect Language 1\n' > "$data/select.txt"
if "$game" --headless --data-dir "$data/select" --script "$data/select.txt" > "$data/select.out" 2>&1; then
    echo "select on a missing drop-down passed" >&2
    exit 1
fi
grep -q "no active drop-down named 'Language'" "$data/select.out" || { cat "$data/select.out" >&2; exit 1; }
echo "select ok"
