#pragma once

#include <cstdint>
#include <string>

class DbUserSkill;
class DbSkillAwakening;

// What the skill screens decide and write on their own: when the grow and awaken buttons act,
// the card's and the detail's texts, and the preview a held card shows.
namespace SkillScreenRules {

inline constexpr int32_t StarId = 205;
inline constexpr int32_t GrowthCapId = 201;
inline constexpr int32_t MaxLevelId = 111;
inline constexpr int32_t NextLevelId = 23001;
inline constexpr int32_t NextAwakeningId = 23002;
inline constexpr int32_t AtCapId = 23003;
inline constexpr int32_t FullyAwakenedId = 23004;
inline constexpr int32_t GrowthCostId = 23005;
inline constexpr int32_t AwakeningCostId = 23006;
inline constexpr int32_t FirstCopyId = 23007;
inline constexpr int32_t CopiesCostId = 23008;
// Copies a card's count bar is measured against.
inline constexpr int32_t CountBarCopies = 5;

// Growth possible and the stones for it held.
bool ConditionGrowth(const DbUserSkill& skill, int64_t growthStones);
// Awakening possible (copies included) and the stones for it held.
bool ConditionAwakening(const DbUserSkill& skill, int64_t awakeningStones);

std::string LevelText(int32_t growth);             // "Lv.3"
std::string CountText(int32_t count);              // "2/5"
float CountFill(int32_t count);                    // 0..1 of the count bar
std::string AwakeningLevelText(int32_t awakening); // "2★"
// An owned stat at a growth level: base + growth x per level.
int64_t OwnValue(int32_t base, int32_t perGrowth, int32_t growth);
// What awakening level L (1..5) gives, as the detail lists it: "L★    option (Growth cap N)".
std::string AwakeningLine(const DbSkillAwakening& row, int32_t level);
// The option text of awakening level L alone.
std::string AwakeningOption(const DbSkillAwakening& row, int32_t level);

// The held card's preview: what the next growth level and the next awakening give and cost.
std::string NextLevelPreview(const DbUserSkill& skill);
std::string NextAwakeningPreview(const DbUserSkill& skill);

} // namespace SkillScreenRules
