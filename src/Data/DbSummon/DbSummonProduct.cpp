/*
 * Finds a summon offer by kind and order, and scans all offers for the largest draw count and the
 * lowest cost.
 */
#include "Data/DbSummon/DbSummonProduct.h"

#include <algorithm>
#include <limits>

const DbSummonProduct& DbSummonProduct::Get(SummonType type, bool isFirst) {
    SummonType kind = (type == SummonType::Weapon || type == SummonType::Accessory) ? type : SummonType::Skill;
    // The argument is a SummonFullType, so this reaches the base class Get by key and does not
    // recurse.
    return Get(ToSummonFullType(kind, isFirst));
}

int32_t DbSummonProduct::GetMaxCount() {
    int32_t best = 0;
    ForEach([&](const DbSummonProduct& p) { best = std::max(best, p.Counts); });
    return best;
}

int32_t DbSummonProduct::GetMinCost() {
    int32_t best = std::numeric_limits<int32_t>::max();
    ForEach([&](const DbSummonProduct& p) { best = std::min(best, p.Cost); });
    return best;
}
