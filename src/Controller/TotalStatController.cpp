/*
 * Computes the character's final combat numbers from gold stats, level points and owned items. The
 * Calculate methods read those sources and store the cached totals, and Apply picks the one to
 * rerun after a source has changed. Attack and hp treat the item sums as a percentage on top of
 * the base, while the critical stats and base recovery add them flat. The combat methods at the
 * end work from the cached totals, so a source must be updated before its recalculation is
 * requested.
 */
#include "Controller/TotalStatController.h"

#include <algorithm>
#include <type_traits>

#include "Controller/LevelPointController.h"
#include "Controller/Ports/PlayerStatsPort.h"
#include "Controller/StatController.h"
#include "Controller/Utils/ControllerMath.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "engine/Core/Random.h"

using ControllerMath::Product32;
using ControllerMath::Sum32;

namespace {

// Linear in growth: base 10 with 2 per growth at growth 5 gives 20. Growth 1 already adds one
// step.
int32_t Growing(int32_t base, int32_t perGrowth, int32_t growth) {
    return Sum32(base, static_cast<int32_t>(Product32(perGrowth, growth)));
}

// The bonus of `type` from awakening levels 1..Awakening of the item. Levels past the table's last
// (only a damaged save has them) add nothing more.
template <typename Record>
int32_t AwakeningBonus(const Record& item, StatType type) {
    const auto& awakening = item.Meta().AwakeningMeta();
    // Taken from the awakening table's own type, so each item kind is capped at its own highest
    // level.
    constexpr int32_t maxLevel = std::decay_t<decltype(awakening)>::MaxAwakening;
    int32_t levels = std::min(item.Awakening.Value(), maxLevel);
    int32_t sum = 0;
    // Each level carries one option, and the matching ones add up: if levels 1 and 3 give attack 5
    // and 10, awakening 3 yields 15 and awakening 2 yields 5.
    for (int32_t level = 1; level <= levels; ++level)
        if (awakening.GetOption(level) == type) sum = Sum32(sum, awakening.GetValue(level));
    return sum;
}

// Sums `part` over the owned records of one kind.
template <typename Record, typename Part>
int32_t SumOwned(Part part) {
    // Records not owned are skipped before `part` sees them, so the callers need no ownership
    // check.
    int32_t sum = 0;
    Record::ForEach([&](Record& record) {
        if (record.Have.Value()) sum = Sum32(sum, part(record));
    });
    return sum;
}

// The awakening bonus is added after growth and is not scaled by it.
template <typename Record>
int32_t OwnAttack(const Record& r) {
    const auto& meta = r.Meta();
    return Sum32(Growing(meta.OwnAttack, meta.OwnGrowthAttack, r.Growth.Value()), AwakeningBonus(r, StatType::Attack));
}

template <typename Record>
int32_t OwnHp(const Record& r) {
    const auto& meta = r.Meta();
    return Sum32(Growing(meta.OwnHp, meta.OwnGrowthHp, r.Growth.Value()), AwakeningBonus(r, StatType::Hp));
}

const DbUserEquip& Equip() { return DbUserEquip::Get(0); }

// (sum x 0.01 + 1) x base in 32-bit floats, truncated.
int64_t Raised(int32_t percentSum, int64_t base) {
    // A float holds about seven significant digits, so a base above 16777216 may be rounded before
    // it is multiplied.
    float factor = static_cast<float>(percentSum) * 0.01f + 1.0f;
    return ControllerMath::Truncate(factor * static_cast<float>(base));
}

} // namespace

// Each total reads its sources and not another total, so the order is free. CalculateHp also sends
// the maximum hp to the port, so this already happens at the controller's first use.
TotalStatController::TotalStatController() {
    CalculateAttack();
    CalculateHp();
    CalculateCriticalProbability();
    CalculateCriticalDamageRate();
    CalculateHpRecoveryBase();
    CalculateHpRecoveryRate();
    CalculateMoveSpeed();
    CalculateAttackSpeed();
}

