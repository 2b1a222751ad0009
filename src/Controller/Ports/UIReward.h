#pragma once

#include <cstdint>

#include "Data/DbDefinition/DbCurrency.h"
#include "Data/Enums/CurrencyType.h"

// One line of the stage-clear popup: what a clear paid and how much.
struct UIReward {
    CurrencyType Type{};
    int64_t Count = 0;

    // The currency's row (its icon and name).
    const DbCurrency& Currency() const { return DbCurrency::Get(Type); }

    bool operator==(const UIReward&) const = default;
};
