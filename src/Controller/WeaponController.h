#pragma once

#include <cstdint>
#include <vector>

#include "Controller/EquipmentController.h"
#include "Data/DbUser/DbUserWeapon.h"

// The player's weapons: summons, drops, growth with weapon growth stones, awakening, merging and the
// first acquisition. Equipping one adds to attack.
class WeaponController : public EquipmentController<WeaponController, DbUserWeapon> {
public:
    static constexpr CurrencyType GrowthCurrency = CurrencyType::WeaponGrowthStone;
    static constexpr QuestType GrowthQuest = QuestType::WeaponGrowth;
    static constexpr QuestType MergeQuest = QuestType::WeaponMerge;
    static constexpr QuestType SummonQuest = QuestType::WeaponSummon;
    static constexpr const char* AcquiredEvent = "GetWeapon";

    static int32_t DropChance(const DbStageReward& row) { return row.WeaponProbability; }
    static const std::vector<int32_t>& Drops(const DbStageReward& row) { return row.Weapons; }
    static void RecomputeAfterMergeAll() { TotalStatController::I().CalculateAttack(); }
    static void RecomputeAfterAcquisition() { TotalStatController::I().CalculateHp(); }

private:
    friend class Singleton<WeaponController>;
    WeaponController() = default;
};
