#pragma once

#include "Utils/NumberFormat.h"

#include <cstdint>
#include <string>

// How the character screens write a stat and its level.
class StatDisplay {
public:
    // value x multiply in the level object's form ("N0", "P2", "P0"); computed in double so large
    // amounts keep every digit.
    static std::string Value(int64_t value, float multiply, const std::string& form);
    // "Lv." followed by the level.
    static std::string Level(int32_t level) { return "Lv." + NumberFormat::Count(level); }
};
