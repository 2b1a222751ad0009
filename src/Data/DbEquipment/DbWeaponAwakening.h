/*
 * Gives weapons an awakening table of their own on the shared equipment base.
 */
#pragma once

#include "Data/DbEquipment/DbEquipmentAwakening.h"

class DbWeaponAwakening : public DbEquipmentAwakening<DbWeaponAwakening> {
public:
    DB_TABLE(DbWeaponAwakening, "WeaponAwakening", "DbEquipments");
};
