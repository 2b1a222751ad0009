#!/bin/sh
# Pictures of the field with its HUD in a fight in each of the game's six languages, taken from a real window
# under a virtual X server:  scripts/screenshots/field_hud.sh [OUT_DIR]   (default build/screenshots)
# LANGUAGES="English Thai" takes fewer.
# Writes OUT_DIR/field-<Language>.png and, with the side menu open, OUT_DIR/field-menu-<Language>.png.
# Needs a built game (make build) and xvfb-run.
set -eu

name=field_hud.sh
. "$(dirname "$0")/common.sh"
status=0
for language in ${LANGUAGES:-Thai Chinese English French Japanese Korean}; do
    picture="$out/field-$language.png"
    menu="$out/field-menu-$language.png"
    rm -f "$picture" "$menu"
    # Each language starts from fresh preferences, so nothing of the previous run carries over.
    mkdir -p "$work/$language"
    # Into the field, then a few seconds of fighting with automatic skills; then the side menu.
    printf 'frames 10\ntap TouchToStart\nwait 6\nscreenshot %s\ntap MenuButton\nwait 0.5\nscreenshot %s\nquit\n' \
        "$picture" "$menu" > "$work/$language/shot.txt"
    if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
            "$game" --data-dir "$work/$language" --pref "Language=$language" --pref IsAutoSkill=true --script "$work/$language/shot.txt" \
            > "$work/$language/out.txt" 2>&1 || [ ! -s "$picture" ] || [ ! -s "$menu" ]; then
        echo "field_hud.sh: $language: no picture" >&2
        cat "$work/$language/out.txt" >&2
        status=1
        continue
    fi
    echo "$picture"
    echo "$menu"
done
exit $status
