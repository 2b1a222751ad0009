#pragma once

#include <cstdint>

#include "Data/Enums/GradeType.h"
#include "Data/Utils/DbModel.h"

// Weight out of 10000 of drawing a skill of a grade.
class DbSummonSkillProbability : public DbModel<DbSummonSkillProbability, GradeType> {
public:
    DB_TABLE(DbSummonSkillProbability, "SummonSkillProbability", "DbSummons");

    int32_t Probability = 0;

    static constexpr auto Columns() { return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Probability)); }
};
