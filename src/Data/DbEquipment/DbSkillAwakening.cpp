/*
 * Answers what a skill gains at an awakening level, as a stat option, a growth cap or a skill
 * upgrade. The single-level getters reject levels outside 0..5 and index arrays padded for levels
 * without an entry. GetUpgrades instead accumulates over levels and accepts any number.
 */
#include "Data/DbEquipment/DbSkillAwakening.h"

#include <string>

namespace {

void CheckLevel(const char* operation, int32_t level) {
    if (level < 0 || level > DbSkillAwakening::MaxAwakening)
        throw DbArgumentOutOfRangeError(std::string("DbSkillAwakening.") + operation, "level",
                                        std::to_string(level) + " is outside 0.." +
                                            std::to_string(DbSkillAwakening::MaxAwakening));
}

} // namespace

StatType DbSkillAwakening::GetOption(int32_t level) const {
    CheckLevel("GetOption", level);
    // None fills slot 0, so level 2 reads Option2 without an offset.
    const StatType options[] = {StatType::None, Option1, Option2, Option3, Option4, Option5};
    return options[level];
}

int32_t DbSkillAwakening::GetValue(int32_t level) const {
    CheckLevel("GetValue", level);
    // Value3 to Value5 are also returned by GetUpgradeValue, so the caller has to look at the
    // level's option to know whether the number is a stat bonus or an upgrade value.
    const int32_t values[] = {0, Value1, Value2, Value3, Value4, Value5};
    return values[level];
}

int32_t DbSkillAwakening::GetLevel(int32_t level) const {
    CheckLevel("GetLevel", level);
    const int32_t levels[] = {Level0, Level1, Level2, Level3, Level4, Level5};
    return levels[level];
}

SkillUpgradeType DbSkillAwakening::GetUpgrade(int32_t awakening) const {
    CheckLevel("GetUpgrade", awakening);
    // Three empty entries stand for levels 0..2, which puts Upgrade3 at index 3.
    const SkillUpgradeType upgrades[] = {SkillUpgradeType{}, SkillUpgradeType{}, SkillUpgradeType{},
                                         Upgrade3,           Upgrade4,           Upgrade5};
    return upgrades[awakening];
}

int32_t DbSkillAwakening::GetUpgradeValue(int32_t awakening) const {
    CheckLevel("GetUpgradeValue", awakening);
    const int32_t values[] = {0, 0, 0, Value3, Value4, Value5};
    return values[awakening];
}

// Does not call CheckLevel: below 3, negative numbers included, the loop never runs and the map is
// empty.
std::map<SkillUpgradeType, int32_t> DbSkillAwakening::GetUpgrades(int32_t awakening) const {
    std::map<SkillUpgradeType, int32_t> upgrades;
    const std::pair<SkillUpgradeType, int32_t> unlocked[] = {
        {Upgrade3, Value3}, {Upgrade4, Value4}, {Upgrade5, Value5}};
    // Level 3 maps to index 0. An awakening of 4 takes Upgrade3 and Upgrade4; 9 stops after level
    // 5, which keeps the index within the three entries.
    for (int32_t level = 3; level <= awakening && level <= MaxAwakening; ++level) {
        const auto& [type, value] = unlocked[level - 3];
        // emplace leaves an existing key untouched and reports false, so a repeated type raises an
        // error instead of losing a value. The repeat shows only once the awakening reaches the
        // second of the two levels.
        if (!upgrades.emplace(type, value).second)
            throw DbLoadError("DbSkillAwakening: row " + std::to_string(Id) + " repeats the upgrade " +
                              EnumToText(type));
    }
    return upgrades;
}
