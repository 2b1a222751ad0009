/*
 * Packs a rarity grade and a step inside it into one number, and takes that number apart again.
 * ToFullGrade checks both parts and combines them; GradeOf and StepOf reverse it by division and
 * remainder. All three rely on five consecutive values per grade, in the order of GradeType.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"
#include "Data/Enums/GradeType.h"

// Grade with a step 1..5: value = grade x 5 + step - 1; ordering by value is ordering by rarity.
enum class FullGradeType : int32_t {
    // The numbers must stay without gaps: the conversions below compute them and do not look them
    // up in the table.
    Normal1 = 0,
    Normal2 = 1,
    Normal3 = 2,
    Normal4 = 3,
    Normal5 = 4,
    Magic1 = 5,
    Magic2 = 6,
    Magic3 = 7,
    Magic4 = 8,
    Magic5 = 9,
    Rare1 = 10,
    Rare2 = 11,
    Rare3 = 12,
    Rare4 = 13,
    Rare5 = 14,
    Unique1 = 15,
    Unique2 = 16,
    Unique3 = 17,
    Unique4 = 18,
    Unique5 = 19,
    Heroic1 = 20,
    Heroic2 = 21,
    Heroic3 = 22,
    Heroic4 = 23,
    Heroic5 = 24,
    Legendary1 = 25,
    Legendary2 = 26,
    Legendary3 = 27,
    Legendary4 = 28,
    Legendary5 = 29,
    Mythic1 = 30,
    Mythic2 = 31,
    Mythic3 = 32,
    Mythic4 = 33,
    Mythic5 = 34,
};

IDLE_RPG_ENUM_INFO(FullGradeType, "FullGradeType", {E::Normal1, "Normal1"}, {E::Normal2, "Normal2"},
                   {E::Normal3, "Normal3"}, {E::Normal4, "Normal4"}, {E::Normal5, "Normal5"}, {E::Magic1, "Magic1"},
                   {E::Magic2, "Magic2"}, {E::Magic3, "Magic3"}, {E::Magic4, "Magic4"}, {E::Magic5, "Magic5"},
                   {E::Rare1, "Rare1"}, {E::Rare2, "Rare2"}, {E::Rare3, "Rare3"}, {E::Rare4, "Rare4"},
                   {E::Rare5, "Rare5"}, {E::Unique1, "Unique1"}, {E::Unique2, "Unique2"}, {E::Unique3, "Unique3"},
                   {E::Unique4, "Unique4"}, {E::Unique5, "Unique5"}, {E::Heroic1, "Heroic1"}, {E::Heroic2, "Heroic2"},
                   {E::Heroic3, "Heroic3"}, {E::Heroic4, "Heroic4"}, {E::Heroic5, "Heroic5"},
                   {E::Legendary1, "Legendary1"}, {E::Legendary2, "Legendary2"}, {E::Legendary3, "Legendary3"},
                   {E::Legendary4, "Legendary4"}, {E::Legendary5, "Legendary5"}, {E::Mythic1, "Mythic1"},
                   {E::Mythic2, "Mythic2"}, {E::Mythic3, "Mythic3"}, {E::Mythic4, "Mythic4"}, {E::Mythic5, "Mythic5"});

// Steps inside one grade run 1..5.
inline constexpr int32_t FullGradeStepCount = 5;

// Thrown by ToFullGrade for a bad grade or step; in a constant expression the throw stops
// compilation instead.
class FullGradeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Heroic step 5 is Heroic5 (24). A step outside 1..5 or a grade that is not a member is an error.
constexpr FullGradeType ToFullGrade(GradeType grade, int32_t step) {
    if (!EnumIsMember(grade))
        throw FullGradeError("ToFullGrade: grade " + std::to_string(static_cast<int32_t>(grade)) +
                             " is not a GradeType");
    // Without this check a step would slip into a neighbouring grade: Normal with step 6 gives 0 x
    // 5 + 6 - 1 = 5, which is Magic1.
    if (step < 1 || step > FullGradeStepCount)
        throw FullGradeError("ToFullGrade: step " + std::to_string(step) + " is outside 1.." +
                             std::to_string(FullGradeStepCount));
    // Steps count from 1 but values from 0, hence the - 1: Magic step 3 is 1 x 5 + 3 - 1 = 7,
    // Magic3.
    return static_cast<FullGradeType>(static_cast<int32_t>(grade) * FullGradeStepCount + step - 1);
}

// Integer division drops the step: Rare4 is 13, and 13 / 5 = 2, Rare. The argument is not checked,
// so it must be a member; 35 would give 7, which is no GradeType.
constexpr GradeType GradeOf(FullGradeType fullGrade) {
    return static_cast<GradeType>(static_cast<int32_t>(fullGrade) / FullGradeStepCount);
}

// 1..5.
constexpr int32_t StepOf(FullGradeType fullGrade) { return static_cast<int32_t>(fullGrade) % FullGradeStepCount + 1; }

// Seven grades of five steps make 35. Adding a grade without its five full grades stops the build,
// but only the counts are compared, not the values.
static_assert(EnumCount<FullGradeType>() == EnumCount<GradeType>() * FullGradeStepCount);
