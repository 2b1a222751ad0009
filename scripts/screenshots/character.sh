#!/bin/sh
# Pictures of the character screens (stat view, level view, the level-point reset, the next-level
# preview) and the quest screen (repeat, daily and weekly tabs) in each of the game's six languages,
# from a real window under a virtual X server:
#   scripts/screenshots/character.sh [OUT_DIR]   (default build/screenshots)
# Taken in the first seconds of a new player's field, before a stage clear's popup can
# close the one on top. LANGUAGES="English Thai" takes fewer.
# Writes OUT_DIR/<Screen>-<Language>.png. Needs a built game (make build) and xvfb-run.
set -eu

name=character.sh
. "$(dirname "$0")/common.sh"
status=0
shots="UI_Character-Stats UI_Character-Level UI_ResetLevelPoint UI_StatPreview UI_Quest-Repeat UI_Quest-Daily UI_Quest-Weekly"
for language in ${LANGUAGES:-English Korean Japanese Chinese Thai French}; do
    mkdir -p "$work/$language"
    cat > "$work/$language/shot.txt" <<SCRIPT
wait 1.5
tap TouchToStart
wait 1
grant Gold 250000
grant Dia 500
grant LevelPoint 25
open UI_Character
wait 0.6
screenshot $out/UI_Character-Stats-$language.png
tap X10Button
tap UI_Stat_Item/LevelUpButton
wait 0.3
tap LevelTab
wait 0.4
tap UI_LevelPoint_Item/LevelUpButton
wait 0.4
screenshot $out/UI_Character-Level-$language.png
tap UI_LevelPoint_Item/ResetButton
wait 0.5
screenshot $out/UI_ResetLevelPoint-$language.png
tap CloseButton
wait 0.3
hold UI_LevelPoint_Item/PreviewArea 0.8
wait 0.3
screenshot $out/UI_StatPreview-$language.png
key back
key back
wait 0.3
open UI_Quest
wait 0.6
screenshot $out/UI_Quest-Repeat-$language.png
tap DailyTab
wait 0.4
screenshot $out/UI_Quest-Daily-$language.png
tap WeeklyTab
wait 0.4
screenshot $out/UI_Quest-Weekly-$language.png
quit
SCRIPT
    if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
            "$game" --data-dir "$work/$language" --pref "Language=$language" --script "$work/$language/shot.txt" \
            > "$work/$language/out.txt" 2>&1; then
        echo "character.sh: $language: the run failed" >&2
        cat "$work/$language/out.txt" >&2
        status=1
        continue
    fi
    for screen in $shots; do
        picture="$out/$screen-$language.png"
        if [ -s "$picture" ]; then echo "$picture"; else echo "character.sh: no $picture" >&2; status=1; fi
    done
done
exit $status
