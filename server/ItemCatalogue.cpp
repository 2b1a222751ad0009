#include "server/ItemCatalogue.h"

#include <algorithm>
#include <iterator>

namespace Server {

namespace {

// Generated from the Id columns of assets/Excels/Source/DbEquipments/{Weapon,Accessory,Skill}.csv.
#include "ItemIds.inc"

template <size_t N>
bool In(const int64_t (&ids)[N], int64_t id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

} // namespace

bool ItemCatalogue::Has(const std::string& kind, int64_t id) {
    if (kind == "Weapon") return In(WeaponIds, id);
    if (kind == "Accessory") return In(AccessoryIds, id);
    if (kind == "Skill") return In(SkillIds, id);
    return false;
}

} // namespace Server
