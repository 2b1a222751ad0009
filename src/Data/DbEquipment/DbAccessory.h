/*
 * Describes one accessory and links it to two other tables. The row itself holds the stat bonuses.
 * Its awakening options, growth caps and awakening costs are reached through keys that the two
 * Meta methods resolve.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/DbEquipment/DbAccessoryAwakening.h"
#include "Data/DbEquipment/DbAwakeningMaterial.h"
#include "Data/Enums/FullGradeType.h"
#include "Data/Enums/GradeType.h"
#include "Data/Utils/DbModel.h"

// An accessory: as a weapon, but equipping it adds HP instead of attack.
class DbAccessory : public DbModel<DbAccessory, int32_t> {
public:
    DB_TABLE(DbAccessory, "Accessory", "DbEquipments");

    int32_t NameId = 0;
    GradeType Grade{};
    FullGradeType FullGrade{};
    // The Equip values cover HP only, while the Own values below cover both attack and HP.
    int32_t EquipHp = 0;
    int32_t EquipGrowthHp = 0;
    int32_t OwnAttack = 0;
    int32_t OwnGrowthAttack = 0;
    int32_t OwnHp = 0;
    int32_t OwnGrowthHp = 0;
    std::string Resource;
    int32_t Awakening = 0;
    int32_t AwakeningMaterial = 0;

    // Looked up by key on each call, so the awakening table has to be loaded before this is used.
    const DbAccessoryAwakening& AwakeningMeta() const { return DbAccessoryAwakening::Get(Awakening); }
    const DbAwakeningMaterial& AwakeningMaterialMeta() const { return DbAwakeningMaterial::Get(AwakeningMaterial); }

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(NameId), DB_COLUMN(Grade), DB_COLUMN(FullGrade),
                               DB_COLUMN(EquipHp), DB_COLUMN(EquipGrowthHp), DB_COLUMN(OwnAttack),
                               DB_COLUMN(OwnGrowthAttack), DB_COLUMN(OwnHp), DB_COLUMN(OwnGrowthHp),
                               DB_COLUMN(Resource), DB_COLUMN(Awakening), DB_COLUMN(AwakeningMaterial));
    }
};
