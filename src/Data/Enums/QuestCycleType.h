/*
 * Numbers the ways a quest renews and registers their names for conversion from and to text.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// How a quest renews.
enum class QuestCycleType : int32_t {
    Daily = 0,
    Weekly = 1,
    Repeat = 2,
};

IDLE_RPG_ENUM_INFO(QuestCycleType, "QuestCycleType", {E::Daily, "Daily"}, {E::Weekly, "Weekly"}, {E::Repeat, "Repeat"});
