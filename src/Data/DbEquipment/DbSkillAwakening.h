#pragma once

#include <cstdint>
#include <map>

#include "Data/Enums/SkillUpgradeType.h"
#include "Data/Enums/StatType.h"
#include "Data/Utils/DbModel.h"

// Skill awakening, levels 0..5. Levels 3..5 may grant a skill upgrade (UpgradeN with ValueN); the option of
// such a level is then StatType::SkillSpecific.
class DbSkillAwakening : public DbModel<DbSkillAwakening, int32_t> {
public:
    DB_TABLE(DbSkillAwakening, "SkillAwakening", "DbEquipments");
    static constexpr int32_t MaxAwakening = 5;

    StatType Option1{};
    int32_t Value1 = 0;
    StatType Option2{};
    int32_t Value2 = 0;
    StatType Option3{};
    SkillUpgradeType Upgrade3{};
    int32_t Value3 = 0;
    StatType Option4{};
    SkillUpgradeType Upgrade4{};
    int32_t Value4 = 0;
    StatType Option5{};
    SkillUpgradeType Upgrade5{};
    int32_t Value5 = 0;
    int32_t Level0 = 0;
    int32_t Level1 = 0;
    int32_t Level2 = 0;
    int32_t Level3 = 0;
    int32_t Level4 = 0;
    int32_t Level5 = 0;

    // Level 0 has no option: StatType::None and 0.
    StatType GetOption(int32_t level) const;
    int32_t GetValue(int32_t level) const;
    int32_t GetLevel(int32_t level) const;
    // Levels 0..2 carry no upgrade: the value 0 of SkillUpgradeType and 0.
    SkillUpgradeType GetUpgrade(int32_t awakening) const;
    int32_t GetUpgradeValue(int32_t awakening) const;
    // The upgrades unlocked up to `awakening` (5 or more: all three), whatever Option3..5 say.
    // Throws DbLoadError if the row repeats an upgrade type.
    std::map<SkillUpgradeType, int32_t> GetUpgrades(int32_t awakening) const;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Option1), DB_COLUMN(Value1), DB_COLUMN(Option2),
                               DB_COLUMN(Value2), DB_COLUMN(Option3), DB_COLUMN(Upgrade3), DB_COLUMN(Value3),
                               DB_COLUMN(Option4), DB_COLUMN(Upgrade4), DB_COLUMN(Value4), DB_COLUMN(Option5),
                               DB_COLUMN(Upgrade5), DB_COLUMN(Value5), DB_COLUMN(Level0), DB_COLUMN(Level1),
                               DB_COLUMN(Level2), DB_COLUMN(Level3), DB_COLUMN(Level4), DB_COLUMN(Level5));
    }
};
