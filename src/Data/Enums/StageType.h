#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// Kind of a stage or dungeon level.
enum class StageType : int32_t {
    Normal = 0,
    Boss = 1,
    Pass = 2,
};

IDLE_RPG_ENUM_INFO(StageType, "StageType", {E::Normal, "Normal"}, {E::Boss, "Boss"}, {E::Pass, "Pass"});
