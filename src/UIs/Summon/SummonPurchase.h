#pragma once

#include "Data/Enums/SummonType.h"

#include <cstdint>
#include <string>

// One summon purchase as the summon panels and the result popup's repeat button make it: check the
// dia, pay, draw through the owning controller, show the results, log the event.
class SummonPurchase {
public:
    // Enough dia for the offer.
    static bool CanBuy(SummonType type, bool isFirst);
    // False, and nothing drawn, shown or logged, when the dia cannot be paid. The result popup on
    // top is reused (the repeat button); otherwise one is opened.
    static bool Buy(SummonType type, bool isFirst);
    // "Summon" + the type's member name + the offer's count: SummonWeapon10.
    static std::string EventName(SummonType type, int32_t counts);
};
