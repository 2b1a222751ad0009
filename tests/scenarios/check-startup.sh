#!/usr/bin/env bash
# check-startup.sh GAME DATA_DIR: three headless seconds, exit 0, and the log shows the login scene.
set -euo pipefail
game=$1 data=$2
rm -rf "$data" && mkdir -p "$data"
"$game" --headless --seconds 3 --data-dir "$data"
grep -q "login scene started" "$data/log.txt" || { echo "log.txt does not show the login scene" >&2; exit 1; }
echo "start-up ok"
