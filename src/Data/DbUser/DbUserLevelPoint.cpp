/*
 * Builds the single record of levels bought with level points. The constructor ties each level to
 * this record through its field, and GetInitials gives the starting list, one record with all
 * levels at 0.
 */
#include "Data/DbUser/DbUserLevelPoint.h"

// The fields get a literal 0 as their id, not the id parameter; the two agree because the one
// record has Id 0.
DbUserLevelPoint::DbUserLevelPoint(int32_t id, int32_t attackLevel, int32_t hpLevel, int32_t criticalProbabilityLevel,
                                   int32_t criticalDamageRateLevel, int32_t skillDamageRateLevel,
                                   int32_t expBonusRateLevel, int32_t goldBonusRateLevel)
    : DbUserModel(id),
      AttackLevel(attackLevel, 0, this),
      HpLevel(hpLevel, 0, this),
      CriticalProbabilityLevel(criticalProbabilityLevel, 0, this),
      CriticalDamageRateLevel(criticalDamageRateLevel, 0, this),
      SkillDamageRateLevel(skillDamageRateLevel, 0, this),
      ExpBonusRateLevel(expBonusRateLevel, 0, this),
      GoldBonusRateLevel(goldBonusRateLevel, 0, this) {}

DbUserLevelPoint::List DbUserLevelPoint::GetInitials() {
    List list;
    list.push_back(std::make_unique<DbUserLevelPoint>(0, 0, 0, 0, 0, 0, 0, 0));
    return list;
}
