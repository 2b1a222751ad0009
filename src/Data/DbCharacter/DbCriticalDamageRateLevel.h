/*
 * Binds the shared gold level layout to the CriticalDamageRateLevel table.
 */
#pragma once

#include "Data/DbCharacter/DbGoldLevel.h"

class DbCriticalDamageRateLevel : public DbGoldLevel<DbCriticalDamageRateLevel> {
public:
    DB_TABLE(DbCriticalDamageRateLevel, "CriticalDamageRateLevel", "DbCharacters");
};
