#pragma once

#include <cstdint>

#include "Controller/Utils/Controller.h"
#include "Data/Enums/QuestType.h"

class DbUserQuest;

// Advances the quests when the game reports an activity, and pays a quest when it is collected.
// Repeat quests count on without limit and pay once per whole goal; daily and weekly quests stop at
// their goal and pay once until their rollover.
class QuestController : public Controller<QuestController> {
public:
    // Forces the instance into being.
    void Init() {}

    // Advances every quest whose saved ToDo is `toDo` by `add`, in record order.
    void DoQuests(QuestType toDo, int32_t add);
    // Pays a collectable quest (not yet rewarded, goal reached) and counts the collection for the
    // daily / weekly meta-quests. A quest that cannot be collected is refused: false, no change.
    bool GetReward(DbUserQuest& quest);
    // A day of play: counts one for the PlayDay quests. The start-up calls it once for every
    // calendar day on which the game is played (the first start of the game, and each start or
    // rollover that finds a new day).
    void OnDayStarted() { DoQuests(QuestType::PlayDay, 1); }

private:
    friend class Singleton<QuestController>;
    QuestController() = default;
};
