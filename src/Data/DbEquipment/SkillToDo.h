#pragma once

#include <string_view>

#include "Data/Enums/SkillType.h"

// One action of a skill, read from a script such as "DotAttack:1.2:5:0.5". Absent values are 0.
struct SkillToDo {
    SkillType Type{};
    float Value1 = 0;
    float Value2 = 0;
    float Value3 = 0;

    SkillToDo() = default;
    // Throws DbTextFormatError naming the script and the field that does not read.
    explicit SkillToDo(std::string_view text);
};
