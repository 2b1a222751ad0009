#!/bin/sh
# Pictures of the inventory screens (the weapon and accessory grids, the weapon and accessory
# popups) in each of the game's six languages, from a real window under a virtual X
# server, with a few items granted through the cheat console, grown and equipped so every mark shows:
#   scripts/screenshots/inventory.sh [OUT_DIR]   (default build/screenshots)
# Writes OUT_DIR/<Screen>-<Language>.png. Needs a built game (make build) and xvfb-run.
set -eu

name=inventory.sh
. "$(dirname "$0")/common.sh"
status=0
# One grant through the cheat console: category, entry and amount (index into 1, 3, 5, 10, 50, 100,
# 500, 1000, ...).
cheat() {
    printf 'select Category %s\nselect Field %s\nselect Count %s\ntap EnterButton\nframes 1' "$1" "$2" "$3"
}
screens="UI_Inventory-Weapons UI_Weapon UI_Inventory-Accessories UI_Accessory"
for language in English Korean Japanese Chinese Thai French; do
    mkdir -p "$work/$language"
    cat > "$work/$language/shot.txt" <<SCRIPT
wait 1.5
tap TouchToStart
wait 1.5
open UI_Cheat
$(cheat 0 2 7)
$(cheat 0 3 5)
$(cheat 0 4 7)
$(cheat 1 0 2)
$(cheat 1 0 0)
$(cheat 1 0 0)
$(cheat 1 1 1)
$(cheat 1 5 0)
$(cheat 2 0 2)
$(cheat 2 0 1)
$(cheat 2 0 0)
$(cheat 2 2 0)
$(cheat 2 2 0)
key back
tap InventoryButton
wait 0.5
tap UI_Weapon_Item/WeaponButton
wait 0.3
tap GrowthButton
wait 0.2
tap AwakeningButton
wait 0.2
tap EquipButton
wait 0.5
screenshot $out/UI_Weapon-$language.png
tap BackButton
wait 0.5
screenshot $out/UI_Inventory-Weapons-$language.png
tap AccessoryTab
wait 0.5
screenshot $out/UI_Inventory-Accessories-$language.png
tap UI_Accessory_Item/AccessoryButton
wait 0.3
tap EquipButton
wait 0.5
screenshot $out/UI_Accessory-$language.png
quit
SCRIPT
    if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
            "$game" --data-dir "$work/$language" --pref "Language=$language" --script "$work/$language/shot.txt" \
            > "$work/$language/out.txt" 2>&1; then
        echo "inventory.sh: $language: the run failed" >&2
        cat "$work/$language/out.txt" >&2
        status=1
        continue
    fi
    for screen in $screens; do
        picture="$out/$screen-$language.png"
        if [ -s "$picture" ]; then echo "$picture"; else echo "inventory.sh: no $picture" >&2; status=1; fi
    done
done
exit $status
