/*
 * Counts reported activities into the matching quests and turns reached goals into currency.
 * DoQuests does the counting for outside callers and for GetReward, which pays a quest and then
 * reports the collection as an activity of its own.
 */
#include "Controller/QuestController.h"

#include <algorithm>
#include <limits>

#include "Controller/CurrencyController.h"
#include "Controller/Utils/ControllerMath.h"
#include "Data/DbRecord/DbQuest.h"
#include "Data/DbUser/DbUserQuest.h"

namespace {

// A repeat count stops at the largest count rather than wrapping to a negative one.
int32_t CappedAdd(int32_t count, int32_t add) {
    // Added in 64 bits so the sum itself cannot overflow: 2147483640 + 10 is cut to 2147483647.
    int64_t sum = static_cast<int64_t>(count) + add;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

void QuestController::DoQuests(QuestType toDo, int32_t add) {
    DbUserQuest::ForEach([&](DbUserQuest& quest) {
        if (quest.ToDo.Value() != toDo) return;
        const DbQuest& meta = quest.Meta();
        if (meta.Cycle == QuestCycleType::Repeat) {
            quest.Count.SetValue(CappedAdd(quest.Count.Value(), add));
            return;
        }
        if (quest.IsRewarded.Value() || quest.Count.Value() == meta.Goal) return;
        // The count stops at the goal: 8 of 10 plus 5 gives 10.
        quest.Count.SetValue(std::min(meta.Goal, CappedAdd(quest.Count.Value(), add)));
    });
}

bool QuestController::GetReward(DbUserQuest& quest) {
    const DbQuest& meta = quest.Meta();
    // A goal of 0 or less would pay without end (and divide by zero below).
    if (meta.Goal <= 0 || !quest.CanRewarded()) return false;

    quest.IsRewarded.SetValue(true);
    int32_t times = 1;
    if (meta.Cycle == QuestCycleType::Repeat) {
        // Whole goals are paid together and the rest is kept: a count of 37 with a goal of 10 pays
        // 3 times and leaves 7.
        times = quest.Count.Value() / meta.Goal;
        quest.Count.SetValue(quest.Count.Value() - times * meta.Goal);
        quest.IsRewarded.SetValue(false);
    }
    CurrencyController::I().GetReward(meta.Reward, ControllerMath::Product32(times, meta.RewardCount));

    // IsRewarded is already true here, so DoQuests skips the quest just collected even if it
    // counts this same activity.
    if (meta.Cycle == QuestCycleType::Daily)
        DoQuests(QuestType::DailyQuestClear, 1);
    else if (meta.Cycle == QuestCycleType::Weekly)
        DoQuests(QuestType::WeeklyQuestClear, 1);
    return true;
}
