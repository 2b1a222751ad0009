#pragma once

#include <cstdint>
#include <string>

// Purchases of one shop item in the current renewal period. Shared by reference: the currency
// record's list holds it and the purchase rules count up in place.
class Buying {
public:
    Buying(int32_t itemId, int32_t buyCnt) : ItemId(itemId), BuyCnt(buyCnt) {}

    int32_t ItemId;
    int32_t BuyCnt;

    bool operator==(const Buying&) const = default;
};

// The object's own text, as a field holding it reports it.
inline std::string DbValueText(const Buying&) { return "Buying"; }
