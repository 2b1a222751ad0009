#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Data/Utils/DbField.h"
#include "Data/Utils/DbFieldList.h"
#include "Data/Utils/DbUserModel.h"

// The red-dot indicators, filled and kept up by the badge rules. Never saved. One record, Id 0.
class DbUserBadge : public DbUserModel<DbUserBadge, int32_t> {
public:
    // The three bools in the middle have the same type, so swapping them still compiles; keep the
    // order when changing a call.
    DbUserBadge(int32_t id, const std::vector<bool>& stats, bool levelPoint, bool levelUp, bool dungeon,
                const std::vector<bool>& quests, bool summon, const std::vector<bool>& weapons,
                const std::vector<bool>& accessories, const std::vector<bool>& skills);

    static std::string_view ClassName() { return "DbUserBadge"; }
    static List GetInitials();

    DbFieldList<bool> Stats;
    DbField<bool> LevelPoint;
    DbField<bool> LevelUp;
    DbField<bool> Dungeon;
    DbFieldList<bool> Quests;
    DbField<bool> Summon;
    DbFieldList<bool> Weapons;
    DbFieldList<bool> Accessories;
    DbFieldList<bool> Skills;
    // A check-in can be claimed today; off until the backend's day is known.
    DbField<bool> Attendance;
    // Unread mail; off until the mailbox is listed.
    DbField<bool> Mail;

    template <typename Visitor>
    void VisitMembers(Visitor&& visit) const {
        visit("Stats", Stats);
        visit("LevelPoint", LevelPoint);
        visit("LevelUp", LevelUp);
        visit("Dungeon", Dungeon);
        visit("Quests", Quests);
        visit("Summon", Summon);
        visit("Weapons", Weapons);
        visit("Accessories", Accessories);
        visit("Skills", Skills);
        visit("Attendance", Attendance);
        visit("Mail", Mail);
    }
};
