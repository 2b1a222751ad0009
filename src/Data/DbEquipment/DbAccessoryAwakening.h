/*
 * Binds the shared equipment awakening layout to the AccessoryAwakening table.
 */
#pragma once

#include "Data/DbEquipment/DbEquipmentAwakening.h"

class DbAccessoryAwakening : public DbEquipmentAwakening<DbAccessoryAwakening> {
public:
    DB_TABLE(DbAccessoryAwakening, "AccessoryAwakening", "DbEquipments");
};
