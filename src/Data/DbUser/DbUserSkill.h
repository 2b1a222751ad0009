#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbUser/DbUserItem.h"

// A skill the player can own: copies held, awakening and growth levels, and its power.
// One record per DbSkill row.
class DbUserSkill : public DbUserItem<DbUserSkill, DbSkill> {
public:
    DbUserSkill(int32_t id, int32_t count, int32_t awakening, int32_t growth, bool have)
        : DbUserItem(id, count, awakening, growth, have) {}

    static std::string_view ClassName() { return "DbUserSkill"; }
    // Set is Init alone: a skill's Power stays what it was when the record was built.

private:
    friend class DbUserItem<DbUserSkill, DbSkill>;
    DbUserSkill(int32_t id, Initial initial) : DbUserItem(id, initial) {}
};
