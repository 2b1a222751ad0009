#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Data/Utils/DbField.h"
#include "Data/Utils/DbFieldList.h"
#include "Data/Utils/DbUserModel.h"

// What the character wears: one weapon, one accessory and a skill per slot (-1: empty slot).
// One record, Id 0.
class DbUserEquip : public DbUserModel<DbUserEquip, int32_t> {
public:
    static constexpr int32_t SkillSlotCount = 4;
    static constexpr int32_t EmptySlot = -1;

    DbUserEquip(int32_t id, int32_t weapon, int32_t accessory, const std::vector<int32_t>& skills);

    static std::string_view ClassName() { return "DbUserEquip"; }
    static List GetInitials();

    DbField<int32_t> Weapon;
    DbField<int32_t> Accessory;
    DbFieldList<int32_t> Skills;

    template <typename Visitor>
    void VisitMembers(Visitor&& visit) const {
        visit("Weapon", Weapon);
        visit("Accessory", Accessory);
        visit("Skills", Skills);
    }
};
