#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Data/Utils/DbField.h"
#include "Data/Utils/DbUserModel.h"

// The current stage attempt: kills, the stage timer and the boss's health bar. Never saved.
// One record, Id 0.
class DbUserPlay : public DbUserModel<DbUserPlay, int32_t> {
public:
    DbUserPlay(int32_t id, int32_t killCount, bool checkKillCount, int32_t timeLimit, float bossHp);

    static std::string_view ClassName() { return "DbUserPlay"; }
    static List GetInitials();

    DbField<int32_t> KillCount;
    DbField<bool> CheckKillCount;
    DbField<int32_t> TimeLimit;
    DbField<float> BossHp;

    template <typename Visitor>
    void VisitMembers(Visitor&& visit) const {
        visit("KillCount", KillCount);
        visit("CheckKillCount", CheckKillCount);
        visit("TimeLimit", TimeLimit);
        visit("BossHp", BossHp);
    }
};
