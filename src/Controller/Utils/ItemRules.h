#pragma once

#include <algorithm>
#include <cstdint>

#include "Controller/TotalStatController.h"
#include "Data/DbEquipment/DbGrowthMaterial.h"

// Growth and awakening of an owned item (weapon, accessory or skill record): the growth cap of its
// awakening level, the stones of the next growth level, and what the next awakening consumes.
// `MaxAwakening` is the item kind's highest awakening level.
namespace ItemRules {

template <typename Record>
int32_t GrowthCap(const Record& item) {
    const auto& awakening = item.Meta().AwakeningMeta();
    constexpr int32_t top = std::decay_t<decltype(awakening)>::MaxAwakening;
    return awakening.GetLevel(std::clamp(item.Awakening.Value(), 0, top));
}

// Owned and below the cap of its awakening level.
template <typename Record>
bool CanGrowth(const Record& item) {
    return item.Have.Value() && item.Growth.Value() < GrowthCap(item);
}

template <typename Record>
int64_t GetGrowthStoneCount(const Record& item) {
    return DbGrowthMaterial::Get(item.Growth.Value() + 1).Get(item.Meta().FullGrade);
}

template <typename Record>
int32_t GetAwakeningEquipCount(const Record& item) {
    return item.Meta().AwakeningMaterialMeta().GetEquipment(item.Awakening.Value() + 1);
}

template <typename Record>
int64_t GetAwakeningStoneCount(const Record& item) {
    return item.Meta().AwakeningMaterialMeta().GetStone(item.Awakening.Value() + 1);
}

// Owned, below the top level, and holding the copies the next level consumes.
template <int32_t MaxAwakening, typename Record>
bool CanAwakening(const Record& item) {
    return item.Have.Value() && item.Awakening.Value() >= 0 && item.Awakening.Value() < MaxAwakening &&
           item.Count.Value() >= GetAwakeningEquipCount(item);
}

// Consumes the copies (counted at the old level), raises the level and applies its option. Pays no
// stones. Refused (false, no change) when CanAwakening is false.
template <int32_t MaxAwakening, typename Record>
bool Awaken(Record& item) {
    if (!CanAwakening<MaxAwakening>(item)) return false;
    int32_t copies = GetAwakeningEquipCount(item);
    item.Count.SetValue(item.Count.Value() - copies);
    item.Awakening.SetValue(item.Awakening.Value() + 1);
    TotalStatController::I().Apply(item.Meta().AwakeningMeta().GetOption(item.Awakening.Value()));
    return true;
}

} // namespace ItemRules
