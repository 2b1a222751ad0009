/*
 * Binds the shared dungeon level layout to the SkillGrowthDungeonLevel table.
 */
#pragma once

#include "Data/DbDungeon/DbDungeonLevel.h"

class DbSkillGrowthDungeonLevel : public DbDungeonLevel<DbSkillGrowthDungeonLevel> {
public:
    DB_TABLE(DbSkillGrowthDungeonLevel, "SkillGrowthDungeonLevel", "DbDungeons");
};
