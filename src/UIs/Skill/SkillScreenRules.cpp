#include "UIs/Skill/SkillScreenRules.h"

#include "Controller/SkillController.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbSkillAwakening.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserSkill.h"
#include "UIs/Utils/StringMaker.h"
#include "Utils/NumberFormat.h"

#include <algorithm>

namespace SkillScreenRules {

namespace {
const std::string& Lang(int32_t id) { return DbLanguage::Get(id).Value; }
} // namespace

// Holding exactly the price is enough. The rule is asked first, so no price is looked up for a
// skill that cannot grow.
bool ConditionGrowth(const DbUserSkill& skill, int64_t growthStones) {
    const SkillController& rules = SkillController::I();
    return rules.CanGrowth(skill) && growthStones >= rules.GetGrowthStoneCount(skill);
}

bool ConditionAwakening(const DbUserSkill& skill, int64_t awakeningStones) {
    const SkillController& rules = SkillController::I();
    return rules.CanAwakening(skill) && awakeningStones >= rules.GetAwakeningStoneCount(skill);
}

std::string LevelText(int32_t growth) { return "Lv." + NumberFormat::Count(growth); }

std::string CountText(int32_t count) { return NumberFormat::Count(count) + "/" + NumberFormat::Count(CountBarCopies); }

// Two copies fill 0.4 of the bar. Seven would give 1.4 and are held at 1, while CountText still
// reads 7/5.
float CountFill(int32_t count) {
    return std::clamp(static_cast<float>(count) / static_cast<float>(CountBarCopies), 0.0f, 1.0f);
}

std::string AwakeningLevelText(int32_t awakening) { return NumberFormat::Count(awakening) + Lang(StarId); }

// Growth is widened before the multiplication, so the product is formed in 64 bits. Base 100 with
// 20 per level at growth 3 gives 160.
int64_t OwnValue(int32_t base, int32_t perGrowth, int32_t growth) {
    return static_cast<int64_t>(base) + static_cast<int64_t>(growth) * perGrowth;
}

// A skill-specific option is described by the row's upgrade and upgrade value; the others by a
// stat and its value.
std::string AwakeningOption(const DbSkillAwakening& row, int32_t level) {
    if (row.GetOption(level) == StatType::SkillSpecific)
        return StringMaker::GetSkillUpgradeAwakeningString(row.GetUpgrade(level), row.GetUpgradeValue(level));
    return StringMaker::GetAwakeningString(row.GetOption(level), row.GetValue(level));
}

std::string AwakeningLine(const DbSkillAwakening& row, int32_t level) {
    return NumberFormat::Count(level) + Lang(StarId) + "    " + AwakeningOption(row, level) + " (" +
           StringMaker::Fill(Lang(GrowthCapId), NumberFormat::Count(row.GetLevel(level))) + ")";
}

std::string NextLevelPreview(const DbUserSkill& skill) {
    const DbSkill& row = skill.Meta();
    const int32_t growth = skill.Growth.Value();
    const bool have = skill.Have.Value();
    // A skill not owned yet: its first copy brings it to level 1.
    const int32_t from = have ? growth : 0;
    std::string head;
    if (!have)
        head = Lang(FirstCopyId);
    else if (!SkillController::I().CanGrowth(skill))
        return Lang(growth >= row.AwakeningMeta().GetLevel(SkillController::MaxAwakening) ? MaxLevelId : AtCapId);
    else
        head = StringMaker::Fill(Lang(NextLevelId), NumberFormat::Count(from + 1));
    std::string text =
        head + "\n" +
        StringMaker::GetIncreaseString(StatType::Attack, OwnValue(row.OwnAttack, row.OwnGrowthAttack, from),
                                       OwnValue(row.OwnAttack, row.OwnGrowthAttack, from + 1)) +
        "\n" +
        StringMaker::GetIncreaseString(StatType::Hp, OwnValue(row.OwnHp, row.OwnGrowthHp, from),
                                       OwnValue(row.OwnHp, row.OwnGrowthHp, from + 1));
    if (have)
        text += "\n" + StringMaker::Fill(Lang(GrowthCostId),
                                         NumberFormat::Format(SkillController::I().GetGrowthStoneCount(skill), "N0"));
    return text;
}

std::string NextAwakeningPreview(const DbUserSkill& skill) {
    const int32_t next = skill.Awakening.Value() + 1;
    if (next > SkillController::MaxAwakening) return Lang(FullyAwakenedId);
    const SkillController& rules = SkillController::I();
    const std::string copies =
        NumberFormat::Count(skill.Count.Value()) + "/" + NumberFormat::Count(rules.GetAwakeningEquipCount(skill));
    return StringMaker::Fill(Lang(NextAwakeningId), AwakeningLevelText(next)) + "\n" +
           AwakeningLine(skill.Meta().AwakeningMeta(), next) + "\n" + StringMaker::Fill(Lang(CopiesCostId), copies) +
           "   " +
           StringMaker::Fill(Lang(AwakeningCostId), NumberFormat::Format(rules.GetAwakeningStoneCount(skill), "N0"));
}

} // namespace SkillScreenRules
