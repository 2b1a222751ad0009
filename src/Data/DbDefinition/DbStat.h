#pragma once

#include <cstdint>

#include "Data/Enums/StatType.h"
#include "Data/Utils/DbModel.h"

// NameId: bonus format with "{0}"; GoldNameId: name on the gold stat screen; GoldMaxLevel 0: not bought with gold.
class DbStat : public DbModel<DbStat, StatType> {
public:
    DB_TABLE(DbStat, "Stat", "DbDefinitions");

    int32_t NameId = 0;
    int32_t GoldNameId = 0;
    int32_t GoldMaxLevel = 0;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(NameId), DB_COLUMN(GoldNameId), DB_COLUMN(GoldMaxLevel));
    }
};
