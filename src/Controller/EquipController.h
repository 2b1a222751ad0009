#pragma once

#include <cstdint>

#include "Controller/Utils/Controller.h"

class DbUserEquip;
class DbUserWeapon;
class DbUserAccessory;
class DbUserSkill;

// What the character wears: one weapon, one accessory and a row of active-skill slots (-1: empty).
// A skill sits in at most one slot.
class EquipController : public Controller<EquipController> {
public:
    static constexpr int32_t EmptySlot = -1;

    // The player's equipment record, bound at the class's first use.
    static DbUserEquip& Data();

    bool IsEquipped(const DbUserWeapon& weapon) const;
    bool IsEquipped(const DbUserAccessory& accessory) const;
    bool IsEquipped(const DbUserSkill& skill) const;
    // The slot holding the skill, or -1.
    int32_t SlotOf(const DbUserSkill& skill) const;

    // Equipping what is already equipped changes (and recomputes) nothing.
    void Equip(const DbUserWeapon& weapon);
    void Equip(const DbUserAccessory& accessory);
    // True when the skill is in a slot afterwards: already there, or put into the first empty slot.
    // False, with no change, when every slot is taken (the screen then offers to replace one).
    bool TryEquip(const DbUserSkill& skill);
    // Puts the skill into slot idx, replacing what was there. A skill already in another slot
    // trades places with the one in idx, so that no skill ever sits in two slots.
    void ChangeEquip(int32_t idx, const DbUserSkill& skill);

private:
    friend class Singleton<EquipController>;
    EquipController() = default;
};
