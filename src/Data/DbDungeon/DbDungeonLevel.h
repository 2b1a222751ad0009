#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Enums/StageType.h"
#include "Data/Utils/DbModel.h"

// Layout shared by the two dungeon level tables. Key = dungeon stage. As the field stages, except that the
// stage name is a language key (NameId) rather than a text.
template <typename T>
class DbDungeonLevel : public DbModel<T, int32_t> {
public:
    ::StageType StageType{};
    int32_t MinSpawnCount = 0;
    int32_t MaxSpawnCount = 0;
    int32_t MaxMonsterCount = 0;
    int32_t SpawnCoolTime = 0;
    int32_t GoalCount = 0;
    int64_t MonsterAttack = 0;
    int64_t MonsterHp = 0;
    std::vector<int32_t> Monsters;
    int32_t NameId = 0;
    std::string Background;

    static constexpr auto Columns() {
        return std::make_tuple(
            DbColumn{"Id", &T::Id}, DbColumn{"StageType", &T::StageType}, DbColumn{"MinSpawnCount", &T::MinSpawnCount},
            DbColumn{"MaxSpawnCount", &T::MaxSpawnCount}, DbColumn{"MaxMonsterCount", &T::MaxMonsterCount},
            DbColumn{"SpawnCoolTime", &T::SpawnCoolTime}, DbColumn{"GoalCount", &T::GoalCount},
            DbColumn{"MonsterAttack", &T::MonsterAttack}, DbColumn{"MonsterHp", &T::MonsterHp},
            DbColumn{"Monsters", &T::Monsters}, DbColumn{"NameId", &T::NameId}, DbColumn{"Background", &T::Background});
    }
};
