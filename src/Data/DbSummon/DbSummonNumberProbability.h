#pragma once

#include <cstdint>

#include "Data/Utils/DbModel.h"

// Key k (0..4) = step k + 1 inside the drawn grade; weight out of 10000.
class DbSummonNumberProbability : public DbModel<DbSummonNumberProbability, int32_t> {
public:
    DB_TABLE(DbSummonNumberProbability, "SummonNumberProbability", "DbSummons");

    int32_t Probability = 0;

    static constexpr auto Columns() { return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Probability)); }
};
