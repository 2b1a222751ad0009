/*
 * Binds the shared gold level layout to the AttackLevel table.
 */
#pragma once

#include "Data/DbCharacter/DbGoldLevel.h"

class DbAttackLevel : public DbGoldLevel<DbAttackLevel> {
public:
    DB_TABLE(DbAttackLevel, "AttackLevel", "DbCharacters");
};
