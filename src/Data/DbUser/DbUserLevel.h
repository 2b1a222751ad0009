#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Data/Utils/DbField.h"
#include "Data/Utils/DbUserModel.h"

// Character level, field stage and dungeon progress. Power is the total combat power, kept up to
// date by the level rules and never saved. One record, Id 0.
class DbUserLevel : public DbUserModel<DbUserLevel, int32_t> {
public:
    DbUserLevel(int32_t id, int32_t level, int64_t exp, int32_t stage, bool isStageClear,
                int32_t awakeningStoneDungeonStage, int32_t skillGrowthStoneDungeonStage);

    static std::string_view ClassName() { return "DbUserLevel"; }
    static List GetInitials();

    DbField<int32_t> Level;
    DbField<int64_t> Exp;
    DbField<int32_t> Stage;
    DbField<bool> IsStageClear;
    DbField<int32_t> AwakeningStoneDungeonStage;
    DbField<int32_t> SkillGrowthStoneDungeonStage;
    DbField<int64_t> Power;

    template <typename Visitor>
    void VisitMembers(Visitor&& visit) const {
        visit("Level", Level);
        visit("Exp", Exp);
        visit("Stage", Stage);
        visit("IsStageClear", IsStageClear);
        visit("AwakeningStoneDungeonStage", AwakeningStoneDungeonStage);
        visit("SkillGrowthStoneDungeonStage", SkillGrowthStoneDungeonStage);
        visit("Power", Power);
    }
};
