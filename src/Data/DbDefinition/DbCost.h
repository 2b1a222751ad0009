/*
 * Maps a CostType key to a single 32-bit amount held in the Cost table.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/CostType.h"
#include "Data/Utils/DbModel.h"

// A fixed price.
class DbCost : public DbModel<DbCost, CostType> {
public:
    DB_TABLE(DbCost, "Cost", "DbDefinitions");

    int32_t Cost = 0;

    static constexpr auto Columns() { return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Cost)); }
};
