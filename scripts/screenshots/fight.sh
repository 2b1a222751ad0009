#!/bin/sh
# Pictures of a new player's first fights on the field, from a real window under a virtual X server:
#   scripts/screenshots/fight.sh [OUT_DIR]   (default build/screenshots)
# Writes OUT_DIR/fight-<seconds>s.png after 10, 25 and 45 seconds of play, then, from a headless
# run drawn in software (fixed steps, so the seed always gives the same moment), a skill's effect
# and the first boss: OUT_DIR/fight-boss-skill.png and fight-boss.png. Needs a built game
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

# A skill and a million gold through the cheat console; the skill goes into the first slot and the
# gold into attack levels, so the hero reaches the boss of stage 10 within a few game minutes and
# casts the skill by itself on the way.
cat > "$work/boss.txt" <<SCRIPT
frames 12
tap TouchToStart
wait 1
open UI_Cheat
select Category 3
select Field 0
select Count 0
tap EnterButton
frames 2
select Category 0
select Field 1
select Count 9
tap EnterButton
frames 2
key back
frames 2
open UI_SkillInventory
wait 0.3
tap UI_Skill_Item/SkillButton
wait 0.2
tap EquipButton
wait 0.2
key back
wait 0.2
key back
wait 0.2
open UI_Character
frames 3
tap X100Button
frames 2
tap UI_Stat_Item/LevelUpButton
frames 3
tap UI_Stat_Item/LevelUpButton
frames 3
tap UI_Stat_Item/LevelUpButton
frames 3
key back
frames 3
expect /records/DbUserEquip/0/Skills/0 == 1
# The boss comes in as the skill's stomp lands, then the fight goes on.
wait 247
expect /controllers/LevelController/StageType == "Boss"
screenshot $out/fight-boss-skill.png
wait 1.5
screenshot $out/fight-boss.png
state $out/fight-boss.json
expect /controllers/LevelController/StageType == "Boss"
quit
SCRIPT
if ! "$game" --headless --seed 7 --pref IsAutoSkill=true --pref Language=English --data-dir "$work/boss-data" \
        --script "$work/boss.txt" > "$work/boss-out.txt" 2>&1; then
    echo "fight.sh: the boss run failed" >&2
    cat "$work/boss-out.txt" >&2
    exit 1
fi
ls "$out"/fight-*.png
