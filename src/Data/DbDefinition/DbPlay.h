/*
 * Maps a PlayType key to a single float held in the Play table.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/PlayType.h"
#include "Data/Utils/DbModel.h"

// A play constant.
class DbPlay : public DbModel<DbPlay, PlayType> {
public:
    DB_TABLE(DbPlay, "Play", "DbDefinitions");

    float Value = 0.0f;

    static constexpr auto Columns() { return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Value)); }
};
