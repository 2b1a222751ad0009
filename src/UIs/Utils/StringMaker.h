#pragma once

#include "Data/Enums/SkillUpgradeType.h"
#include "Data/Enums/StatType.h"

#include <cstdint>
#include <string>
#include <string_view>

// The game's shared texts built from the language table: stat and skill-upgrade descriptions
// with their values. Numbers are written with NumberFormat.
class StringMaker {
public:
    // The upgrade's description with "{0}" replaced by value in plain decimal.
    static std::string GetSkillUpgradeAwakeningString(SkillUpgradeType type, int64_t value);
    // The stat's description with "{0}" replaced by value: critical probability (kept in
    // hundredths of a percent) as a percent with two decimals ("N2" of value x 0.01), every other
    // stat in plain decimal.
    static std::string GetAwakeningString(StatType type, int64_t value);
    // The stat's description filled with the current value, then " > " and the next value in
    // green: "Attack +1200 > <color=#C4FF5D>1300</color>". Critical probability shows its next
    // value as a percentage ("P2" of value2 x 0.0001).
    static std::string GetIncreaseString(StatType type, int64_t value1, int64_t value2);

    // Every "{0}" of format replaced by value.
    static std::string Fill(std::string_view format, std::string_view value);
    // Every "{0}" replaced by value0 and every "{1}" by value1; the languages may order them either way.
    static std::string Fill(std::string_view format, std::string_view value0, std::string_view value1);
};
