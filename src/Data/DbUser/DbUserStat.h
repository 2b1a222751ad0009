/*
 * Declares the record of gold-bought stat levels and hands its fields by name to generic code
 * through VisitMembers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Data/Utils/DbField.h"
#include "Data/Utils/DbUserModel.h"

// Stat levels bought with gold. One record, Id 0.
class DbUserStat : public DbUserModel<DbUserStat, int32_t> {
public:
    // The parameters share one type, so only their order, that of the fields, tells the levels
    // apart.
    DbUserStat(int32_t id, int32_t attackLevel, int32_t hpLevel, int32_t criticalProbabilityLevel,
               int32_t criticalDamageRateLevel, int32_t hpRecoveryLevel);

    static std::string_view ClassName() { return "DbUserStat"; }
    static List GetInitials();

    DbField<int32_t> AttackLevel;
    DbField<int32_t> HpLevel;
    DbField<int32_t> CriticalProbabilityLevel;
    DbField<int32_t> CriticalDamageRateLevel;
    DbField<int32_t> HpRecoveryLevel;

    // A new field needs its own line here, or visitors pass over it.
    template <typename Visitor>
    void VisitMembers(Visitor&& visit) const {
        visit("AttackLevel", AttackLevel);
        visit("HpLevel", HpLevel);
        visit("CriticalProbabilityLevel", CriticalProbabilityLevel);
        visit("CriticalDamageRateLevel", CriticalDamageRateLevel);
        visit("HpRecoveryLevel", HpRecoveryLevel);
    }
};
