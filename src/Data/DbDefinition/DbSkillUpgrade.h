#pragma once

#include <cstdint>

#include "Data/Enums/SkillUpgradeType.h"
#include "Data/Utils/DbModel.h"

// Description format of a skill upgrade, with "{0}" for its value.
class DbSkillUpgrade : public DbModel<DbSkillUpgrade, SkillUpgradeType> {
public:
    DB_TABLE(DbSkillUpgrade, "SkillUpgrade", "DbDefinitions");

    int32_t NameId = 0;

    static constexpr auto Columns() { return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(NameId)); }
};
