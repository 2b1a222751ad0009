#pragma once

#include "UIs/Inventory/EquipmentKind.h"

#include "Data/DbEquipment/DbGrowthMaterial.h"
#include "Utils/NumberFormat.h"

#include <cstdint>
#include <optional>
#include <string>

// The checks the weapon and accessory screens make before they pay and call the item rules, and
// the figures they show. Costs past the last awakening or the last growth row have no price: the
// screens show them as at the top instead of looking a missing row up.
template <class Kind>
struct EquipmentScreenRules {
    using Record = typename Kind::Record;
    using Row = typename Kind::Row;
    static constexpr int32_t MergeCopies = Kind::Rules::MergeCopies;
    static constexpr int32_t MaxAwakening = Kind::Rules::MaxAwakening;

    static int32_t ItemCount() { return Record::EntityCount(); }
    static Record* Find(int32_t id) { return Record::Find(id); }

    // The last two items are never merged from their own screen (merge-all still merges the one
    // before the last).
    static bool ShowsMerge(const Record& item) { return item.Id() < ItemCount() - 1; }
    static bool HasPrev(const Record& item) { return item.Id() > 1; }
    static bool HasNext(const Record& item) { return item.Id() < ItemCount(); }

    static std::optional<int64_t> NextGrowthCost(const Record& item) {
        if (!DbGrowthMaterial::Have(item.Growth.Value() + 1)) return std::nullopt;
        return Kind::Rules::I().GetGrowthStoneCount(item);
    }
    static std::optional<int32_t> NextAwakeningCopies(const Record& item) {
        if (item.Awakening.Value() >= MaxAwakening) return std::nullopt;
        return Kind::Rules::I().GetAwakeningEquipCount(item);
    }
    static std::optional<int64_t> NextAwakeningStones(const Record& item) {
        if (item.Awakening.Value() >= MaxAwakening) return std::nullopt;
        return Kind::Rules::I().GetAwakeningStoneCount(item);
    }

    static bool ConditionMerge(const Record& item) { return ShowsMerge(item) && Kind::Rules::I().CanMerge(item); }
    static bool ConditionGrowth(const Record& item) {
        if (!Kind::Rules::I().CanGrowth(item)) return false;
        auto cost = NextGrowthCost(item);
        return cost && Kind::GrowthStones().Value() >= *cost;
    }
    static bool ConditionAwakening(const Record& item) {
        if (!Kind::Rules::I().CanAwakening(item)) return false;
        auto stones = NextAwakeningStones(item);
        return stones && CurrencyController::Data().AwakeningStone.Value() >= *stones;
    }

    // Each true when it changed the item.
    static bool Merge(Record& item) { return ConditionMerge(item) && Kind::Rules::I().Merge(item); }
    static bool Growth(Record& item) {
        if (!Kind::Rules::I().CanGrowth(item)) return false;
        auto cost = NextGrowthCost(item);
        if (!cost || !Kind::TryUseGrowthStones(*cost)) return false;
        return Kind::Rules::I().Growth(item);
    }
    static bool Awakening(Record& item) {
        if (!Kind::Rules::I().CanAwakening(item)) return false;
        auto stones = NextAwakeningStones(item);
        if (!stones || !CurrencyController::I().TryUseAwakeningStone(*stones)) return false;
        return Kind::Rules::I().Awakening(item);
    }
    static bool TryEquip(const Record& item) {
        if (!item.Have.Value()) return false;
        EquipController::I().Equip(item);
        return true;
    }
    static bool IsEquipped(const Record& item) { return EquipController::I().IsEquipped(item); }
    static bool IsBadgeOn(const Record& item) {
        auto& list = Kind::Badges();
        int32_t at = item.Id() - 1;
        return at >= 0 && at < list.Count() && list.At(at).Value();
    }

    static std::string LevelText(const Record& item) { return "Lv." + NumberFormat::Count(item.Growth.Value()); }
    static std::string CountText(const Record& item) {
        return NumberFormat::Count(item.Count.Value()) + "/" + NumberFormat::Count(MergeCopies);
    }
    // Fill of the bar toward the next merge: copies held over five, full from five on.
    static float MergeFill(const Record& item) {
        int32_t c = item.Count.Value();
        return c >= MergeCopies ? 1.0f : c <= 0 ? 0.0f : static_cast<float>(c) / MergeCopies;
    }

    // Equip bonus at growth g, in the 32-bit arithmetic of the stat rules.
    static int32_t EquipAt(const Row& row, int32_t g) {
        return static_cast<int32_t>(static_cast<uint32_t>(Kind::EquipBase(row)) +
                                    static_cast<uint32_t>(g) * static_cast<uint32_t>(Kind::EquipGrowth(row)));
    }
    static int32_t At(int32_t base, int32_t growth, int32_t g) {
        return static_cast<int32_t>(static_cast<uint32_t>(base) +
                                    static_cast<uint32_t>(g) * static_cast<uint32_t>(growth));
    }
};
