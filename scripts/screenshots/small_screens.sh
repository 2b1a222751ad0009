#!/bin/sh
# Pictures of the field's small screens (settings, quit, toast, stage clear with rewards, stage
# failed) in each of the game's six languages, from a real window under a virtual X server:
#   scripts/screenshots/small_screens.sh [OUT_DIR]   (default build/screenshots)
# Writes OUT_DIR/<Screen>-<Language>.png. Needs a built game (make build) and xvfb-run.
set -eu

name=small_screens.sh
. "$(dirname "$0")/common.sh"
status=0
for language in Thai Chinese English French Japanese Korean; do
    mkdir -p "$work/$language"
    # The toast and the failed banner are short-lived, so each is taken soon after it opens.
    cat > "$work/$language/shot.txt" <<SCRIPT
wait 1.5
tap TouchToStart
wait 1.5
open UI_Setting
wait 0.5
screenshot $out/UI_Setting-$language.png
key back
open UI_Quit
wait 0.5
screenshot $out/UI_Quit-$language.png
key back
open UI_Toast
wait 0.3
screenshot $out/UI_Toast-$language.png
wait 1.5
open UI_StageClear Dia 35 Gold 1500 AwakeningStone 12
wait 0.5
screenshot $out/UI_StageClear-$language.png
wait 3
open UI_StageFailed
wait 0.3
screenshot $out/UI_StageFailed-$language.png
quit
SCRIPT
    if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
            "$game" --data-dir "$work/$language" --pref "Language=$language" --script "$work/$language/shot.txt" \
            > "$work/$language/out.txt" 2>&1; then
        echo "small_screens.sh: $language: the run failed" >&2
        cat "$work/$language/out.txt" >&2
        status=1
        continue
    fi
    for screen in UI_Setting UI_Quit UI_Toast UI_StageClear UI_StageFailed; do
        picture="$out/$screen-$language.png"
        if [ -s "$picture" ]; then echo "$picture"; else echo "small_screens.sh: no $picture" >&2; status=1; fi
    done
done
exit $status
