#pragma once

#include <memory>

#include "Data/Utils/DbRow.h"
#include "Field/Features/Stat.h"

class DbMonster;
class EventsManager;
class Monster;

// A monster's stat: its row of the monster table and the current stage (or dungeon level) give
// its attack and health. A change of the field stage renews them on the next frame while the
// monster is active. The object serves every spawn of its pooled monster.
class MonsterStat : public Stat {
public:
    explicit MonsterStat(Monster* owner);
    ~MonsterStat() override;

    // The row this spawn uses and whether it is a boss; then the values of the stage.
    void SetMonster(const DbMonster& monster, bool isBoss);
    // Attack = AttackMultiplier x the stage's monster attack (truncated); maxHp = Hp = the
    // stage's monster health; range from the row.
    void WhenStageChanged();

    const DbMonster* Row() const;

private:
    DbRow<DbMonster> _monster;
    std::unique_ptr<EventsManager> _stageEvents;
};
