#include "UIs/Utils/StringMaker.h"

#include "Data/DbDefinition/DbSkillUpgrade.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbString/DbLanguage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StringMakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        DbStat critical, attack, hp;
        critical.Id = StatType::CriticalProbability;
        critical.NameId = 1;
        attack.Id = StatType::Attack;
        attack.NameId = 2;
        hp.Id = StatType::Hp;
        hp.NameId = 4;
        DbStat::SetRecords({critical, attack, hp});
        DbSkillUpgrade heal;
        heal.Id = SkillUpgradeType::Heal;
        heal.NameId = 3;
        DbSkillUpgrade::SetRecords({heal});
        DbLanguage::SetRecords({Text(1, "Critical chance {0}%"), Text(2, "Attack +{0}"), Text(3, "Heals {0} HP"),
                                Text(4, "HP {0} ({0})"), Text(5, "Attack +{0}%")});
    }
    static DbLanguage Text(int32_t id, std::string value) {
        DbLanguage t;
        t.Id = id;
        t.Value = std::move(value);
        return t;
    }
};

TEST_F(StringMakerTest, CriticalProbabilityIsShownAsAPercent) {
    // The figure is in hundredths of a percent: 150 / 100 is shown as 1.50, always with two
    // decimals. The percent sign comes from the template.
    EXPECT_EQ(StringMaker::GetAwakeningString(StatType::CriticalProbability, 150), "Critical chance 1.50%");
    EXPECT_EQ(StringMaker::GetIncreaseString(StatType::CriticalProbability, 150, 175),
              "Critical chance 1.50% > <color=#C4FF5D>1.75%</color>");
    // Large values keep their grouping; 10000 is certain.
    EXPECT_EQ(StringMaker::GetAwakeningString(StatType::CriticalProbability, 123456), "Critical chance 1,234.56%");
    EXPECT_EQ(StringMaker::GetIncreaseString(StatType::CriticalProbability, 9999, 10000),
              "Critical chance 99.99% > <color=#C4FF5D>100.00%</color>");
}

TEST_F(StringMakerTest, OtherStatsAreGroupedWholeNumbers) {
    EXPECT_EQ(StringMaker::GetAwakeningString(StatType::Attack, 1200), "Attack +1,200");
    EXPECT_EQ(StringMaker::GetIncreaseString(StatType::Attack, 1200, 1300),
              "Attack +1,200 > <color=#C4FF5D>1,300</color>");
    EXPECT_EQ(StringMaker::GetIncreaseString(StatType::Attack, 9'000'000'000LL, 9'000'000'001LL),
              "Attack +9,000,000,000 > <color=#C4FF5D>9,000,000,001</color>");
    // Every "{0}" is filled.
    EXPECT_EQ(StringMaker::GetAwakeningString(StatType::Hp, 5), "HP 5 (5)");
}

TEST_F(StringMakerTest, TheNextValueKeepsTheUnitThatFollowsTheFigure) {
    DbStat attack;
    attack.Id = StatType::Attack;
    attack.NameId = 5;
    DbStat::SetRecords({attack});
    // The sign after {0} has to be repeated behind the second figure, inside the colour tag;
    // otherwise the text would end in a bare 4.
    EXPECT_EQ(StringMaker::GetIncreaseString(StatType::Attack, 3, 4), "Attack +3% > <color=#C4FF5D>4%</color>");
}

TEST_F(StringMakerTest, SkillUpgradeDescription) {
    EXPECT_EQ(StringMaker::GetSkillUpgradeAwakeningString(SkillUpgradeType::Heal, 2500), "Heals 2,500 HP");
}

TEST_F(StringMakerTest, MissingRowsAreErrors) {
    // The fixture has no row for this stat, nor for the upgrade below. Any exception type is
    // accepted.
    EXPECT_ANY_THROW(StringMaker::GetAwakeningString(StatType::GoldBonusRate, 1));
    EXPECT_ANY_THROW(StringMaker::GetSkillUpgradeAwakeningString(SkillUpgradeType::ResetCoolTime, 1));
}

TEST(StringMakerFill, ReplacesEveryPlaceholder) {
    EXPECT_EQ(StringMaker::Fill("no placeholder", "x"), "no placeholder");
    EXPECT_EQ(StringMaker::Fill("{0}{0}", "ab"), "abab");
    // An unclosed placeholder counts as ordinary text.
    EXPECT_EQ(StringMaker::Fill("{0", "x"), "{0");
    EXPECT_EQ(StringMaker::Fill("", "x"), "");
}

// Languages put the two values in either order; a value that reads like a placeholder stays as it is.
TEST(StringMakerFill, TwoValuesInEitherOrder) {
    const struct {
        const char* format;
        const char* first;
        const char* second;
        const char* filled;
    } cases[] = {
        {"Checked in {0} of {1} days", "3", "28", "Checked in 3 of 28 days"},
        {"{1}일 중 {0}일 출석", "3", "28", "28일 중 3일 출석"},
        {"{0}/{1} {0}", "a", "b", "a/b a"},
        {"{0} and {1}", "{1}", "x", "{1} and x"},
        {"only {1}", "unused", "b", "only b"},
        {"{1", "a", "b", "{1"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringMaker::Fill(c.format, c.first, c.second), c.filled) << c.format;
}

} // namespace
