#include <gtest/gtest.h>

#include "Data/DbEquipment/DbAwakeningMaterial.h"
#include "Data/DbEquipment/DbGrowthMaterial.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbSkillAwakening.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbEquipment/DbWeaponAwakening.h"
#include "Data/DbString/DbLanguage.h"

namespace {

// Each number repeats its level, such as Value4 = 44 and Level3 = 130, so reading a neighbouring
// column is easy to spot. Columns not set here keep their defaults, which the test also relies on.
DbWeaponAwakening WeaponAwakeningRow() {
    DbWeaponAwakening row;
    row.Id = 1;
    row.Option1 = StatType::Attack;
    row.Value1 = 11;
    row.Option4 = StatType::BossAttackRate;
    row.Value4 = 44;
    row.Option7 = StatType::Hp;
    row.Value7 = 77;
    row.Level0 = 100;
    row.Level3 = 130;
    row.Level7 = 170;
    return row;
}

TEST(AwakeningTablesTest, EquipmentOptionsValuesAndLevels) {
    const DbWeaponAwakening row = WeaponAwakeningRow();
    // Level 0 has no option whatever the row holds.
    EXPECT_EQ(row.GetOption(0), StatType::None);
    // Level 0 must answer None explicitly, since an option column left unset reads as Attack.
    EXPECT_EQ(EnumToInt(row.GetOption(0)), 100);
    EXPECT_EQ(row.GetValue(0), 0);
    // Unlike options and values, the level cap has a real column for level 0.
    EXPECT_EQ(row.GetLevel(0), 100);
    struct Case {
        int32_t Level;
        StatType Option;
        int32_t Value;
        int32_t Cap;
    };
    // Level 3 sets only its cap, so its option reads as the default Attack with value 0. Levels 1
    // and 4 leave the cap unset and read 0.
    for (const Case& c : {Case{1, StatType::Attack, 11, 0}, Case{3, StatType::Attack, 0, 130},
                          Case{4, StatType::BossAttackRate, 44, 0}, Case{7, StatType::Hp, 77, 170}}) {
        EXPECT_EQ(row.GetOption(c.Level), c.Option) << c.Level;
        EXPECT_EQ(row.GetValue(c.Level), c.Value) << c.Level;
        EXPECT_EQ(row.GetLevel(c.Level), c.Cap) << c.Level;
    }
    for (int32_t bad : {-1, 8}) {
        EXPECT_THROW(row.GetOption(bad), DbArgumentOutOfRangeError) << bad;
        EXPECT_THROW(row.GetValue(bad), DbArgumentOutOfRangeError) << bad;
        EXPECT_THROW(row.GetLevel(bad), DbArgumentOutOfRangeError) << bad;
    }
}

// Upgrades start at level 3 and share the value columns with the options, so level 4 takes its
// upgrade amount from Value4.
DbSkillAwakening SkillAwakeningRow() {
    DbSkillAwakening row;
    row.Id = 4;
    row.Option1 = StatType::Attack;
    row.Value1 = 5;
    row.Option2 = StatType::Hp;
    row.Value2 = 6;
    row.Option3 = StatType::SkillSpecific;
    row.Upgrade3 = SkillUpgradeType::Poison;
    row.Value3 = 30;
    row.Option4 = StatType::SkillSpecific;
    row.Upgrade4 = SkillUpgradeType::AddTime;
    row.Value4 = 40;
    row.Option5 = StatType::Attack; // the upgrade counts even when the option says otherwise
    row.Upgrade5 = SkillUpgradeType::Chill;
    row.Value5 = 50;
    row.Level5 = 555;
    return row;
}

TEST(AwakeningTablesTest, SkillUpgradesUnlockFromLevelThree) {
    const DbSkillAwakening row = SkillAwakeningRow();
    EXPECT_EQ(row.GetOption(0), StatType::None);
    EXPECT_EQ(row.GetValue(0), 0);
    EXPECT_EQ(row.GetOption(2), StatType::Hp);
    EXPECT_EQ(row.GetLevel(5), 555);
    // Below level 3 the upgrade accessors return zero and do not throw. Level 2 gives 0 even
    // though Value2 holds 6, because that value belongs to its option.
    EXPECT_EQ(EnumToInt(row.GetUpgrade(1)), 0);
    EXPECT_EQ(row.GetUpgradeValue(2), 0);
    EXPECT_EQ(row.GetUpgrade(4), SkillUpgradeType::AddTime);
    EXPECT_EQ(row.GetUpgradeValue(5), 50);

    // GetUpgrades takes the level reached and collects each upgrade from level 3 up to it. It also
    // accepts levels outside the row: -3 gives an empty map and 9 gives all three upgrades,
    // whereas the single-level accessors throw.
    EXPECT_TRUE(row.GetUpgrades(2).empty());
    EXPECT_TRUE(row.GetUpgrades(-3).empty());
    auto four = row.GetUpgrades(4);
    EXPECT_EQ(four,
              (std::map<SkillUpgradeType, int32_t>{{SkillUpgradeType::Poison, 30}, {SkillUpgradeType::AddTime, 40}}));
    auto five = row.GetUpgrades(9);
    EXPECT_EQ(five.size(), 3u);
    EXPECT_EQ(five.at(SkillUpgradeType::Chill), 50);

    for (int32_t bad : {-1, 6}) {
        EXPECT_THROW(row.GetOption(bad), DbArgumentOutOfRangeError) << bad;
        EXPECT_THROW(row.GetUpgrade(bad), DbArgumentOutOfRangeError) << bad;
        EXPECT_THROW(row.GetUpgradeValue(bad), DbArgumentOutOfRangeError) << bad;
    }
}

TEST(AwakeningTablesTest, RepeatedUpgradeTypeCannotBecomeTheDictionary) {
    DbSkillAwakening row = SkillAwakeningRow();
    // Poison now stands at levels 3 and 5. Up to level 4 it occurs once and the map can be built;
    // at level 5 one key would need both 30 and 50, so the call throws and no amount is silently
    // dropped.
    row.Upgrade5 = SkillUpgradeType::Poison;
    EXPECT_EQ(row.GetUpgrades(4).size(), 2u);
    EXPECT_THROW(row.GetUpgrades(5), DbLoadError);
}

// Materials are the cost of reaching a level, so there is no level 0 here: it throws, while the
// awakening rows accept it.
TEST(AwakeningTablesTest, MaterialsForLevelsOneToSeven) {
    DbAwakeningMaterial row;
    row.EquipmentCount1 = 1;
    row.EquipmentCount7 = 7;
    row.StoneCount1 = 10;
    row.StoneCount7 = 70;
    EXPECT_EQ(row.GetEquipment(1), 1);
    EXPECT_EQ(row.GetEquipment(7), 7);
    EXPECT_EQ(row.GetStone(1), 10);
    EXPECT_EQ(row.GetStone(7), 70);
    for (int32_t bad : {0, 8, -1}) {
        EXPECT_THROW(row.GetEquipment(bad), DbArgumentOutOfRangeError) << bad;
        EXPECT_THROW(row.GetStone(bad), DbArgumentOutOfRangeError) << bad;
    }
}

TEST(GrowthMaterialTest, EachFullGradeReadsItsOwnMember) {
    DbGrowthMaterial row;
    int64_t n = 0;
    // Visits the columns in declared order and numbers those of type int64_t, leaving other types
    // alone. The reference must be stripped first, because decltype of a member access through a
    // pointer is a reference type and would not match int64_t.
    DbForEachColumn<DbGrowthMaterial>([&](const auto& column) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(row.*(column.Member))>, int64_t>)
            row.*(column.Member) = 5'000'000'000LL + n++; // beyond 32 bits
    });
    // One column per full grade. A missing or additional 64-bit column would shift the numbering
    // and make the comparisons below meaningless.
    ASSERT_EQ(n, 35);
    EXPECT_EQ(row.Get(FullGradeType::Legendary1), 5'000'000'025LL); // the 26th member
    EXPECT_EQ(row.Legendary1, 5'000'000'025LL);
    for (FullGradeType grade : EnumValues<FullGradeType>())
        EXPECT_EQ(row.Get(grade), 5'000'000'000LL + EnumToInt(grade)) << EnumName(grade);
    // These are the numbers just outside the valid range of 0 to 34.
    for (int32_t bad : {-1, 35}) {
        try {
            row.Get(static_cast<FullGradeType>(bad));
            ADD_FAILURE() << bad;
        } catch (const DbArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), "grade");
        }
    }
}

