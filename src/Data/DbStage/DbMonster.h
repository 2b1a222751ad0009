/*
 * Maps the Monster table to typed rows with the attack figures and the resource name of each
 * monster kind.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/Utils/DbModel.h"

// Key = monster kind. Resource is created as "Characters/" + Resource.
class DbMonster : public DbModel<DbMonster, int32_t> {
public:
    DB_TABLE(DbMonster, "Monster", "DbStages");

    float AttackMultiplier = 0.0f;
    int32_t AttackCounts = 0;
    float MainAttackMultiplier = 0.0f;
    int32_t MainAttackDelay = 0;
    float AttackRange = 0.0f;
    // Holds the name without the "Characters/" prefix, so a table value that includes it would
    // double the folder.
    std::string Resource;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(AttackMultiplier), DB_COLUMN(AttackCounts),
                               DB_COLUMN(MainAttackMultiplier), DB_COLUMN(MainAttackDelay), DB_COLUMN(AttackRange),
                               DB_COLUMN(Resource));
    }
};
