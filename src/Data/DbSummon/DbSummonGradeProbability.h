#pragma once

#include <cstdint>

#include "Data/Enums/FullGradeType.h"
#include "Data/Utils/DbModel.h"

// Weight out of 10000 of a grade; only the step-1 rows are drawn.
class DbSummonGradeProbability : public DbModel<DbSummonGradeProbability, FullGradeType> {
public:
    DB_TABLE(DbSummonGradeProbability, "SummonGradeProbability", "DbSummons");

    int32_t Probability = 0;

    static constexpr auto Columns() { return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Probability)); }
};
