/*
 * Builds the one record of levels bought with gold. GetInitials starts every level at 1, unlike
 * the level-point record, whose levels start at 0.
 */
#include "Data/DbUser/DbUserStat.h"

// As the record has Id 0, each field gets 0 as its id.
DbUserStat::DbUserStat(int32_t id, int32_t attackLevel, int32_t hpLevel, int32_t criticalProbabilityLevel,
                       int32_t criticalDamageRateLevel, int32_t hpRecoveryLevel)
    : DbUserModel(id),
      AttackLevel(attackLevel, 0, this),
      HpLevel(hpLevel, 0, this),
      CriticalProbabilityLevel(criticalProbabilityLevel, 0, this),
      CriticalDamageRateLevel(criticalDamageRateLevel, 0, this),
      HpRecoveryLevel(hpRecoveryLevel, 0, this) {}

DbUserStat::List DbUserStat::GetInitials() {
    List list;
    list.push_back(std::make_unique<DbUserStat>(0, 1, 1, 1, 1, 1));
    return list;
}