// The word before the first colon selects the type and decides where the fields go. Range reads a
// flag and then Value2, so "Range:True:3.5" leaves Value1 at 0, while Straight fills Value1 and
// Value2 in turn. Absent fields stay 0 or false, surplus ones are ignored, and the flag ignores
// case although the type name does not.
TEST(SkillScriptTest, TargetScripts) {
    struct Case {
        const char* Text;
        TargetType Type;
        float Value1;
        float Value2;
        bool Value;
    };
    const Case cases[] = {
        {"Range:True:3.5", TargetType::Range, 0, 3.5f, true},
        {"Range:False", TargetType::Range, 0, 0, false},
        {"Range:tRUE:2:ignored", TargetType::Range, 0, 2, true},
        {"Number:3", TargetType::Number, 3, 0, false},
        {"Straight:4.5:1.25", TargetType::Straight, 4.5f, 1.25f, false},
        {"Self", TargetType::Self, 0, 0, false},
    };
    for (const Case& c : cases) {
        SkillTarget t(c.Text);
        EXPECT_EQ(t.Type, c.Type) << c.Text;
        EXPECT_FLOAT_EQ(t.Value1, c.Value1) << c.Text;
        EXPECT_FLOAT_EQ(t.Value2, c.Value2) << c.Text;
        EXPECT_EQ(t.Value, c.Value) << c.Text;
    }
    // A number must be readable to its last character: "2x" and "1,5" fail and are not cut down to
    // 2 and 1.
    for (const char* bad : {"range:True", "Range:Yes", "Number:three", "Straight:1:2x", "", "Number:1,5"})
        EXPECT_THROW(SkillTarget{bad}, DbTextFormatError) << bad;
}

