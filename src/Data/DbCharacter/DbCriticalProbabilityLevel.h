/*
 * Binds the shared gold level layout to the CriticalProbabilityLevel table.
 */
#pragma once

#include "Data/DbCharacter/DbGoldLevel.h"

class DbCriticalProbabilityLevel : public DbGoldLevel<DbCriticalProbabilityLevel> {
public:
    DB_TABLE(DbCriticalProbabilityLevel, "CriticalProbabilityLevel", "DbCharacters");
};
