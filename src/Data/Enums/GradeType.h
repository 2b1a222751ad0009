#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// Rarity grade, lowest first; the member name is also the grade frame picture.
enum class GradeType : int32_t {
    Normal = 0,
    Magic = 1,
    Rare = 2,
    Unique = 3,
    Heroic = 4,
    Legendary = 5,
    Mythic = 6,
};

IDLE_RPG_ENUM_INFO(GradeType, "GradeType", {E::Normal, "Normal"}, {E::Magic, "Magic"}, {E::Rare, "Rare"},
                   {E::Unique, "Unique"}, {E::Heroic, "Heroic"}, {E::Legendary, "Legendary"}, {E::Mythic, "Mythic"});
