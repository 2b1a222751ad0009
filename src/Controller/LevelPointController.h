#pragma once

#include <cstdint>

#include "Controller/LevelPointLevel.h"
#include "Controller/Utils/Controller.h"
#include "Data/Enums/StatType.h"

class DbUserLevelPoint;
class DbLevelPoint;

// The seven stats bought with level points. Attack, hp and the two critical stats feed the totals;
// the three rates raise skill damage, field-kill experience and field-kill gold by their percent.
class LevelPointController : public Controller<LevelPointController> {
public:
    // The player's level-point record, bound at the class's first use.
    static DbUserLevelPoint& Data();

    // The level objects, made at the class's first use from the record.
    static LevelPointLevel& Attack();
    static LevelPointLevel& Hp();
    static LevelPointLevel& CriticalProbability();
    static LevelPointLevel& CriticalDamageRate();
    static LevelPointLevel& SkillDamageRate();
    static LevelPointLevel& ExpBonusRate();
    static LevelPointLevel& GoldBonusRate();

    // Throws "존재하지 않는 스탯 타입" for a stat the controller does not hold.
    LevelPointLevel& Get(const DbLevelPoint& stat);
    LevelPointLevel& Get(StatType type);
    // Power of attack, hp, both critical stats and skill damage rate.
    int64_t GetPower() const;

    // (rate x 0.01 + 1) x amount in 32-bit floats, truncated; unchanged at rate level 0.
    int64_t ExpBonus(int64_t exp) const;
    int64_t GoldBonus(int64_t gold) const;
    int64_t SkillDamageBonus(int64_t damage) const;

    // The purchase of the level-point button: CanLevelUp(count), the points, then LevelUp. False
    // when nothing was bought.
    bool BuyLevels(StatType type, int32_t count);
    // The reset popup: needs a level above 0 and the reset price in dia; pays it once, resets the
    // stat and refunds every point spent on it. False when nothing changed.
    bool ResetStat(StatType type);

private:
    friend class Singleton<LevelPointController>;
    LevelPointController() = default;
};
