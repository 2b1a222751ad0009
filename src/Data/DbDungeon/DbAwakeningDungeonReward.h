/*
 * Pairs a dungeon stage with its 64-bit stone payment and a separate first-clear reward.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/CurrencyType.h"
#include "Data/Utils/DbModel.h"

// Key = dungeon stage. AwakeningStone is paid for every clear.
class DbAwakeningDungeonReward : public DbModel<DbAwakeningDungeonReward, int32_t> {
public:
    DB_TABLE(DbAwakeningDungeonReward, "AwakeningDungeonReward", "DbDungeons");

    int64_t AwakeningStone = 0;
    // Read together with FirstClearRewardCounts: this is the currency, the other its amount.
    CurrencyType FirstClearReward{};
    int32_t FirstClearRewardCounts = 0;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(AwakeningStone), DB_COLUMN(FirstClearReward),
                               DB_COLUMN(FirstClearRewardCounts));
    }
};
