#pragma once

#include "UIs/Inventory/EquipmentItem.h"

// A weapon's card in the inventory grid; a tap opens the weapon popup.
class UI_Weapon_Item : public EquipmentItem<UI_Weapon_Item, WeaponKind> {
public:
    static void Open(UI_Inventory& inventory, DbUserWeapon& weapon) { inventory.OpenWeapon(weapon); }
};
