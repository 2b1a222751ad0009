#!/usr/bin/env bash
# run-scenario.sh GAME SCRIPT DATA_DIR: one scripted headless run in a fresh data folder.
set -euo pipefail
game=$1 script=$2 data=$3
rm -rf "$data" && mkdir -p "$data"
cd "$(dirname "$script")"
exec "$game" --headless --seed 7 --data-dir "$data" --script "$script"
