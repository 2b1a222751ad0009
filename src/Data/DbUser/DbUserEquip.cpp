/*
 * Builds the equipment record and its starting state.
 */
#include "Data/DbUser/DbUserEquip.h"

DbUserEquip::DbUserEquip(int32_t id, int32_t weapon, int32_t accessory, const std::vector<int32_t>& skills)
    : DbUserModel(id), Weapon(weapon, 0, this), Accessory(accessory, 0, this), Skills(skills, 0, this) {}

DbUserEquip::List DbUserEquip::GetInitials() {
    List list;
    // Weapon and accessory start at 0, not at EmptySlot. The parentheses give four slots of -1;
    // braces would give a list of two values, 4 and -1.
    list.push_back(std::make_unique<DbUserEquip>(0, 0, 0, std::vector<int32_t>(SkillSlotCount, EmptySlot)));
    return list;
}
