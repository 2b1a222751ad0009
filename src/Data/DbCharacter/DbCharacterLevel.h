#pragma once

#include <cstdint>

#include "Data/Enums/CurrencyType.h"
#include "Data/Utils/DbModel.h"

// Key = character level. NeedExp is the experience from the level below.
class DbCharacterLevel : public DbModel<DbCharacterLevel, int32_t> {
public:
    DB_TABLE(DbCharacterLevel, "CharacterLevel", "DbCharacters");

    int64_t NeedExp = 0;
    CurrencyType Reward{};
    int32_t RewardCount = 0;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(NeedExp), DB_COLUMN(Reward), DB_COLUMN(RewardCount));
    }
};
