#!/bin/sh
# Pictures of the summon and shop screens (the summon popup, a 30-item result while it pops in and
# when it is done, the odds of weapons and of skills, both shop tabs) in each of the game's six
# languages, from a real window under a virtual X server:
#   scripts/screenshots/summon.sh [OUT_DIR]   (default build/screenshots)
# Writes OUT_DIR/<Screen>-<Language>.png. Needs a built game (make build) and xvfb-run.
set -eu

name=summon.sh
. "$(dirname "$0")/common.sh"
shots="UI_Summon UI_SummonResult-PoppingIn UI_SummonResult UI_SummonOdds-Weapon UI_SummonOdds-Skill UI_Shop-InGame UI_Shop-InApp"
status=0
for language in English Korean Japanese Chinese Thai French; do
    mkdir -p "$work/$language"
    # 1900 dia: after the 30-item summon (1400) the 10-item offers stay open, the 30-item ones
    # are covered.
    cat > "$work/$language/shot.txt" <<SCRIPT
wait 1.5
tap TouchToStart
wait 1.5
grant Dia 1900
open UI_Summon
wait 0.5
tap Summon2Button
wait 0.6
screenshot $out/UI_SummonResult-PoppingIn-$language.png
wait 2
screenshot $out/UI_SummonResult-$language.png
tap UI_SummonResult/Panel/CloseButton
wait 0.5
screenshot $out/UI_Summon-$language.png
tap OddsButton
wait 0.4
screenshot $out/UI_SummonOdds-Weapon-$language.png
tap SkillTab
wait 0.4
screenshot $out/UI_SummonOdds-Skill-$language.png
key back
key back
open UI_Shop
wait 0.5
screenshot $out/UI_Shop-InGame-$language.png
tap InAppTab
wait 0.4
screenshot $out/UI_Shop-InApp-$language.png
quit
SCRIPT
    if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
            "$game" --data-dir "$work/$language" --pref "Language=$language" --script "$work/$language/shot.txt" \
            > "$work/$language/out.txt" 2>&1; then
        echo "summon.sh: $language: the run failed" >&2
        cat "$work/$language/out.txt" >&2
        status=1
        continue
    fi
    for screen in $shots; do
        picture="$out/$screen-$language.png"
        if [ -s "$picture" ]; then echo "$picture"; else echo "summon.sh: no $picture" >&2; status=1; fi
    done
done
exit $status
