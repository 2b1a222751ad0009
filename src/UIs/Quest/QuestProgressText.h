#pragma once

#include "Data/Enums/QuestType.h"

#include <cstdint>
#include <string>

// A quest line's progress as the player reads it, in the texts' language: "1,200/5,000". Play-time
// quests count seconds but read in minutes ("3/10 min"), or in hours when the goal is whole hours
// ("1.5/5 h"); the count is rounded down, so a goal never reads as met before it is. A repeat
// quest past its goal shows its real count.
class QuestProgressText {
public:
    static constexpr int32_t MinutesTextId = 26400;
    static constexpr int32_t HoursTextId = 26401;

    static std::string Of(QuestType todo, int64_t count, int64_t goal);
};
