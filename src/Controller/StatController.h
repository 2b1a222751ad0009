#pragma once

#include <cstdint>

#include "Controller/StatLevel.h"
#include "Controller/Utils/Controller.h"
#include "Data/Enums/StatType.h"

class DbUserStat;
class DbStat;

// The five stats bought with gold: attack, hp, critical probability, critical damage rate and hp
// recovery.
class StatController : public Controller<StatController> {
public:
    // The player's gold-stat record, bound at the class's first use.
    static DbUserStat& Data();

    // The level objects, made at the class's first use from the record.
    static StatLevel& Attack();
    static StatLevel& Hp();
    static StatLevel& CriticalProbability();
    static StatLevel& CriticalDamageRate();
    static StatLevel& HpRecovery();

    // Throws "존재하지 않는 스탯 타입" for a stat the controller does not hold.
    StatLevel& Get(const DbStat& stat);
    StatLevel& Get(StatType type);
    // Power of attack, hp and both critical stats (hp recovery has none).
    int64_t GetPower() const;

    // The purchase of the stat screen's button: CanLevelUp(count), then the gold for all of them at
    // the current level's price, then LevelUp. False when nothing was bought.
    bool BuyLevels(StatType type, int32_t count);

private:
    friend class Singleton<StatController>;
    StatController() = default;
};