// The equipped weapon counts twice over: its own bonus like any owned weapon, plus its equip
// bonus. An equipped id that is not owned adds nothing, since SumOwned skips that record.
int32_t TotalStatController::SumOfWeaponAttack() {
    int32_t equipped = Equip().Weapon.Value();
    return SumOwned<DbUserWeapon>([equipped](const DbUserWeapon& w) {
        int32_t sum = OwnAttack(w);
        if (w.Id() == equipped)
            sum = Sum32(sum, Growing(w.Meta().EquipAttack, w.Meta().EquipGrowthAttack, w.Growth.Value()));
        return sum;
    });
}

int32_t TotalStatController::SumOfAccessoryAttack() {
    return SumOwned<DbUserAccessory>([](const DbUserAccessory& a) { return OwnAttack(a); });
}

int32_t TotalStatController::SumOfSkillAttack() {
    return SumOwned<DbUserSkill>([](const DbUserSkill& s) { return OwnAttack(s); });
}

int32_t TotalStatController::SumOfWeaponHp() {
    return SumOwned<DbUserWeapon>([](const DbUserWeapon& w) { return OwnHp(w); });
}

// Mirror of SumOfWeaponAttack: equipping a weapon adds attack, equipping an accessory adds hp.
int32_t TotalStatController::SumOfAccessoryHp() {
    int32_t equipped = Equip().Accessory.Value();
    return SumOwned<DbUserAccessory>([equipped](const DbUserAccessory& a) {
        int32_t sum = OwnHp(a);
        if (a.Id() == equipped) sum = Sum32(sum, Growing(a.Meta().EquipHp, a.Meta().EquipGrowthHp, a.Growth.Value()));
        return sum;
    });
}

int32_t TotalStatController::SumOfSkillHp() {
    return SumOwned<DbUserSkill>([](const DbUserSkill& s) { return OwnHp(s); });
}

// Leaves out own and equip bonuses, so growth and equipment changes do not affect this sum.
int32_t TotalStatController::SumOfWeapon(StatType type) {
    return SumOwned<DbUserWeapon>([type](const DbUserWeapon& w) { return AwakeningBonus(w, type); });
}

int32_t TotalStatController::SumOfAccessory(StatType type) {
    return SumOwned<DbUserAccessory>([type](const DbUserAccessory& a) { return AwakeningBonus(a, type); });
}

int32_t TotalStatController::SumOfSkill(StatType type) {
    return SumOwned<DbUserSkill>([type](const DbUserSkill& s) { return AwakeningBonus(s, type); });
}

// The three awakening sums of one stat type.
static int64_t AllItems(StatType type) {
    // The cast on the first term makes the whole addition 64-bit; each of the three sums has still
    // been formed in 32 bits.
    return static_cast<int64_t>(TotalStatController::SumOfWeapon(type)) + TotalStatController::SumOfAccessory(type) +
           TotalStatController::SumOfSkill(type);
}

// Item sums of 30, 15 and 5 make 50 percent; with 180 from gold and 20 from level points the
// result is 1.5 x 200 = 300. Attack awakenings are already inside the item sums.
void TotalStatController::CalculateAttack() {
    int32_t percent = Sum32(Sum32(SumOfWeaponAttack(), SumOfAccessoryAttack()), SumOfSkillAttack());
    _attack = Raised(percent, StatController::Attack().Value() + LevelPointController::Attack().Value());
}

void TotalStatController::CalculateHp() {
    int32_t percent = Sum32(Sum32(SumOfWeaponHp(), SumOfAccessoryHp()), SumOfSkillHp());
    _hp = Raised(percent, StatController::Hp().Value() + LevelPointController::Hp().Value());
    // Sent after _hp is stored, on every recalculation, even if the value is the same.
    PlayerStatsPort::Current().SetMaxHp(_hp);
}

