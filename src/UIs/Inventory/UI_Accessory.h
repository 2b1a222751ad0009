/*
 * Declares the accessory side of the shared detail popup: EquipmentDetail is given this class and
 * AccessoryKind, and the class supplies its bound names and its way back to the grid.
 */
#pragma once

#include "UIs/Inventory/EquipmentDetail.h"

// The accessory detail popup, the weapon popup's twin. Closing it takes the inventory back to its
// accessory grid.
class UI_Accessory : public EquipmentDetail<UI_Accessory, AccessoryKind> {
public:
    UI_BINDING(Texts, NameText, GrowthLevelText, AwakeningLevelText, GradeText, MergeCountText, GrowthCountText,
               AwakeningEquipCountText, AwakeningStoneCountText, HaveGrowthStoneCountText, HaveAwakeningStoneCountText,
               EquipAttackText, OwnAttackText, OwnHpText, Awakening1Text, Awakening2Text, Awakening3Text,
               Awakening4Text, Awakening5Text, Awakening6Text, Awakening7Text);
    // The order differs from UI_Weapon's list, where MergeBlock follows AwakeningBlock, so use
    // these by name and never carry a number across the two classes.
    UI_BINDING(Objects, EquipButton, EquippedText, MergeButton, PrevAccessoryButton, NextAccessoryButton, MergeBlock,
               GrowthBlock, AwakeningBlock, MergeCountBgImage, MergeCountText);
    UI_BINDING(Images, AccessoryImage, GradeImage);

    // Same three constant names as in UI_Weapon, each pointing at this popup's own child.
    static constexpr Objects PrevButton = Objects::PrevAccessoryButton;
    static constexpr Objects NextButton = Objects::NextAccessoryButton;
    static constexpr Images ItemImage = Images::AccessoryImage;

    // Defined in UI_Inventory.cpp; it ends in UI_Inventory::CloseAccessory.
    void ReturnToList();
};
