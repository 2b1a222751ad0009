/*
 * Holds the seven stats bought with level points and handles their purchase, their reset and the
 * bonuses they give. Each stat is one shared LevelPointLevel tied to its level field in the
 * player's record, so a change made through any accessor is seen by all users of that stat. Buying
 * and resetting settle the currency first and touch the stat only once the payment has gone
 * through.
 */
#include "Controller/LevelPointController.h"

#include "Controller/CurrencyController.h"
#include "Controller/StatTypeError.h"
#include "Controller/Utils/ClassState.h"
#include "Controller/Utils/ControllerMath.h"
#include "Data/DbCharacter/DbLevelPoint.h"
#include "Data/DbDefinition/DbCost.h"
#include "Data/DbUser/DbUserLevelPoint.h"

namespace {

// `data` has to be declared first: the level objects below keep references to its fields and
// compute their values from them while being built. The factor and format serve display only: with
// 0.0001 and P2 a value of 250 becomes 0.025, shown as 2.50%; with 0.01 and P0 a value of 25 is
// shown as 25%.
struct Bound {
    DbUserLevelPoint& data = DbUserLevelPoint::Get(0);
    LevelPointLevel attack{
        DbLevelPoint::Get(StatType::Attack), data.AttackLevel, 1.0f, "N0", PowerType::LevelUpAttack, data};
    LevelPointLevel hp{DbLevelPoint::Get(StatType::Hp), data.HpLevel, 1.0f, "N0", PowerType::LevelUpHp, data};
    LevelPointLevel criticalProbability{DbLevelPoint::Get(StatType::CriticalProbability),
                                        data.CriticalProbabilityLevel,
                                        0.0001f,
                                        "P2",
                                        PowerType::LevelUpCriticalProbability,
                                        data};
    LevelPointLevel criticalDamageRate{DbLevelPoint::Get(StatType::CriticalDamageRate),
                                       data.CriticalDamageRateLevel,
                                       0.01f,
                                       "P0",
                                       PowerType::LevelUpCriticalDamageRate,
                                       data};
    LevelPointLevel skillDamageRate{DbLevelPoint::Get(StatType::SkillDamageRate),
                                    data.SkillDamageRateLevel,
                                    0.01f,
                                    "P0",
                                    PowerType::LevelUpSkillDamageRate,
                                    data};
    // PowerType::None leaves this stat and the gold bonus without a power field, so their Power()
    // is null.
    LevelPointLevel expBonusRate{
        DbLevelPoint::Get(StatType::ExpBonusRate), data.ExpBonusRateLevel, 0.01f, "P0", PowerType::None, data};
    LevelPointLevel goldBonusRate{
        DbLevelPoint::Get(StatType::GoldBonusRate), data.GoldBonusRateLevel, 0.01f, "P0", PowerType::None, data};
};

Bound& State() { return ClassState<Bound>(); }

} // namespace

DbUserLevelPoint& LevelPointController::Data() { return State().data; }

LevelPointLevel& LevelPointController::Attack() { return State().attack; }
LevelPointLevel& LevelPointController::Hp() { return State().hp; }
LevelPointLevel& LevelPointController::CriticalProbability() { return State().criticalProbability; }
LevelPointLevel& LevelPointController::CriticalDamageRate() { return State().criticalDamageRate; }
LevelPointLevel& LevelPointController::SkillDamageRate() { return State().skillDamageRate; }
LevelPointLevel& LevelPointController::ExpBonusRate() { return State().expBonusRate; }
LevelPointLevel& LevelPointController::GoldBonusRate() { return State().goldBonusRate; }

LevelPointLevel& LevelPointController::Get(const DbLevelPoint& stat) { return Get(stat.Id); }

LevelPointLevel& LevelPointController::Get(StatType type) {
    switch (type) {
    case StatType::Attack: return Attack();
    case StatType::Hp: return Hp();
    case StatType::CriticalProbability: return CriticalProbability();
    case StatType::CriticalDamageRate: return CriticalDamageRate();
    case StatType::SkillDamageRate: return SkillDamageRate();
    case StatType::ExpBonusRate: return ExpBonusRate();
    case StatType::GoldBonusRate: return GoldBonusRate();
    default: throw StatTypeError();
    }
}

// Power() is dereferenced without a test, which holds only because these five stats were built
// with a real power type. Adding the exp or gold bonus rate here would dereference null.
int64_t LevelPointController::GetPower() const {
    Bound& s = State();
    return s.attack.Power()->Value() + s.hp.Power()->Value() + s.criticalProbability.Power()->Value() +
           s.criticalDamageRate.Power()->Value() + s.skillDamageRate.Power()->Value();
}

// The rate is read at each call, so a purchase counts from the next kill. At a rate of 25, 10
// experience becomes 12, as 12.5 is truncated.
int64_t LevelPointController::ExpBonus(int64_t exp) const {
    return ControllerMath::WithPercentBonus(exp, State().expBonusRate.Value());
}

int64_t LevelPointController::GoldBonus(int64_t gold) const {
    return ControllerMath::WithPercentBonus(gold, State().goldBonusRate.Value());
}

int64_t LevelPointController::SkillDamageBonus(int64_t damage) const {
    return ControllerMath::WithPercentBonus(damage, State().skillDamageRate.Value());
}

bool LevelPointController::BuyLevels(StatType type, int32_t count) {
    LevelPointLevel& stat = Get(type);
    // The point check is switched off because TryUseLevelPoint below makes it while paying. The
    // points charged and the levels added both use n, not count, so they match when fewer levels
    // are left than were asked for.
    int32_t n = stat.CanLevelUp(count, false);
    if (n == 0) return false;
    if (!CurrencyController::I().TryUseLevelPoint(n)) return false;
    stat.LevelUp(n);
    return true;
}

bool LevelPointController::ResetStat(StatType type) {
    LevelPointLevel& stat = Get(type);
    CurrencyController& currency = CurrencyController::I();
    int64_t price = DbCost::Get(CostType::LevelPointResetDia).Cost;
    // Testing the level first keeps a stat at level 0 from costing dia for nothing.
    if (!stat.CanReset() || !currency.HaveIt(CurrencyType::Dia, price)) return false;
    if (!currency.TryUseDia(price)) return false;
    // Reset runs before the refund, as its result is the argument. Each level cost one point, so a
    // stat reset from level 7 gives back 7.
    currency.ReturnLevelPoint(stat.Reset());
    return true;
}
