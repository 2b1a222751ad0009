#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// How a shop item's purchase limit renews.
enum class RenewalType : int32_t {
    Infinite = 0,
    OnlyOnce = 1,
    Daily = 2,
};

IDLE_RPG_ENUM_INFO(RenewalType, "RenewalType", {E::Infinite, "Infinite"}, {E::OnlyOnce, "OnlyOnce"},
                   {E::Daily, "Daily"});
