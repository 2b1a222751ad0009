#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Controller/LevelPreview.h"
#include "Data/Enums/PowerType.h"
#include "Data/Enums/StatType.h"
#include "Data/Utils/DbField.h"
#include "Data/Utils/DbRow.h"

class DbStat;

// One stat bought with gold, level by level: its saved level, the value and gold price at that
// level, and its share of the combat power.
class StatLevel {
public:
    // A row of the stat's level table, or false when the table has none for the level.
    using LevelRow = std::function<bool(int32_t level, int64_t& value, int64_t& cost)>;

    // `level` is the player's record field itself; `record` owns it and carries Power. With
    // PowerType::None the stat has no Power.
    StatLevel(const DbStat& meta, DbField<int32_t>& level, LevelRow row, float multiply, std::string form,
              PowerType powerType, DbUserModel<>& record);

    const DbStat& StatMeta() const;
    StatType GetStatType() const;
    // Gold price of one level at the current level.
    int64_t Cost() const { return _cost; }
    int64_t Value() const { return _value; }
    // A screen shows Value() x Multiply in Form ("N0" whole number, "P2"/"P0" percent).
    const float Multiply;
    const std::string Form;

    DbField<int32_t>& Level;
    DbField<int64_t>* Power() const { return _power.get(); }

    // Cost and value from the level table's row of the current level (none: unchanged), then Power.
    void SetValueByLevel();
    void LevelUp(int32_t levelUpCount);
    // Levels of `count` that can be bought now: 0 at the maximum; with checkGold, 0 when the gold
    // does not pay for all of them at the current level's price.
    int32_t CanLevelUp(int32_t count, bool checkGold) const;
    // The next level's value and the gold it costs now; AtMax at GoldMaxLevel or past the table.
    LevelPreview PreviewNextLevel() const;

private:
    DbRow<DbStat, StatType> _meta;
    LevelRow _row;
    int64_t _cost = 0;
    int64_t _value = 0;
    PowerType _powerType;
    std::unique_ptr<DbField<int64_t>> _power;
};
