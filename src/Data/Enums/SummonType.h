/*
 * Numbers the summon kinds from 0; ToSummonFullType doubles that number, so Skill gives 4 or 5.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// What a summon draws.
enum class SummonType : int32_t {
    Weapon = 0,
    Accessory = 1,
    Skill = 2,
};

IDLE_RPG_ENUM_INFO(SummonType, "SummonType", {E::Weapon, "Weapon"}, {E::Accessory, "Accessory"}, {E::Skill, "Skill"});
