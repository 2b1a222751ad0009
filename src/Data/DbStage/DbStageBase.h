#pragma once

#include <cstdint>

#include "Data/Enums/StageType.h"
#include "Data/Utils/DbModel.h"

// Per stage type: TimeLimit in seconds (negative: none), IsCenterSpawn.
class DbStageBase : public DbModel<DbStageBase, StageType> {
public:
    DB_TABLE(DbStageBase, "StageBase", "DbStages");

    int32_t TimeLimit = 0;
    bool IsCenterSpawn = false;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(TimeLimit), DB_COLUMN(IsCenterSpawn));
    }
};
