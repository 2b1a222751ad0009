/*
 * Turns the controllers' draw rows into lines for the odds panel. Grades and Steps pick the
 * controller by summon type, WeightedDraw::Chances converts its rows to hundredths of a percent,
 * and each chance is paired with its row by index.
 */
#include "UIs/Summon/SummonOdds.h"

#include "Controller/AccessoryController.h"
#include "Controller/SkillController.h"
#include "Controller/Utils/WeightedDraw.h"
#include "Controller/WeaponController.h"
#include "Utils/NumberFormat.h"

namespace {

template <typename Controller>
std::vector<SummonOdds::GradeLine> EquipmentGrades() {
    const auto rows = Controller::GradeRows();
    const std::vector<int32_t> chances = WeightedDraw::Chances(rows);
    std::vector<SummonOdds::GradeLine> lines;
    // Equipment rows carry an id that GradeOf maps to a grade, while the skill rows in Grades use
    // their Id as the grade directly.
    for (size_t i = 0; i < rows.size(); ++i) lines.push_back({GradeOf(rows[i].Id), chances[i]});
    return lines;
}

template <typename Controller>
std::vector<SummonOdds::StepLine> EquipmentSteps() {
    const auto rows = Controller::StepRows();
    const std::vector<int32_t> chances = WeightedDraw::Chances(rows);
    std::vector<SummonOdds::StepLine> lines;
    // Step ids count from 0 and the displayed step from 1, so the row with Id 0 becomes step 1.
    for (size_t i = 0; i < rows.size(); ++i) lines.push_back({rows[i].Id + 1, chances[i]});
    return lines;
}

} // namespace

std::vector<SummonOdds::GradeLine> SummonOdds::Grades(SummonType type) {
    switch (type) {
    case SummonType::Weapon: return EquipmentGrades<WeaponController>();
    case SummonType::Accessory: return EquipmentGrades<AccessoryController>();
    default: {
        const auto rows = SkillController::GradeRows();
        const std::vector<int32_t> chances = WeightedDraw::Chances(rows);
        std::vector<GradeLine> lines;
        for (size_t i = 0; i < rows.size(); ++i) lines.push_back({rows[i].Id, chances[i]});
        return lines;
    }
    }
}

std::vector<SummonOdds::StepLine> SummonOdds::Steps(SummonType type) {
    switch (type) {
    case SummonType::Weapon: return EquipmentSteps<WeaponController>();
    case SummonType::Accessory: return EquipmentSteps<AccessoryController>();
    default: return {};
    }
}

std::string SummonOdds::PercentText(int32_t hundredths) {
    // The cast keeps the division from truncating to 0. With 10000 as certain, 1234 becomes
    // 0.1234, which P2 shows as 12.34%.
    return NumberFormat::Format(static_cast<double>(hundredths) / WeightedDraw::Scale, "P2");
}
