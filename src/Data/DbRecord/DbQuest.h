/*
 * Maps the Quest table to typed rows, each with a cycle, a goal and a reward made of a currency
 * and a count.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/CurrencyType.h"
#include "Data/Enums/QuestCycleType.h"
#include "Data/Enums/QuestType.h"
#include "Data/Utils/DbModel.h"

// Key = quest number, 0..N-1 without gaps.
class DbQuest : public DbModel<DbQuest, int32_t> {
public:
    DB_TABLE(DbQuest, "Quest", "DbRecords");

    QuestCycleType Cycle{};
    int32_t NameId = 0;
    int32_t Goal = 0;
    CurrencyType Reward{};
    int32_t RewardCount = 0;
    QuestType ToDo{};

    // A field missing from this list is not a table column, even if it is declared above.
    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Cycle), DB_COLUMN(NameId), DB_COLUMN(Goal), DB_COLUMN(Reward),
                               DB_COLUMN(RewardCount), DB_COLUMN(ToDo));
    }
};
