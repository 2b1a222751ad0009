/*
 * Gives the four targeting modes fixed numbers from 0 to 3 and pairs each with its text.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// How a skill picks its targets.
enum class TargetType : int32_t {
    Range = 0,
    Number = 1,
    Straight = 2,
    Self = 3,
};

IDLE_RPG_ENUM_INFO(TargetType, "TargetType", {E::Range, "Range"}, {E::Number, "Number"}, {E::Straight, "Straight"},
                   {E::Self, "Self"});
