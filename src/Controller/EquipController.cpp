/*
 * Writes the Ids of the worn weapon, accessory and skills into the equipment record, then applies
 * the totals they affect: attack for a weapon, hp for an accessory, both for a skill. TryEquip
 * looks for a free slot and leaves the writing to ChangeEquip, which keeps a skill from filling
 * two slots.
 */
#include "Controller/EquipController.h"

#include "Controller/TotalStatController.h"
#include "Controller/Utils/ClassState.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserWeapon.h"

namespace {

struct Bound {
    DbUserEquip& data = DbUserEquip::Get(0);
};

DbUserEquip& State() { return ClassState<Bound>().data; }

} // namespace

DbUserEquip& EquipController::Data() { return State(); }

bool EquipController::IsEquipped(const DbUserWeapon& weapon) const { return State().Weapon.Value() == weapon.Id(); }

bool EquipController::IsEquipped(const DbUserAccessory& accessory) const {
    return State().Accessory.Value() == accessory.Id();
}

bool EquipController::IsEquipped(const DbUserSkill& skill) const { return SlotOf(skill) != EmptySlot; }

int32_t EquipController::SlotOf(const DbUserSkill& skill) const {
    const auto& slots = State().Skills.Value();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->Value() == skill.Id()) return static_cast<int32_t>(i);
    return EmptySlot;
}

void EquipController::Equip(const DbUserWeapon& weapon) {
    if (IsEquipped(weapon)) return;
    State().Weapon.SetValue(weapon.Id());
    TotalStatController::I().Apply(StatType::Attack);
}

void EquipController::Equip(const DbUserAccessory& accessory) {
    if (IsEquipped(accessory)) return;
    State().Accessory.SetValue(accessory.Id());
    TotalStatController::I().Apply(StatType::Hp);
}

bool EquipController::TryEquip(const DbUserSkill& skill) {
    if (IsEquipped(skill)) return true;
    const auto& slots = State().Skills.Value();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]->Value() == EmptySlot) {
            // The skill has no old slot at this point, so ChangeEquip fills this one without a
            // swap.
            ChangeEquip(static_cast<int32_t>(i), skill);
            return true;
        }
    }
    return false;
}

void EquipController::ChangeEquip(int32_t idx, const DbUserSkill& skill) {
    DbUserEquip& data = State();
    // Read before either write: the swap needs the old Id, and a bad idx throws while the slots
    // are still unchanged.
    int32_t previous = data.Skills.At(idx).Value(); // throws for a slot that does not exist
    int32_t from = SlotOf(skill);
    // With slots 4, 9, -1, putting skill 9 into slot 0 first writes 4 into slot 1, giving 9, 4, -1
    // in the end. If the target is empty, -1 goes into the old slot and the skill simply moves.
    if (from != EmptySlot && from != idx) data.Skills.SetValue(from, previous);
    data.Skills.SetValue(idx, skill.Id());
    TotalStatController& totals = TotalStatController::I();
    totals.Apply(StatType::Attack);
    totals.Apply(StatType::Hp);
}
