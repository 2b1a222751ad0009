#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Data/DbEquipment/DbAccessory.h"
#include "Data/DbUser/DbUserItem.h"

// A accessory the player can own: copies held, awakening and growth levels, and its power.
// One record per DbAccessory row.
class DbUserAccessory : public DbUserItem<DbUserAccessory, DbAccessory> {
public:
    DbUserAccessory(int32_t id, int32_t count, int32_t awakening, int32_t growth, bool have)
        : DbUserItem(id, count, awakening, growth, have) {}

    static std::string_view ClassName() { return "DbUserAccessory"; }
    // Also keeps each record's Power up to date when its Awakening or Growth is assigned.
    static void Set(std::optional<List> list) {
        Init(std::move(list));
        KeepPowerUpToDate();
    }

private:
    friend class DbUserItem<DbUserAccessory, DbAccessory>;
    DbUserAccessory(int32_t id, Initial initial) : DbUserItem(id, initial) {}
};
