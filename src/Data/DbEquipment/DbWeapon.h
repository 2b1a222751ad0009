/*
 * Describes one row of the Weapon table and ties it to two awakening tables. The Awakening and
 * AwakeningMaterial columns hold keys, and each Meta accessor looks its key up again on every
 * call.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/DbEquipment/DbAwakeningMaterial.h"
#include "Data/DbEquipment/DbWeaponAwakening.h"
#include "Data/Enums/FullGradeType.h"
#include "Data/Enums/GradeType.h"
#include "Data/Utils/DbModel.h"

// A weapon. Bonuses grow linearly with the growth level g: base + growth x g.
class DbWeapon : public DbModel<DbWeapon, int32_t> {
public:
    DB_TABLE(DbWeapon, "Weapon", "DbEquipments");

    int32_t NameId = 0;
    GradeType Grade{};
    FullGradeType FullGrade{};
    int32_t EquipAttack = 0;
    // Added once per growth level: with EquipAttack 10 and EquipGrowthAttack 2, level 5 gives 10 +
    // 2 x 5 = 20.
    int32_t EquipGrowthAttack = 0;
    int32_t OwnAttack = 0;
    int32_t OwnGrowthAttack = 0;
    int32_t OwnHp = 0;
    int32_t OwnGrowthHp = 0;
    std::string Resource;
    // A key into DbWeaponAwakening, not an awakening level.
    int32_t Awakening = 0;
    int32_t AwakeningMaterial = 0;

    const DbWeaponAwakening& AwakeningMeta() const { return DbWeaponAwakening::Get(Awakening); }
    const DbAwakeningMaterial& AwakeningMaterialMeta() const { return DbAwakeningMaterial::Get(AwakeningMaterial); }

    // A new table column needs an entry here as well as a field above.
    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(NameId), DB_COLUMN(Grade), DB_COLUMN(FullGrade),
                               DB_COLUMN(EquipAttack), DB_COLUMN(EquipGrowthAttack), DB_COLUMN(OwnAttack),
                               DB_COLUMN(OwnGrowthAttack), DB_COLUMN(OwnHp), DB_COLUMN(OwnGrowthHp),
                               DB_COLUMN(Resource), DB_COLUMN(Awakening), DB_COLUMN(AwakeningMaterial));
    }
};
