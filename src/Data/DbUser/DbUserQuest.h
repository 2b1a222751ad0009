#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Data/DbRecord/DbQuest.h"
#include "Data/Enums/QuestType.h"
#include "Data/Utils/DbField.h"
#include "Data/Utils/DbUserModel.h"

// Progress of one quest. ToDo is what the quest counts, taken from the quest row when the record
// was first made and kept from then on. One record per DbQuest row; every field reports its Id.
class DbUserQuest : public DbUserModel<DbUserQuest, int32_t> {
public:
    DbUserQuest(int32_t id, int32_t count, bool isRewarded, QuestType toDo);

    static std::string_view ClassName() { return "DbUserQuest"; }
    static List GetInitials();

    const DbQuest& Meta() const { return DbQuest::Get(Id()); }
    // Not yet rewarded in this cycle and the goal is reached.
    bool CanRewarded() const { return !IsRewarded.Value() && Count.Value() >= Meta().Goal; }

    DbField<int32_t> Count;
    DbField<bool> IsRewarded;
    DbField<QuestType> ToDo;

    template <typename Visitor>
    void VisitMembers(Visitor&& visit) const {
        visit("Count", Count);
        visit("IsRewarded", IsRewarded);
        visit("ToDo", ToDo);
    }
};
