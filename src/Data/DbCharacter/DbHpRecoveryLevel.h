/*
 * Binds the shared gold level layout to the HpRecoveryLevel table.
 */
#pragma once

#include "Data/DbCharacter/DbGoldLevel.h"

class DbHpRecoveryLevel : public DbGoldLevel<DbHpRecoveryLevel> {
public:
    DB_TABLE(DbHpRecoveryLevel, "HpRecoveryLevel", "DbCharacters");
};
