#!/usr/bin/env bash
# check-startup.sh GAME DATA_DIR: eight headless seconds, exit 0; the log shows the login scene and
# the field, says where the save is kept, and nothing of the game starts again after the stop line.
set -euo pipefail
game=$1 data=$2
rm -rf "$data" && mkdir -p "$data"
"$game" --headless --seconds 8 --data-dir "$data" >"$data/out.txt"
log="$data/log.txt"
grep -q "login scene started" "$log" || { echo "log.txt does not show the login scene" >&2; exit 1; }
grep -q "field scene started" "$log" || { echo "log.txt does not show the field scene" >&2; exit 1; }
grep -qF "the save is kept in $data" "$data/out.txt" || { echo "the run does not say where its save is" >&2; exit 1; }
stop=$(grep -n "idle-rpg stopped at" "$log" | cut -d: -f1)
[ -n "$stop" ] || { echo "no stop line" >&2; exit 1; }
if tail -n +"$stop" "$log" | grep -q "root services ready"; then
    echo "the root was built again after the stop line:" >&2
    tail -n +"$stop" "$log" >&2
    exit 1
fi
echo "start-up ok"