// Plain addition in hundredths of a percent: 500 + 200 + 300 = 1000, a 10 percent chance.
void TotalStatController::CalculateCriticalProbability() {
    _criticalProbability = StatController::CriticalProbability().Value() +
                           LevelPointController::CriticalProbability().Value() +
                           AllItems(StatType::CriticalProbability);
}

void TotalStatController::CalculateCriticalDamageRate() {
    _criticalDamageRate = StatController::CriticalDamageRate().Value() +
                          LevelPointController::CriticalDamageRate().Value() + AllItems(StatType::CriticalDamageRate);
}

// Kept apart from the rate and combined with it only in HpRecovery(), so a change to either one
// needs just its own recalculation.
void TotalStatController::CalculateHpRecoveryBase() {
    _hpRecoveryBase = StatController::HpRecovery().Value() + AllItems(StatType::HpRecovery);
}

void TotalStatController::CalculateHpRecoveryRate() { _hpRecoveryRate = AllItems(StatType::HpRecoveryRate); }

// Only weapon awakenings feed this: a sum of 20 gives a multiplier of 1.2.
void TotalStatController::CalculateMoveSpeed() {
    _moveSpeed = static_cast<float>(SumOfWeapon(StatType::MoveSpeedRate)) * 0.01f + 1.0f;
}

void TotalStatController::CalculateAttackSpeed() {
    // Goes through SetValue, so listeners run synchronously inside this call, even when the speed
    // stays the same.
    _attackSpeed.SetValue(static_cast<float>(SumOfWeapon(StatType::AttackSpeedRate)) * 0.01f + 1.0f);
}

// Called after a gold level-up and after an awakening, with the stat or option that changed. Types
// without a total here are ignored, so callers can pass any option.
void TotalStatController::Apply(StatType type) {
    switch (type) {
    case StatType::Attack: CalculateAttack(); break;
    case StatType::Hp: CalculateHp(); break;
    case StatType::CriticalProbability: CalculateCriticalProbability(); break;
    case StatType::CriticalDamageRate: CalculateCriticalDamageRate(); break;
    case StatType::HpRecovery: CalculateHpRecoveryBase(); break;
    case StatType::HpRecoveryRate: CalculateHpRecoveryRate(); break;
    case StatType::MoveSpeedRate: CalculateMoveSpeed(); break;
    case StatType::AttackSpeedRate: CalculateAttackSpeed(); break;
    default: break;
    }
}

int64_t TotalStatController::HpRecovery() const {
    // A base of 40 with a rate of 25 gives 1.25 x 40 = 50.
    float factor = static_cast<float>(_hpRecoveryRate) * 0.01f + 1.0f;
    return ControllerMath::Truncate(factor * static_cast<float>(_hpRecoveryBase));
}

// At 2500 the draws 0 to 2499 hit, a 25 percent chance; 0 never hits, and 10000 or more always
// does. Repeated calls can differ, so keep the result for one hit and pass it to SkillDamage.
bool TotalStatController::IsCritical() const { return Engine::Random::Range(0, 10000) < _criticalProbability; }

int64_t TotalStatController::CriticalDamage() const {
    // Multiplied as integers before the float conversion: attack 200 at rate 150 gives 30000, then
    // 300.
    int64_t product = _attack * _criticalDamageRate;
    return ControllerMath::Truncate(static_cast<float>(product) * 0.01f);
}

int64_t TotalStatController::SkillDamage(bool isCritical, float percent) const {
    float attack = static_cast<float>(_attack);
    // The critical branch scales by 0.0001 because it multiplies two percentages. Attack 200 with
    // a 120 percent skill gives 240, and 360 when critical at rate 150.
    int64_t damage = isCritical
                         ? ControllerMath::Round(attack * percent * static_cast<float>(_criticalDamageRate) * 0.0001f)
                         : ControllerMath::Round(attack * percent * 0.01f);
    // The level-point bonus works on the already rounded damage, critical or not.
    return LevelPointController::I().SkillDamageBonus(damage);
}
