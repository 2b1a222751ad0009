#!/usr/bin/env bash
# check-progression.sh GAME DATA_DIR: ten unattended headless minutes of a new player. The progress
# lines must show the stage, the level and the kills rising; the log must show a lost attempt on a
# stage too strong for the hero, restarted on the stage the rules chose, and won attempts after it.
set -euo pipefail
game=$1 data=$2
rm -rf "$data" && mkdir -p "$data"
out="$data/out.txt"
"$game" --headless --seed 11 --data-dir "$data" >"$out" 2>&1
lines=$(grep -E '^\[[0-9]+:[0-9]+\] scene Field' "$out" || true)
[ "$(echo "$lines" | wc -l)" -ge 10 ] || { echo "expected ten progress lines:"; cat "$out"; exit 1; }
first=$(echo "$lines" | head -1) last=$(echo "$lines" | tail -1)
num() { echo "$1" | sed -E "s/.*$2 ([0-9]+).*/\1/"; }
echo "first: $first"
echo "last:  $last"
[ "$(num "$last" stage)" -ge 4 ] || { echo "the hero did not get past stage 3"; exit 1; }
[ "$(num "$last" level)" -gt "$(num "$first" level)" ] || { echo "no level was taken"; exit 1; }
[ "$(num "$last" kills)" -gt $(( $(num "$first" kills) * 5 )) ] || { echo "the kills did not keep rising"; exit 1; }
grep -q 'game over (lost)' "$out" || { echo "the hero never lost an attempt"; exit 1; }
! grep -q 'game over (won)' "$out" || { echo "a clear is logged as a game over"; exit 1; }
# A loss is followed by a new attempt that is won later.
awk '/game over \(lost\)/ { lost = 1 } lost && /^\[info\] stage [0-9]+ cleared/ { ok = 1 } END { exit !ok }' "$out" ||
    { echo "no attempt was won after a loss"; exit 1; }
grep -q '"FirstLogin"\|Stage' "$data/analytics.jsonl" || { echo "no stage analytics"; exit 1; }
echo "progression ok"
