#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Controller/LevelPreview.h"
#include "Data/Enums/PowerType.h"
#include "Data/Enums/StatType.h"
#include "Data/Utils/DbField.h"
#include "Data/Utils/DbRow.h"

class DbLevelPoint;

// One stat bought with level points (one point a level): its saved level, its value and its share
// of the combat power.
class LevelPointLevel {
public:
    // `level` is the player's record field itself; `record` owns it and carries Power.
    LevelPointLevel(const DbLevelPoint& meta, DbField<int32_t>& level, float multiply, std::string form,
                    PowerType powerType, DbUserModel<>& record);

    const DbLevelPoint& LevelPointMeta() const;
    StatType GetStatType() const;
    // Level x the row's Value (32-bit product).
    int64_t Value() const { return _value; }
    // Display factor and format of Value() (see StatLevel).
    const float Multiply;
    const std::string Form;
    PowerType GetPowerType() const { return _powerType; }

    DbField<int32_t>& Level;
    // Null for the stats without a share of the power (the exp and gold bonus rates).
    DbField<int64_t>* Power() const { return _power.get(); }

    void SetValueByLevel();
    void LevelUp(int32_t add);
    // Levels of `count` that can be bought now: 0 at the maximum; with checkPoint, 0 when the
    // player's level points do not cover them all.
    int32_t CanLevelUp(int32_t count, bool checkPoint) const;
    // The next level's value and its price of one level point; AtMax at MaxLevel.
    LevelPreview PreviewNextLevel() const;
    // Back to level 0; returns the old level, the points to refund.
    int32_t Reset();
    bool CanReset() const { return Level.Value() != 0; }

private:
    DbRow<DbLevelPoint, StatType> _meta;
    int64_t _value = 0;
    PowerType _powerType;
    std::unique_ptr<DbField<int64_t>> _power;
};
