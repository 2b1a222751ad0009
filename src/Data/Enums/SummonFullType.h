#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"
#include "Data/Enums/SummonType.h"

// One summon product: 2 x SummonType + (0 first, 1 second).
enum class SummonFullType : int32_t {
    WeaponSummon1 = 0,
    WeaponSummon2 = 1,
    AccessorySummon1 = 2,
    AccessorySummon2 = 3,
    SkillSummon1 = 4,
    SkillSummon2 = 5,
};

IDLE_RPG_ENUM_INFO(SummonFullType, "SummonFullType", {E::WeaponSummon1, "WeaponSummon1"},
                   {E::WeaponSummon2, "WeaponSummon2"}, {E::AccessorySummon1, "AccessorySummon1"},
                   {E::AccessorySummon2, "AccessorySummon2"}, {E::SkillSummon1, "SkillSummon1"},
                   {E::SkillSummon2, "SkillSummon2"});

// The first (isFirst) or second product of a summon kind: 2 x type + 0 or + 1.
constexpr SummonFullType ToSummonFullType(SummonType type, bool isFirst) {
    return static_cast<SummonFullType>(static_cast<int32_t>(type) * 2 + (isFirst ? 0 : 1));
}
