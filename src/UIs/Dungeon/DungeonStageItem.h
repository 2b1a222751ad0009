#pragma once

#include <cstdint>

// One line of the dungeon stage list.
struct DungeonStageItem {
    int32_t level = 0; // the dungeon stage
};
