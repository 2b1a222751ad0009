/*
 * Maps the StageLevel table to typed rows that set how many monsters a field stage spawns, which
 * ones, and how strong they are.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Enums/StageType.h"
#include "Data/Utils/DbModel.h"

// Key = field stage number, 1..N without gaps; same keys as DbStageReward. MaxSpawnCount is exclusive.
class DbStageLevel : public DbModel<DbStageLevel, int32_t> {
public:
    DB_TABLE(DbStageLevel, "StageLevel", "DbStages");

    ::StageType StageType{};
    // With MinSpawnCount 2 and MaxSpawnCount 5 the possible counts are 2, 3 and 4. Equal values
    // leave no possible count, so the maximum has to be the larger one.
    int32_t MinSpawnCount = 0;
    int32_t MaxSpawnCount = 0;
    int32_t MaxMonsterCount = 0;
    int32_t SpawnCoolTime = 0;
    int32_t GoalCount = 0;
    // Attack and HP are 64-bit, so they can pass 2,147,483,647, unlike the counts above.
    int64_t MonsterAttack = 0;
    int64_t MonsterHp = 0;
    std::vector<int32_t> Monsters;
    std::string Name;
    std::string Background;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(StageType), DB_COLUMN(MinSpawnCount), DB_COLUMN(MaxSpawnCount),
                               DB_COLUMN(MaxMonsterCount), DB_COLUMN(SpawnCoolTime), DB_COLUMN(GoalCount),
                               DB_COLUMN(MonsterAttack), DB_COLUMN(MonsterHp), DB_COLUMN(Monsters), DB_COLUMN(Name),
                               DB_COLUMN(Background));
    }
};
