/*
 * Binds the shared gold level layout to the HpLevel table.
 */
#pragma once

#include "Data/DbCharacter/DbGoldLevel.h"

class DbHpLevel : public DbGoldLevel<DbHpLevel> {
public:
    DB_TABLE(DbHpLevel, "HpLevel", "DbCharacters");
};
