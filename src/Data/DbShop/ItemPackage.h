#pragma once

#include <cstdint>
#include <string_view>

#include "Data/Enums/CurrencyType.h"

// One currency of a shop bundle, read from a reward text such as "Dia:100". Fields after the second are ignored.
struct ItemPackage {
    CurrencyType Currency{};
    int32_t Count = 0;

    ItemPackage() = default;
    // Throws DbTextFormatError for an unknown currency, a count that is not a 32-bit integer, or no ":".
    explicit ItemPackage(std::string_view text);
};
