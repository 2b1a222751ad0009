#pragma once

#include <cstdint>

#include "Controller/Utils/Controller.h"
#include "Controller/Utils/ControllerField.h"
#include "Data/Enums/StatType.h"

// The character's final combat numbers: the gold-stat and level-point bases, raised by everything
// owned (weapons, accessories, skills). Each total is cached and recomputed only when one of its
// sources changes, so combat reads plain numbers.
class TotalStatController : public Controller<TotalStatController> {
public:
    // Forces the instance into being (it computes every total).
    void Init() {}

    int64_t Attack() const { return _attack; }
    int64_t Hp() const { return _hp; }
    // Multipliers, 1 = normal.
    float MoveSpeed() const { return _moveSpeed; }
    ControllerField<float>& AttackSpeed() { return _attackSpeed; }
    // In hundredths of a percent (10000 = always).
    int64_t CriticalProbability() const { return _criticalProbability; }
    // In percent of attack.
    int64_t CriticalDamageRate() const { return _criticalDamageRate; }
    int64_t HpRecoveryBase() const { return _hpRecoveryBase; }
    int64_t HpRecoveryRate() const { return _hpRecoveryRate; }

    // (rate x 0.01 + 1) x base, truncated.
    int64_t HpRecovery() const;
    // A fresh draw in [0, 10000) below the critical probability.
    bool IsCritical() const;
    // (Attack x critical damage rate) x 0.01, truncated.
    int64_t CriticalDamage() const;
    // A skill hit of `percent` % of attack, rounded (critical: also x critical damage rate %),
    // then raised by the skill damage rate level-point stat.
    int64_t SkillDamage(bool isCritical, float percent) const;

    void CalculateAttack();
    void CalculateHp();
    void CalculateCriticalProbability();
    void CalculateCriticalDamageRate();
    void CalculateHpRecoveryBase();
    void CalculateHpRecoveryRate();
    void CalculateMoveSpeed();
    void CalculateAttackSpeed();
    // Recomputes the total that depends on `type`; other types change nothing.
    void Apply(StatType type);

    // The item sums over owned items (32-bit): own bonuses with growth, awakening bonuses, and the
    // equipped weapon's attack / equipped accessory's hp.
    static int32_t SumOfWeaponAttack();
    static int32_t SumOfAccessoryAttack();
    static int32_t SumOfSkillAttack();
    static int32_t SumOfWeaponHp();
    static int32_t SumOfAccessoryHp();
    static int32_t SumOfSkillHp();
    // Awakening bonuses of `type` only.
    static int32_t SumOfWeapon(StatType type);
    static int32_t SumOfAccessory(StatType type);
    static int32_t SumOfSkill(StatType type);

private:
    friend class Singleton<TotalStatController>;
    TotalStatController();

    int64_t _attack = 0;
    int64_t _hp = 0;
    float _moveSpeed = 1.0f;
    ControllerField<float> _attackSpeed{1.0f};
    int64_t _criticalProbability = 0;
    int64_t _criticalDamageRate = 0;
    int64_t _hpRecoveryBase = 0;
    int64_t _hpRecoveryRate = 0;
};
