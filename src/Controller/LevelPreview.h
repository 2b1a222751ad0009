#pragma once

#include <cstdint>

// What buying one more level of a stat gives, for the screens to show before the player spends:
// the value now and after the level, and the price of that level (gold for a gold stat, one level
// point for a level-point stat). At the maximum there is no next level.
struct LevelPreview {
    int32_t Level = 0;
    int64_t Value = 0;
    bool AtMax = false;
    int64_t NextValue = 0;
    int64_t Cost = 0;
};
