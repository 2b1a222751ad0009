#!/bin/sh
# Pictures of the field with its HUD in a fight in each of the game's six languages, taken from a real window
# under a virtual X server:  scripts/screenshots/field_hud.sh [OUT_DIR]   (default build/screenshots)
# Writes OUT_DIR/field-<Language>.png. Needs a built game (make build) and xvfb-run.
set -eu

name=field_hud.sh
. "$(dirname "$0")/common.sh"
status=0
for language in Thai Chinese English French Japanese Korean; do
    picture="$out/field-$language.png"
    rm -f "$picture"
    # Each language starts from fresh preferences, so nothing of the previous run carries over.
    mkdir -p "$work/$language"
    # Into the field, then a few seconds of fighting with automatic skills.
    printf 'frames 10\ntap TouchToStart\nwait 6\nscreenshot %s\nquit\n' "$picture" > "$work/$language/shot.txt"
    if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
            "$game" --data-dir "$work/$language" --pref "Language=$language" --pref IsAutoSkill=true --script "$work/$language/shot.txt" \
            > "$work/$language/out.txt" 2>&1 || [ ! -s "$picture" ]; then
        echo "field_hud.sh: $language: no picture" >&2
        cat "$work/$language/out.txt" >&2
        status=1
        continue
    fi
    echo "$picture"
done
exit $status
