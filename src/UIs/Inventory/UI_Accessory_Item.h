#pragma once

#include "UIs/Inventory/EquipmentItem.h"

// An accessory's card in the inventory grid; a tap opens the accessory popup.
class UI_Accessory_Item : public EquipmentItem<UI_Accessory_Item, AccessoryKind> {
public:
    static void Open(UI_Inventory& inventory, DbUserAccessory& accessory) { inventory.OpenAccessory(accessory); }
};
