/*
 * Names the fixed prices and registers them for lookup by text.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// A fixed price.
enum class CostType : int32_t {
    LevelPointResetDia = 0,
};

IDLE_RPG_ENUM_INFO(CostType, "CostType", {E::LevelPointResetDia, "LevelPointResetDia"});
