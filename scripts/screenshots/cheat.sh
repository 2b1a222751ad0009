#!/bin/sh
# Pictures of the cheat console (F12) in the field, in English, Korean, Japanese and Thai, from a real
# window under a virtual X server:  scripts/screenshots/cheat.sh [OUT_DIR]   (default build/screenshots)
# Writes OUT_DIR/UI_Cheat-<Language>.png (a weapon granted, its list closed) and
# OUT_DIR/UI_Cheat-list-<Language>.png (the entry list of the weapons open). Needs a built game and xvfb-run.
set -eu

name=cheat.sh
. "$(dirname "$0")/common.sh"
status=0
for language in English Korean Japanese Thai; do
    picture="$out/UI_Cheat-$language.png"
    list="$out/UI_Cheat-list-$language.png"
    rm -f "$picture" "$list"
    mkdir -p "$work/$language"
    printf '%s\n' 'frames 10' 'tap TouchToStart' 'wait 1.5' 'open UI_Cheat' 'frames 2' 'select Category 1' \
        'select Field 2' 'select Count 3' 'tap EnterButton' 'frames 2' "screenshot $picture" 'tap Field' 'frames 2' \
        "screenshot $list" 'quit' > "$work/$language/shot.txt"
    if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
            "$game" --data-dir "$work/$language" --pref "Language=$language" --script "$work/$language/shot.txt" \
            > "$work/$language/out.txt" 2>&1 || [ ! -s "$picture" ]; then
        echo "cheat.sh: $language: no picture" >&2
        cat "$work/$language/out.txt" >&2
        status=1
        continue
    fi
    echo "$picture"
    echo "$list"
done
exit $status
