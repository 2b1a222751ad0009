#!/usr/bin/env bash
# check-simulation.sh GAME OUT_DIR: a short --simulate run of a new player. The table must have a row
# a simulated minute, the stage, level and power rising (level and power never falling) and the time
# ending at the asked length; the plot must be a PNG of the plot's size; bad values of --simulate are
# refused before anything is written.
set -euo pipefail
game=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
"$game" --simulate 0.2 --seed 3 --out "$out/run" >"$out/stdout.txt" 2>"$out/stderr.txt" ||
    { cat "$out/stdout.txt" "$out/stderr.txt"; exit 1; }
grep -q 'simulated, stage' "$out/stderr.txt" || { echo "no progress bar:"; cat "$out/stderr.txt"; exit 1; }
python3 - "$out/run/progress.csv" "$out/run/progress.png" <<'PY'
import csv, struct, sys
rows = list(csv.DictReader(open(sys.argv[1])))
assert list(rows[0].keys()) == ["hours", "stage", "level", "power", "gold", "dia", "deaths"], rows[0].keys()
hours = [float(r["hours"]) for r in rows]
assert all(b > a for a, b in zip(hours, hours[1:])), "time does not rise"
assert abs(hours[-1] - 0.2) < 0.01, "the run ended at %.4f h, not 0.2 h" % hours[-1]
assert len(rows) >= 12, "%d rows for 12 simulated minutes" % len(rows)
first, last = rows[0], rows[-1]
for key in ("stage", "level", "power"):
    assert int(last[key]) > int(first[key]), "%s did not rise: %s -> %s" % (key, first[key], last[key])
for key in ("level", "power"):  # a lost stage sends the hero one back; these never fall
    values = [int(r[key]) for r in rows]
    assert values == sorted(values), "%s went down" % key
assert int(last["stage"]) >= 5, "stage %s after 12 minutes" % last["stage"]
deaths = [int(r["deaths"]) for r in rows]
assert deaths == sorted(deaths), "deaths went down"
png = open(sys.argv[2], "rb").read()
assert png[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
w, h = struct.unpack(">II", png[16:24])
assert (w, h) == (1200, 700), (w, h)
print("simulation ok: stage %s, level %s, power %s after %s h" % (last["stage"], last["level"], last["power"], last["hours"]))
PY
for bad in 0 -1 abc; do
    if "$game" --simulate "$bad" --out "$out/bad" >"$out/bad.txt" 2>&1; then echo "--simulate $bad was accepted"; exit 1; fi
    grep -q -- "--simulate" "$out/bad.txt" || { cat "$out/bad.txt"; exit 1; }
done
[ ! -e "$out/bad" ] || { echo "a refused run wrote its folder"; exit 1; }
echo "refused runs ok"
