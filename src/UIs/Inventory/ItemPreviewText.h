#pragma once

#include "UIs/Inventory/EquipmentScreenRules.h"

#include "Data/DbString/DbLanguage.h"
#include "UIs/Utils/StringMaker.h"
#include "Utils/NumberFormat.h"

#include <string>

// What the next growth level and the next awakening of an item give and cost, shown while its
// card is held, before anything is spent.
namespace ItemPreviewText {

inline constexpr int32_t NextLevelId = 22014;
inline constexpr int32_t NextAwakeningId = 22015;
inline constexpr int32_t AtCapId = 22016;
inline constexpr int32_t FullyAwakenedId = 22017;
inline constexpr int32_t NotOwnedId = 22018;
inline constexpr int32_t GrowthCostId = 22019;
inline constexpr int32_t CopiesCostId = 22020;
inline constexpr int32_t StonesCostId = 22021;
inline constexpr int32_t MaxLevelId = 111;
inline constexpr int32_t GrowthCapId = 201;
inline constexpr int32_t StarId = 205;

inline const std::string& Lang(int32_t id) { return DbLanguage::Get(id).Value; }

template <class Kind>
std::string NextLevel(const typename Kind::Record& item) {
    using R = EquipmentScreenRules<Kind>;
    if (!item.Have.Value()) return Lang(NotOwnedId);
    auto cost = R::NextGrowthCost(item);
    if (!cost) return Lang(MaxLevelId);
    if (!Kind::Rules::I().CanGrowth(item)) return Lang(AtCapId);
    const auto& row = item.Meta();
    const int32_t g = item.Growth.Value();
    return StringMaker::Fill(Lang(NextLevelId), NumberFormat::Count(g + 1)) + "\n" +
           StringMaker::GetIncreaseString(Kind::EquipStat, R::EquipAt(row, g), R::EquipAt(row, g + 1)) + "\n" +
           StringMaker::GetIncreaseString(StatType::Attack, R::At(row.OwnAttack, row.OwnGrowthAttack, g),
                                          R::At(row.OwnAttack, row.OwnGrowthAttack, g + 1)) +
           "\n" +
           StringMaker::GetIncreaseString(StatType::Hp, R::At(row.OwnHp, row.OwnGrowthHp, g),
                                          R::At(row.OwnHp, row.OwnGrowthHp, g + 1)) +
           "\n" + StringMaker::Fill(Lang(GrowthCostId), NumberFormat::Format(*cost, "N0"));
}

template <class Kind>
std::string NextAwakening(const typename Kind::Record& item) {
    using R = EquipmentScreenRules<Kind>;
    auto copies = R::NextAwakeningCopies(item);
    auto stones = R::NextAwakeningStones(item);
    if (!copies || !stones) return Lang(FullyAwakenedId);
    const auto& awakening = item.Meta().AwakeningMeta();
    const int32_t next = item.Awakening.Value() + 1;
    return StringMaker::Fill(Lang(NextAwakeningId), NumberFormat::Count(next) + Lang(StarId)) + "\n" +
           StringMaker::GetAwakeningString(awakening.GetOption(next), awakening.GetValue(next)) + " (" +
           StringMaker::Fill(Lang(GrowthCapId), NumberFormat::Count(awakening.GetLevel(next))) + ")\n" +
           StringMaker::Fill(Lang(CopiesCostId),
                             NumberFormat::Count(item.Count.Value()) + "/" + NumberFormat::Count(*copies)) +
           "   " + StringMaker::Fill(Lang(StonesCostId), NumberFormat::Format(*stones, "N0"));
}

} // namespace ItemPreviewText
