#pragma once

#include <cstdint>

#include "Data/Enums/FullGradeType.h"
#include "Data/Utils/DbModel.h"

// Growth stones needed to raise an item to the row's growth level (the key), one member per full grade.
class DbGrowthMaterial : public DbModel<DbGrowthMaterial, int32_t> {
public:
    DB_TABLE(DbGrowthMaterial, "GrowthMaterial", "DbEquipments");

    int64_t Normal1 = 0;
    int64_t Normal2 = 0;
    int64_t Normal3 = 0;
    int64_t Normal4 = 0;
    int64_t Normal5 = 0;
    int64_t Magic1 = 0;
    int64_t Magic2 = 0;
    int64_t Magic3 = 0;
    int64_t Magic4 = 0;
    int64_t Magic5 = 0;
    int64_t Rare1 = 0;
    int64_t Rare2 = 0;
    int64_t Rare3 = 0;
    int64_t Rare4 = 0;
    int64_t Rare5 = 0;
    int64_t Unique1 = 0;
    int64_t Unique2 = 0;
    int64_t Unique3 = 0;
    int64_t Unique4 = 0;
    int64_t Unique5 = 0;
    int64_t Heroic1 = 0;
    int64_t Heroic2 = 0;
    int64_t Heroic3 = 0;
    int64_t Heroic4 = 0;
    int64_t Heroic5 = 0;
    int64_t Legendary1 = 0;
    int64_t Legendary2 = 0;
    int64_t Legendary3 = 0;
    int64_t Legendary4 = 0;
    int64_t Legendary5 = 0;
    int64_t Mythic1 = 0;
    int64_t Mythic2 = 0;
    int64_t Mythic3 = 0;
    int64_t Mythic4 = 0;
    int64_t Mythic5 = 0;

    // The member named like `grade`. Throws DbArgumentOutOfRangeError naming "grade" outside the 35 full grades.
    int64_t Get(FullGradeType grade) const;
    // The row lookup keeps its usual name next to the member lookup above.
    using DbModel::Get;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Normal1), DB_COLUMN(Normal2), DB_COLUMN(Normal3),
                               DB_COLUMN(Normal4), DB_COLUMN(Normal5), DB_COLUMN(Magic1), DB_COLUMN(Magic2),
                               DB_COLUMN(Magic3), DB_COLUMN(Magic4), DB_COLUMN(Magic5), DB_COLUMN(Rare1),
                               DB_COLUMN(Rare2), DB_COLUMN(Rare3), DB_COLUMN(Rare4), DB_COLUMN(Rare5),
                               DB_COLUMN(Unique1), DB_COLUMN(Unique2), DB_COLUMN(Unique3), DB_COLUMN(Unique4),
                               DB_COLUMN(Unique5), DB_COLUMN(Heroic1), DB_COLUMN(Heroic2), DB_COLUMN(Heroic3),
                               DB_COLUMN(Heroic4), DB_COLUMN(Heroic5), DB_COLUMN(Legendary1), DB_COLUMN(Legendary2),
                               DB_COLUMN(Legendary3), DB_COLUMN(Legendary4), DB_COLUMN(Legendary5), DB_COLUMN(Mythic1),
                               DB_COLUMN(Mythic2), DB_COLUMN(Mythic3), DB_COLUMN(Mythic4), DB_COLUMN(Mythic5));
    }
};
