/*
 * Ties the five gold-bought stats to the player's record and their level tables, looks them up by
 * stat type and sells levels. All static accessors share one Bound, built on first use, so the
 * player's records must be loaded before then. A purchase finds the StatLevel, limits the count to
 * the levels left, spends the gold and then raises the level, which also refreshes the matching
 * total in TotalStatController.
 */
#include "Controller/StatController.h"

#include "Controller/CurrencyController.h"
#include "Controller/StatTypeError.h"
#include "Controller/Utils/ClassState.h"
#include "Data/DbCharacter/DbAttackLevel.h"
#include "Data/DbCharacter/DbCriticalDamageRateLevel.h"
#include "Data/DbCharacter/DbCriticalProbabilityLevel.h"
#include "Data/DbCharacter/DbHpLevel.h"
#include "Data/DbCharacter/DbHpRecoveryLevel.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbUser/DbUserStat.h"

namespace {

// Reads a row of one gold level table.
template <typename Table>
StatLevel::LevelRow RowOf() {
    // A level without a row returns false and leaves both outputs untouched; StatLevel then keeps
    // its current figures or reports the maximum.
    return [](int32_t level, int64_t& value, int64_t& cost) {
        if (!Table::Have(level)) return false;
        const Table& row = Table::Get(level);
        value = row.Value;
        cost = row.SpendCount;
        return true;
    };
}

struct Bound {
    // Must stay the first member: members initialise in declaration order, and the initialisers
    // below all read it.
    DbUserStat& data = DbUserStat::Get(0);
    StatLevel attack{DbStat::Get(StatType::Attack),
                     data.AttackLevel,
                     RowOf<DbAttackLevel>(),
                     1.0f,
                     "N0",
                     PowerType::GoldAttack,
                     data};
    StatLevel hp{DbStat::Get(StatType::Hp), data.HpLevel, RowOf<DbHpLevel>(), 1.0f, "N0", PowerType::GoldHp, data};
    // Stored in hundredths of a percent: a value of 2500 x 0.0001 is 0.25, shown as 25 percent
    // with two decimals.
    StatLevel criticalProbability{DbStat::Get(StatType::CriticalProbability),
                                  data.CriticalProbabilityLevel,
                                  RowOf<DbCriticalProbabilityLevel>(),
                                  0.0001f,
                                  "P2",
                                  PowerType::GoldCriticalProbability,
                                  data};
    StatLevel criticalDamageRate{DbStat::Get(StatType::CriticalDamageRate),
                                 data.CriticalDamageRateLevel,
                                 RowOf<DbCriticalDamageRateLevel>(),
                                 0.01f,
                                 "P0",
                                 PowerType::GoldCriticalDamageRate,
                                 data};
    // With PowerType::None this level has no power field, so its Power() is null.
    StatLevel hpRecovery{DbStat::Get(StatType::HpRecovery),
                         data.HpRecoveryLevel,
                         RowOf<DbHpRecoveryLevel>(),
                         1.0f,
                         "N0",
                         PowerType::None,
                         data};
};

// A registry reset deletes the Bound and the next call builds a new one, so references taken
// before a reset must not be kept.
Bound& State() { return ClassState<Bound>(); }

} // namespace

DbUserStat& StatController::Data() { return State().data; }

StatLevel& StatController::Attack() { return State().attack; }
StatLevel& StatController::Hp() { return State().hp; }
StatLevel& StatController::CriticalProbability() { return State().criticalProbability; }
StatLevel& StatController::CriticalDamageRate() { return State().criticalDamageRate; }
StatLevel& StatController::HpRecovery() { return State().hpRecovery; }

StatLevel& StatController::Get(const DbStat& stat) { return Get(stat.Id); }

// Types that exist only as item options, such as MoveSpeedRate, end in the throw.
StatLevel& StatController::Get(StatType type) {
    switch (type) {
    case StatType::Attack: return Attack();
    case StatType::Hp: return Hp();
    case StatType::CriticalProbability: return CriticalProbability();
    case StatType::CriticalDamageRate: return CriticalDamageRate();
    case StatType::HpRecovery: return HpRecovery();
    default: throw StatTypeError();
    }
}

// Power() is dereferenced unchecked because these four are built with a real PowerType; adding hp
// recovery here would dereference null.
int64_t StatController::GetPower() const {
    Bound& s = State();
    return s.attack.Power()->Value() + s.hp.Power()->Value() + s.criticalProbability.Power()->Value() +
           s.criticalDamageRate.Power()->Value();
}

bool StatController::BuyLevels(StatType type, int32_t count) {
    StatLevel& stat = Get(type);
    // The count may shrink: at level 95 of 100, a request for 10 gives 5. Gold is left out of this
    // check because TryUseGold decides it below.
    int32_t n = stat.CanLevelUp(count, false);
    if (n == 0) return false;
    // Spent before LevelUp, which replaces Cost() with the new level's price; a refusal leaves the
    // level unchanged.
    if (!CurrencyController::I().TryUseGold(stat.Cost() * n)) return false;
    stat.LevelUp(n);
    return true;
}
