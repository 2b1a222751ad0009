/*
 * Selects the growth stone column for a full grade. The grade's numeric value indexes a constant
 * table of member pointers, and the chosen pointer is then applied to the current row, so no
 * switch over 35 cases is needed.
 */
#include "Data/DbEquipment/DbGrowthMaterial.h"

#include <array>
#include <string>

namespace {

// The order must equal the numeric order of FullGradeType, five steps per grade. Index 5 is Magic1
// and index 34 is Mythic5; swapping two entries would silently charge the wrong amount.
constexpr std::array<int64_t DbGrowthMaterial::*, 35> ByFullGrade = {
    &DbGrowthMaterial::Normal1,    &DbGrowthMaterial::Normal2,    &DbGrowthMaterial::Normal3,
    &DbGrowthMaterial::Normal4,    &DbGrowthMaterial::Normal5,    &DbGrowthMaterial::Magic1,
    &DbGrowthMaterial::Magic2,     &DbGrowthMaterial::Magic3,     &DbGrowthMaterial::Magic4,
    &DbGrowthMaterial::Magic5,     &DbGrowthMaterial::Rare1,      &DbGrowthMaterial::Rare2,
    &DbGrowthMaterial::Rare3,      &DbGrowthMaterial::Rare4,      &DbGrowthMaterial::Rare5,
    &DbGrowthMaterial::Unique1,    &DbGrowthMaterial::Unique2,    &DbGrowthMaterial::Unique3,
    &DbGrowthMaterial::Unique4,    &DbGrowthMaterial::Unique5,    &DbGrowthMaterial::Heroic1,
    &DbGrowthMaterial::Heroic2,    &DbGrowthMaterial::Heroic3,    &DbGrowthMaterial::Heroic4,
    &DbGrowthMaterial::Heroic5,    &DbGrowthMaterial::Legendary1, &DbGrowthMaterial::Legendary2,
    &DbGrowthMaterial::Legendary3, &DbGrowthMaterial::Legendary4, &DbGrowthMaterial::Legendary5,
    &DbGrowthMaterial::Mythic1,    &DbGrowthMaterial::Mythic2,    &DbGrowthMaterial::Mythic3,
    &DbGrowthMaterial::Mythic4,    &DbGrowthMaterial::Mythic5,
};
// Stops the build when a full grade is added or removed without changing the table. It compares
// counts only, so it does not notice a wrong order.
static_assert(ByFullGrade.size() == EnumCount<FullGradeType>());

} // namespace

int64_t DbGrowthMaterial::Get(FullGradeType grade) const {
    // Kept signed so that a negative enum value is caught by the first test below.
    auto index = static_cast<int32_t>(grade);
    if (index < 0 || index >= static_cast<int32_t>(ByFullGrade.size()))
        throw DbArgumentOutOfRangeError("DbGrowthMaterial.Get", "grade",
                                        std::to_string(index) + " is not a FullGradeType");
    return this->*ByFullGrade[static_cast<std::size_t>(index)];
}
