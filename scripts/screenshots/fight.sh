#!/bin/sh
# Pictures of a new player's first fights on the field, from a real window under a virtual X server:
#   scripts/screenshots/fight.sh [OUT_DIR]   (default build/screenshots)
# Writes OUT_DIR/fight-<seconds>s.png after 10, 25 and 45 seconds of play. Needs a built game
# (make build) and xvfb-run.
set -eu

name=fight.sh
. "$(dirname "$0")/common.sh"
cat > "$work/fight.txt" <<SCRIPT
# Touch to start once the login offers it, then let the hero fight by itself.
wait 3
tap TouchToStart
wait 10
screenshot $out/fight-10s.png
wait 15
screenshot $out/fight-25s.png
wait 20
screenshot $out/fight-45s.png
state $out/fight-45s.json
expect /records/DbUserCurrency/0/Gold > 0
quit
SCRIPT
if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
        "$game" --seed 7 --data-dir "$work/data" --script "$work/fight.txt" > "$work/out.txt" 2>&1; then
    echo "fight.sh: the run failed" >&2
    cat "$work/out.txt" >&2
    exit 1
fi
ls "$out"/fight-*.png
