/*
 * Builds quest progress records, one per DbQuest row, so the DbQuest rows must be available before
 * GetInitials runs.
 */
#include "Data/DbUser/DbUserQuest.h"

DbUserQuest::DbUserQuest(int32_t id, int32_t count, bool isRewarded, QuestType toDo)
    : DbUserModel(id), Count(count, id, this), IsRewarded(isRewarded, id, this), ToDo(toDo, id, this) {}

DbUserQuest::List DbUserQuest::GetInitials() {
    List list;
    DbQuest::ForEach(
        [&](const DbQuest& row) { list.push_back(std::make_unique<DbUserQuest>(row.Id, 0, false, row.ToDo)); });
    return list;
}
