/*
 * Declares the weapon side of the shared detail popup: EquipmentDetail is given this class and
 * WeaponKind, while the bound names and the way back to the grid are supplied here.
 */
#pragma once

#include "UIs/Inventory/EquipmentDetail.h"

// The weapon detail popup. Closing it takes the inventory back to its weapon grid.
class UI_Weapon : public EquipmentDetail<UI_Weapon, WeaponKind> {
public:
    UI_BINDING(Texts, NameText, GrowthLevelText, AwakeningLevelText, GradeText, MergeCountText, GrowthCountText,
               AwakeningEquipCountText, AwakeningStoneCountText, HaveGrowthStoneCountText, HaveAwakeningStoneCountText,
               EquipAttackText, OwnAttackText, OwnHpText, Awakening1Text, Awakening2Text, Awakening3Text,
               Awakening4Text, Awakening5Text, Awakening6Text, Awakening7Text);
    // MergeBlock stands after the growth and awakening blocks here but before them in
    // UI_Accessory, so the numeric values are not interchangeable.
    UI_BINDING(Objects, EquipButton, EquippedText, MergeButton, PrevWeaponButton, NextWeaponButton, GrowthBlock,
               AwakeningBlock, MergeBlock, MergeCountBgImage, MergeCountText);
    UI_BINDING(Images, WeaponImage, GradeImage);

    // UI_Accessory defines the same three names; keep both sets in step.
    static constexpr Objects PrevButton = Objects::PrevWeaponButton;
    static constexpr Objects NextButton = Objects::NextWeaponButton;
    static constexpr Images ItemImage = Images::WeaponImage;

    // Defined in UI_Inventory.cpp; it ends in UI_Inventory::CloseWeapon.
    void ReturnToList();
};
