#pragma once

#include "Data/Enums/GradeType.h"
#include "Data/Enums/SummonType.h"

#include <cstdint>
#include <string>
#include <vector>

// The chances a summon draws with, taken from the very rows the controllers draw from, so the
// odds panel cannot tell the player anything the draws do not do.
class SummonOdds {
public:
    struct GradeLine {
        GradeType Grade;
        int32_t Hundredths; // of a percent: 10000 is certain
    };
    struct StepLine {
        int32_t Step; // 1 to 5 inside the drawn grade
        int32_t Hundredths;
    };

    static std::vector<GradeLine> Grades(SummonType type);
    // The sub-grade drawn after the grade: weapons and accessories only (empty for skills).
    static std::vector<StepLine> Steps(SummonType type);
    // "12.34%": hundredths of a percent with two decimals.
    static std::string PercentText(int32_t hundredths);
};
