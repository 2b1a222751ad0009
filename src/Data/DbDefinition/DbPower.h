#pragma once

#include <cstdint>

#include "Data/Enums/PowerType.h"
#include "Data/Utils/DbModel.h"

// Combat power per level of a source.
class DbPower : public DbModel<DbPower, PowerType> {
public:
    DB_TABLE(DbPower, "Power", "DbDefinitions");

    int32_t Value = 0;

    static constexpr auto Columns() { return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Value)); }
};