TEST(SkillScriptTest, ActionScripts) {
    SkillToDo dot("DotAttack:1.2:5:0.5");
    EXPECT_EQ(dot.Type, SkillType::DotAttack);
    EXPECT_FLOAT_EQ(dot.Value1, 1.2f);
    EXPECT_FLOAT_EQ(dot.Value2, 5);
    EXPECT_FLOAT_EQ(dot.Value3, 0.5f);
    // At most three values are kept, so 8 is the third and 99 is ignored.
    SkillToDo stun("Stun:2:7:8:99");
    EXPECT_EQ(stun.Type, SkillType::Stun);
    EXPECT_FLOAT_EQ(stun.Value3, 8);
    SkillToDo heal("Heal");
    EXPECT_EQ(heal.Type, SkillType::Heal);
    EXPECT_FLOAT_EQ(heal.Value1, 0);
    // "Attack:" fails because its field is present but empty, while "Heal" above has no field and
    // gets 0. "nan" is refused although C functions such as strtof accept it.
    for (const char* bad : {"Attak:1", "Attack:", "Attack:1:x", "Push:nan"})
        EXPECT_THROW(SkillToDo{bad}, DbTextFormatError) << bad;
    try {
        SkillToDo("Jump:1");
        FAIL();
    } catch (const DbTextFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Jump\" is not a member of SkillType"), std::string::npos) << e.what();
    }
}

class SkillTableTest : public ::testing::Test {
protected:
    void TearDown() override {
        DbSkill::Unload();
        DbLanguage::Unload();
    }
    static DbSkill Skill(int32_t id, std::string target, std::vector<std::string> toDo) {
        DbSkill s;
        s.Id = id;
        s.SkillTarget = std::move(target);
        s.ToDo = std::move(toDo);
        // Gives each skill its own text row: skill 2 points to language Id 502.
        s.DescriptionId = 500 + id;
        return s;
    }
};

