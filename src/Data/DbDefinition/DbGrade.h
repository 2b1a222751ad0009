/*
 * Ties a GradeType key to the id of its name, held in the Grade table.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/GradeType.h"
#include "Data/Utils/DbModel.h"

// Display name of a grade.
class DbGrade : public DbModel<DbGrade, GradeType> {
public:
    DB_TABLE(DbGrade, "Grade", "DbDefinitions");

    int32_t NameId = 0;

    static constexpr auto Columns() { return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(NameId)); }
};
