/*
 * Maps the StageReward table to typed rows that combine what a kill can give on a field stage with
 * the reward for clearing it the first time.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Data/Enums/CurrencyType.h"
#include "Data/Utils/DbModel.h"

// Key = field stage number; per-kill payouts, drop chances in percent and drop lists, first-clear reward.
class DbStageReward : public DbModel<DbStageReward, int32_t> {
public:
    DB_TABLE(DbStageReward, "StageReward", "DbStages");

    int64_t Exp = 0;
    int64_t Gold = 0;
    int32_t WeaponGrowthStone = 0;
    int32_t AccessoryGrowthStone = 0;
    // In percent, so 5 means a chance of 5 in 100. It goes with the Weapons list, as
    // AccessoryProbability does with Accessories.
    int32_t WeaponProbability = 0;
    std::vector<int32_t> Weapons;
    int32_t AccessoryProbability = 0;
    std::vector<int32_t> Accessories;
    // This currency and the count below form one reward, separate from the per-kill values above.
    CurrencyType FirstClearReward{};
    int32_t FirstClearRewardCounts = 0;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Exp), DB_COLUMN(Gold), DB_COLUMN(WeaponGrowthStone),
                               DB_COLUMN(AccessoryGrowthStone), DB_COLUMN(WeaponProbability), DB_COLUMN(Weapons),
                               DB_COLUMN(AccessoryProbability), DB_COLUMN(Accessories), DB_COLUMN(FirstClearReward),
                               DB_COLUMN(FirstClearRewardCounts));
    }
};
