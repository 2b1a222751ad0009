/*
 * Declares the level-point record and the template that walks its fields. Generic code passes a
 * visitor to VisitMembers and gets each field under its name, without knowing this class.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Data/Utils/DbField.h"
#include "Data/Utils/DbUserModel.h"

// Stat levels bought with level points. One record, Id 0.
class DbUserLevelPoint : public DbUserModel<DbUserLevelPoint, int32_t> {
public:
    // All eight parameters are int32_t, so swapped arguments still compile; the levels come in the
    // order of the field declarations below.
    DbUserLevelPoint(int32_t id, int32_t attackLevel, int32_t hpLevel, int32_t criticalProbabilityLevel,
                     int32_t criticalDamageRateLevel, int32_t skillDamageRateLevel, int32_t expBonusRateLevel,
                     int32_t goldBonusRateLevel);

    static std::string_view ClassName() { return "DbUserLevelPoint"; }
    static List GetInitials();

    DbField<int32_t> AttackLevel;
    DbField<int32_t> HpLevel;
    DbField<int32_t> CriticalProbabilityLevel;
    DbField<int32_t> CriticalDamageRateLevel;
    DbField<int32_t> SkillDamageRateLevel;
    DbField<int32_t> ExpBonusRateLevel;
    DbField<int32_t> GoldBonusRateLevel;

    // The names are written by hand. A field added to the class but not listed here compiles, yet
    // no visitor sees it.
    template <typename Visitor>
    void VisitMembers(Visitor&& visit) const {
        visit("AttackLevel", AttackLevel);
        visit("HpLevel", HpLevel);
        visit("CriticalProbabilityLevel", CriticalProbabilityLevel);
        visit("CriticalDamageRateLevel", CriticalDamageRateLevel);
        visit("SkillDamageRateLevel", SkillDamageRateLevel);
        visit("ExpBonusRateLevel", ExpBonusRateLevel);
        visit("GoldBonusRateLevel", GoldBonusRateLevel);
    }
};
