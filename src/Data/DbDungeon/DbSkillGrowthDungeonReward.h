#pragma once

#include <cstdint>

#include "Data/Enums/CurrencyType.h"
#include "Data/Utils/DbModel.h"

// Key = dungeon stage. SkillGrowthStone is paid for every clear (32-bit, unlike the awakening dungeon).
class DbSkillGrowthDungeonReward : public DbModel<DbSkillGrowthDungeonReward, int32_t> {
public:
    DB_TABLE(DbSkillGrowthDungeonReward, "SkillGrowthDungeonReward", "DbDungeons");

    int32_t SkillGrowthStone = 0;
    CurrencyType FirstClearReward{};
    int32_t FirstClearRewardCounts = 0;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(SkillGrowthStone), DB_COLUMN(FirstClearReward),
                               DB_COLUMN(FirstClearRewardCounts));
    }
};
