/*
 * Grows, awakens and summons skills. Growth and awakening checks are delegated to the shared item
 * rules, while a summon draws a grade by weight and then a skill within it. Summoned copies are
 * added to the records' Count, and the subscriptions made in the constructor turn the first change
 * of a skill not yet owned into ownership and one growth step.
 */
#include "Controller/SkillController.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Controller/QuestController.h"
#include "Controller/TotalStatController.h"
#include "Controller/Utils/ItemRules.h"
#include "Controller/Utils/WeightedDraw.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbSummon/DbSummonSkillProbability.h"
#include "Data/DbUser/DbUserSkill.h"
#include "engine/Core/Random.h"

// Subscribes the records that exist when the instance is created, so they need to be in place by
// then.
SkillController::SkillController() {
    DbUserSkill::ForEach([](DbUserSkill& skill) {
        skill.Count.ValueChanged.Subscribe(
            [](DbField<>&, const DbEventArgs& e) { SkillController::I().OnCountUpdated(e); });
    });
}

bool SkillController::CanGrowth(const DbUserSkill& skill) const { return ItemRules::CanGrowth(skill); }

int64_t SkillController::GetGrowthStoneCount(const DbUserSkill& skill) const {
    return ItemRules::GetGrowthStoneCount(skill);
}

bool SkillController::Growth(DbUserSkill& skill) {
    if (!CanGrowth(skill)) return false;
    GrowthStep(skill);
    return true;
}

// Makes no check of its own: Growth tests CanGrowth before calling it, while OnCountUpdated grants
// the step unconditionally. Growth is raised before the totals are recalculated so that they can
// take the new value into account.
void SkillController::GrowthStep(DbUserSkill& skill) {
    skill.Growth.SetValue(skill.Growth.Value() + 1);
    TotalStatController& totals = TotalStatController::I();
    totals.CalculateAttack();
    totals.CalculateHp();
    QuestController::I().DoQuests(QuestType::SkillGrowth, 1);
}

bool SkillController::CanAwakening(const DbUserSkill& skill) const {
    return ItemRules::CanAwakening<MaxAwakening>(skill);
}

int32_t SkillController::GetAwakeningEquipCount(const DbUserSkill& skill) const {
    return ItemRules::GetAwakeningEquipCount(skill);
}

int64_t SkillController::GetAwakeningStoneCount(const DbUserSkill& skill) const {
    return ItemRules::GetAwakeningStoneCount(skill);
}

bool SkillController::Awakening(DbUserSkill& skill) { return ItemRules::Awaken<MaxAwakening>(skill); }

std::vector<WeightedDraw::Row<GradeType>> SkillController::GradeRows() {
    std::vector<WeightedDraw::Row<GradeType>> grades;
    DbSummonSkillProbability::ForEach([&](const DbSummonSkillProbability& row) {
        // A grade without skills gets weight 0, because AddRandom would find no candidates for it.
        grades.push_back({row.Id, SkillsOfGrade(row.Id).empty() ? 0 : row.Probability});
    });
    // Sorting by grade gives the draw a fixed row order, whatever order the table is walked in.
    std::sort(grades.begin(), grades.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    return grades;
}

std::vector<const DbSkill*> SkillController::SkillsOfGrade(GradeType grade) {
    std::vector<const DbSkill*> skills;
    DbSkill::ForEach([&](const DbSkill& skill) {
        if (skill.Grade == grade) skills.push_back(&skill);
    });
    return skills;
}

std::vector<const DbSkill*> SkillController::AddRandom(int32_t count) {
    // Skills of each grade in table order; a grade with none is left out of the draw.
    std::map<GradeType, std::vector<const DbSkill*>> byGrade;
    DbSkill::ForEach([&byGrade](const DbSkill& skill) { byGrade[skill.Grade].push_back(&skill); });
    const std::vector<WeightedDraw::Row<GradeType>> grades = GradeRows();

    std::vector<const DbSkill*> drawn;
    std::vector<std::pair<const DbSkill*, int32_t>> tally;
    for (int32_t i = 0; i < count; ++i) {
        GradeType grade = WeightedDraw::Pick(grades, std::string(DbSummonSkillProbability::TableName));
        // at throws for a grade without skills; the zero weight from GradeRows is what keeps such
        // a grade from being drawn.
        const auto& candidates = byGrade.at(grade);
        const DbSkill* skill =
            candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
        drawn.push_back(skill);
        // Repeats are merged so that a record's Count is assigned once: drawing A, B, A gives A 2
        // and B 1, while drawn keeps all three in order.
        auto it = std::find_if(tally.begin(), tally.end(), [skill](const auto& t) { return t.first == skill; });
        if (it == tally.end())
            tally.emplace_back(skill, 1);
        else
            ++it->second;
    }
    // Every result must have its record before any copy is handed out.
    std::vector<std::pair<DbUserSkill*, int32_t>> paid;
    for (const auto& [skill, n] : tally) paid.emplace_back(&DbUserSkill::Get(skill->Id), n);
    // This assignment is what OnCountUpdated listens to, so a skill drawn for the first time also
    // becomes owned and grows by one.
    for (auto& [record, n] : paid) record->Count.SetValue(record->Count.Value() + n);
    QuestController::I().DoQuests(QuestType::SkillSummon, count);
    return drawn;
}

void SkillController::OnCountUpdated(const DbEventArgs& e) {
    DbUserSkill& skill = DbUserSkill::Get(e.Id);
    // Later count changes of an owned skill stop here, so the free growth step is given once.
    if (skill.Have.Value()) return;
    skill.Have.SetValue(true);
    GrowthStep(skill);
}
