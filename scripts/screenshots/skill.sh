#!/bin/sh
# Pictures of the skill and dungeon screens (the skill grid, a card's long-press preview, the
# skill detail, the slot-replacement panel, the dungeon entrance and its stage chooser) in each
# of the game's six languages, from a real window under a virtual X server:
#   scripts/screenshots/skill.sh [OUT_DIR]   (default build/screenshots)
# Writes OUT_DIR/<Screen>-<Language>.png. Needs a built game (make build) and xvfb-run.
set -eu

name=skill.sh
. "$(dirname "$0")/common.sh"
screens="UI_SkillInventory UI_SkillPreview UI_Skill UI_EquipSkill UI_Dungeon UI_DungeonStage UI_DungeonStageCleared"
status=0
for language in Thai Chinese English French Japanese Korean; do
    mkdir -p "$work/$language"
    # Six skills (five copies each), stones and tickets through the cheat console; the first four
    # skills go into the slots from the detail, paging along their chain.
    cat > "$work/$language/shot.txt" <<SCRIPT
wait 1.5
tap TouchToStart
wait 1.5
open UI_SkillInventory
key back
open UI_Cheat
select Category 3
select Count 2
select Field 0
tap EnterButton
select Field 1
tap EnterButton
select Field 2
tap EnterButton
select Field 3
tap EnterButton
select Field 4
tap EnterButton
select Field 5
tap EnterButton
select Category 0
select Count 8
select Field 5
tap EnterButton
select Field 3
tap EnterButton
select Count 1
select Field 7
tap EnterButton
select Field 8
tap EnterButton
select Count 9
select Field 1
tap EnterButton
key back
open UI_SkillInventory
wait 0.5
tap UI_Skill_Item/SkillButton
wait 0.3
tap EquipButton
tap GrowthButton
tap GrowthButton
tap AwakeningButton
tap NextSkillButton
wait 0.2
tap EquipButton
tap NextSkillButton
wait 0.2
tap EquipButton
tap NextSkillButton
wait 0.2
tap EquipButton
tap NextSkillButton
wait 0.5
screenshot $out/UI_Skill-$language.png
tap EquipButton
wait 0.5
screenshot $out/UI_EquipSkill-$language.png
tap EquipSkill/CloseButton
key back
wait 0.5
screenshot $out/UI_SkillInventory-$language.png
hold UI_Skill_Item/SkillButton 0.8
wait 0.3
screenshot $out/UI_SkillPreview-$language.png
tap Preview
key back
open UI_Dungeon
wait 0.5
screenshot $out/UI_Dungeon-$language.png
tap SkillGrowthStoneEntranceButton
wait 0.5
screenshot $out/UI_DungeonStage-$language.png
# A hundred attack levels, then stage 1 of the awakening-stone dungeon (a boss) entered and cleared: the chooser
# then offers the sweep of stage 1.
key back
key back
open UI_Character
wait 0.3
tap X100Button
tap LevelUpButton
key back
open UI_Dungeon
wait 0.3
tap AwakeningStoneEntranceButton
wait 0.3
tap UI_DungeonStage/EnterButton
wait 30
open UI_Dungeon
wait 0.3
tap AwakeningStoneEntranceButton
wait 0.5
drag 461 600 461 1000 0.4
wait 0.5
tap StageLine1/EnterButton
wait 0.5
screenshot $out/UI_DungeonStageCleared-$language.png
quit
SCRIPT
    if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
            "$game" --data-dir "$work/$language" --pref "Language=$language" --script "$work/$language/shot.txt" \
            > "$work/$language/out.txt" 2>&1; then
        echo "skill.sh: $language: the run failed" >&2
        cat "$work/$language/out.txt" >&2
        status=1
        continue
    fi
    for screen in $screens; do
        picture="$out/$screen-$language.png"
        if [ -s "$picture" ]; then echo "$picture"; else echo "skill.sh: no $picture" >&2; status=1; fi
    done
done
exit $status
