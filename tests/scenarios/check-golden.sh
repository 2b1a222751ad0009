#!/usr/bin/env bash
# check-golden.sh GAME DATA_DIR DIGEST_FILE: the golden run. A new player fights five minutes of game
# time on a fixed seed; a digest of the end state (stage, records, kills, game overs, every monster
# and the hero, positions to a thousandth) must equal the committed one, and a second run must give
# the same. Update the committed digest deliberately when the balance or the combat changes:
#     tests/scenarios/check-golden.sh build/idle-rpg /tmp/golden tests/scenarios/golden-digest.txt --update
set -euo pipefail
game=$1 data=$2 digestFile=$3 update=${4:-}
digest_of() {
    python3 - "$1" <<'PY'
import hashlib, json, sys
s = json.load(open(sys.argv[1]))
f, r = s["field"], s["records"]
rnd = lambda p: [round(v, 3) for v in p]
parts = {
    "stage": r["DbUserLevel"][0]["Stage"], "level": r["DbUserLevel"][0]["Level"], "exp": r["DbUserLevel"][0]["Exp"],
    "gold": r["DbUserCurrency"][0]["Gold"], "dia": r["DbUserCurrency"][0]["Dia"],
    "kills": f["kills"], "gameOvers": f["gameOvers"],
    "monsters": [[m["id"], m["state"], m["hp"], rnd(m["position"])] for m in f["monsters"]],
    "hero": [f["player"]["state"], f["player"]["hp"], rnd(f["player"]["position"])],
}
text = json.dumps(parts, sort_keys=True)
print("stage %d, level %d, gold %d, kills %d, game overs %d, %d monsters, digest %s" % (
    parts["stage"], parts["level"], parts["gold"], parts["kills"], parts["gameOvers"], len(parts["monsters"]),
    hashlib.sha256(text.encode()).hexdigest()[:16]))
PY
}
run() {
    local dir=$data/run$1
    rm -rf "$dir" && mkdir -p "$dir"
    printf 'frames 12\ntap TouchToStart\nwait 300\nstate %s/state.json\n' "$dir" >"$dir/golden.txt"
    "$game" --headless --seed 5 --data-dir "$dir" --script "$dir/golden.txt" >"$dir/out.txt" 2>&1 ||
        { cat "$dir/out.txt"; exit 1; }
    digest_of "$dir/state.json"
}
first=$(run 1)
second=$(run 2)
echo "run 1: $first"
echo "run 2: $second"
[ "$first" = "$second" ] || { echo "two runs with the same seed differ"; exit 1; }
if [ "$update" = "--update" ]; then echo "$first" >"$digestFile"; echo "digest updated"; exit 0; fi
expected=$(cat "$digestFile")
[ "$first" = "$expected" ] || { echo "the golden run changed; expected: $expected"; exit 1; }
echo "golden run ok"
