#pragma once

#include <string>
#include <string_view>

#include "Data/Enums/TargetType.h"

// How a skill picks its targets, read from a script such as "Range:True:3.5", "Number:3" or "Self".
// Range: Value2 is the radius, Value picks the variant. Number: Value1 monsters. Straight: Value1 x Value2.
struct SkillTarget {
    TargetType Type{};
    float Value1 = 0;
    float Value2 = 0;
    bool Value = false;

    SkillTarget() = default;
    // Throws DbTextFormatError naming the script and the field that does not read.
    explicit SkillTarget(std::string_view text);
};
