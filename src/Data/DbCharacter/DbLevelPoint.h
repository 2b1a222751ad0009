#pragma once

#include <cstdint>

#include "Data/Enums/StatType.h"
#include "Data/Utils/DbModel.h"

// One level-point stat, in the display order of the level-point screen.
class DbLevelPoint : public DbModel<DbLevelPoint, StatType> {
public:
    DB_TABLE(DbLevelPoint, "LevelPoint", "DbCharacters");

    StatType Stat{};
    int32_t Value = 0;
    int32_t MaxLevel = 0;
    int32_t NameId = 0;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Stat), DB_COLUMN(Value), DB_COLUMN(MaxLevel),
                               DB_COLUMN(NameId));
    }
};
