/*
 * Binds the shared dungeon level layout to the AwakeningDungeonLevel table.
 */
#pragma once

#include "Data/DbDungeon/DbDungeonLevel.h"

class DbAwakeningDungeonLevel : public DbDungeonLevel<DbAwakeningDungeonLevel> {
public:
    DB_TABLE(DbAwakeningDungeonLevel, "AwakeningDungeonLevel", "DbDungeons");
};
