#!/usr/bin/env bash
# check-screenshot.sh GAME DATA_DIR: a screenshot of a headless run; the file asked for holds the
# PNG and the log names that file, not the scratch file the picture was made in.
set -euo pipefail
game=$1 data=$2
rm -rf "$data" && mkdir -p "$data"
printf 'wait 2\nscreenshot %s/shot.png\nquit\n' "$data" >"$data/shot.txt"
"$game" --headless --seed 7 --data-dir "$data" --script "$data/shot.txt" >"$data/out.txt" 2>&1 ||
    { cat "$data/out.txt"; exit 1; }
[ -s "$data/shot.png" ] || { echo "no screenshot written" >&2; exit 1; }
grep -qF "screenshot written: $data/shot.png" "$data/log.txt" ||
    { echo "the log does not name the screenshot asked for:" >&2; grep -i screenshot "$data/log.txt" >&2; exit 1; }
! grep -q "idle-rpg-screenshot-" "$data/log.txt" || { echo "the log names the scratch file" >&2; exit 1; }
echo "screenshot ok"
