/*
 * Supplies the accessory side of the shared equipment logic: the class passes itself to the
 * EquipmentController template, which lets the base reach these static constants and functions at
 * compile time, without virtual calls.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Controller/EquipmentController.h"
#include "Data/DbUser/DbUserAccessory.h"

// The player's accessories: as the weapons, paid in accessory growth stones. Equipping one adds to hp.
class AccessoryController : public EquipmentController<AccessoryController, DbUserAccessory> {
public:
    static constexpr CurrencyType GrowthCurrency = CurrencyType::AccessoryGrowthStone;
    static constexpr QuestType GrowthQuest = QuestType::AccessoryGrowth;
    static constexpr QuestType MergeQuest = QuestType::AccessoryMerge;
    static constexpr QuestType SummonQuest = QuestType::AccessorySummon;
    static constexpr const char* AcquiredEvent = "GetAccessory";

    static int32_t DropChance(const DbStageReward& row) { return row.AccessoryProbability; }
    // Returns a reference into the reward row, so it is valid only as long as the row is.
    static const std::vector<int32_t>& Drops(const DbStageReward& row) { return row.Accessories; }
    static void RecomputeAfterMergeAll() { TotalStatController::I().Apply(StatType::Hp); }
    static void RecomputeAfterAcquisition() { TotalStatController::I().Apply(StatType::Attack); }

private:
    // The constructor is private, so Singleton needs friendship to create the instance.
    friend class Singleton<AccessoryController>;
    AccessoryController() = default;
};
