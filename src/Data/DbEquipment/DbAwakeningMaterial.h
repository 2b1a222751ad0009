/*
 * Holds the awakening costs of an item as one row with two parallel runs of seven columns. Callers
 * pass the level to be reached to the two getters instead of choosing a column, and must ask both
 * for the same level to get the full cost of one step.
 */
#pragma once

#include <cstdint>

#include "Data/Utils/DbModel.h"

// What reaching awakening level N (1..7) consumes: EquipmentCountN copies and StoneCountN awakening stones.
class DbAwakeningMaterial : public DbModel<DbAwakeningMaterial, int32_t> {
public:
    DB_TABLE(DbAwakeningMaterial, "AwakeningMaterial", "DbEquipments");
    // Upper bound of the getters' range check. It has to match the number of EquipmentCount and
    // StoneCount members, since the getters list those by hand.
    static constexpr int32_t MaxAwakening = 7;

    int32_t EquipmentCount1 = 0;
    int32_t EquipmentCount2 = 0;
    int32_t EquipmentCount3 = 0;
    int32_t EquipmentCount4 = 0;
    int32_t EquipmentCount5 = 0;
    int32_t EquipmentCount6 = 0;
    int32_t EquipmentCount7 = 0;
    int32_t StoneCount1 = 0;
    int32_t StoneCount2 = 0;
    int32_t StoneCount3 = 0;
    int32_t StoneCount4 = 0;
    int32_t StoneCount5 = 0;
    int32_t StoneCount6 = 0;
    int32_t StoneCount7 = 0;

    // `awakening` is the level to be reached, 1..7.
    int32_t GetEquipment(int32_t awakening) const;
    // Throws DbArgumentOutOfRangeError outside that range, level 0 included.
    int32_t GetStone(int32_t awakening) const;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(EquipmentCount1), DB_COLUMN(EquipmentCount2),
                               DB_COLUMN(EquipmentCount3), DB_COLUMN(EquipmentCount4), DB_COLUMN(EquipmentCount5),
                               DB_COLUMN(EquipmentCount6), DB_COLUMN(EquipmentCount7), DB_COLUMN(StoneCount1),
                               DB_COLUMN(StoneCount2), DB_COLUMN(StoneCount3), DB_COLUMN(StoneCount4),
                               DB_COLUMN(StoneCount5), DB_COLUMN(StoneCount6), DB_COLUMN(StoneCount7));
    }
};