TEST_F(SkillTableTest, ScriptsAreReadForEveryRecordInOrder) {
    DbSkill::SetRecords({Skill(2, "Number:3", {"Attack:1.5", "Stun:2"}), Skill(1, "Self", {})});
    DbSkill::BuildScripts();
    const DbSkill& two = DbSkill::Get(2);
    EXPECT_EQ(two.Target.Type, TargetType::Number);
    ASSERT_EQ(two.ToDos.size(), 2u);
    EXPECT_EQ(two.ToDos[0].Type, SkillType::Attack);
    EXPECT_EQ(two.ToDos[1].Type, SkillType::Stun);
    EXPECT_TRUE(DbSkill::Get(1).ToDos.empty());
    // Reading again does not append twice.
    DbSkill::BuildScripts();
    EXPECT_EQ(DbSkill::Get(2).ToDos.size(), 2u);
}

TEST_F(SkillTableTest, UnreadableScriptNamesTheSkill) {
    // Skill 1 and the first action of skill 7 are readable, so the error must name the record and
    // the word that actually failed.
    DbSkill::SetRecords({Skill(1, "Self", {}), Skill(7, "Self", {"Attack:1", "Fly:2"})});
    try {
        DbSkill::BuildScripts();
        FAIL();
    } catch (const DbTextFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("DbSkill 7"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("\"Fly\""), std::string::npos) << e.what();
    }
}

TEST_F(SkillTableTest, DescriptionFillsUpToThreeValues) {
    struct Case {
        std::vector<int32_t> Values;
        const char* Format;
        const char* Expected;
    };
    // Placeholders may repeat or come in any order, and one without a value stays as written. With
    // no values or more than three, the whole text is returned unfilled, as the first and last
    // cases show.
    const Case cases[] = {
        {{}, "Deals {0}% damage", "Deals {0}% damage"},
        {{150}, "Deals {0}% damage, {0}% again", "Deals 150% damage, 150% again"},
        {{150, 3, -2}, "{2}/{1}/{0}", "-2/3/150"},
        {{1, 2}, "{0} and {2}", "1 and {2}"},
        {{1, 2, 3, 4}, "{0}{1}{2}{3}", "{0}{1}{2}{3}"},
    };
    std::vector<DbSkill> skills;
    std::vector<DbLanguage> texts;
    // The index serves as the skill Id, so the final loop can find each case's record again.
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i) {
        DbSkill s = Skill(i, "Self", {});
        s.DescriptionValue = cases[i].Values;
        skills.push_back(s);
        DbLanguage text;
        text.Id = s.DescriptionId;
        text.Value = cases[i].Format;
        texts.push_back(text);
    }
    // The description joins both tables through DescriptionId, so both must be filled before it is
    // requested.
    DbSkill::SetRecords(skills);
    DbLanguage::SetRecords(texts);
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i)
        EXPECT_EQ(DbSkill::Get(i).GetDescriptionString(), cases[i].Expected) << cases[i].Format;
}

TEST(EquipmentTableTest, AwakeningRowsOfAWeapon) {
    DbWeaponAwakening::SetRecords({WeaponAwakeningRow()});
    DbAwakeningMaterial material;
    material.Id = 3;
    material.StoneCount2 = 22;
    DbAwakeningMaterial::SetRecords({material});
    DbWeapon weapon;
    weapon.Awakening = 1;
    weapon.AwakeningMaterial = 3;
    EXPECT_EQ(weapon.AwakeningMeta().GetValue(7), 77);
    EXPECT_EQ(weapon.AwakeningMaterialMeta().GetStone(2), 22);
    // Only row 1 exists. Storing a number without a row is accepted; the error comes when the row
    // is looked up.
    weapon.Awakening = 2;
    EXPECT_THROW(weapon.AwakeningMeta(), DbKeyNotFoundError);
    // There is no fixture here, so the tables are unloaded by hand.
    DbWeaponAwakening::Unload();
    DbAwakeningMaterial::Unload();
}

} // namespace
