/*
 * Builds the progress record and its starting state. Power is not a parameter: it starts at 0
 * until the level rules set it.
 */
#include "Data/DbUser/DbUserLevel.h"

DbUserLevel::DbUserLevel(int32_t id, int32_t level, int64_t exp, int32_t stage, bool isStageClear,
                         int32_t awakeningStoneDungeonStage, int32_t skillGrowthStoneDungeonStage)
    : DbUserModel(id),
      Level(level, 0, this),
      Exp(exp, 0, this),
      Stage(stage, 0, this),
      IsStageClear(isStageClear, 0, this),
      AwakeningStoneDungeonStage(awakeningStoneDungeonStage, 0, this),
      SkillGrowthStoneDungeonStage(skillGrowthStoneDungeonStage, 0, this),
      Power(0, 0, this) {}

DbUserLevel::List DbUserLevel::GetInitials() {
    List list;
    // Id 0, level 1, no experience, field stage 1 not cleared, and both dungeons at stage 1. Field
    // stages are numbered from 1, so 0 would match no stage row.
    list.push_back(std::make_unique<DbUserLevel>(0, 1, 0, 1, false, 1, 1));
    return list;
}
