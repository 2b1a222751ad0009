#include "HeroFixture.h"

#include "Controller/Ports/HeadlessSkillBar.h"
#include "Data/DbDefinition/DbPlay.h"

namespace {
using U = SkillUpgradeType;

class HeadlessSkillBarTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        SkillBarPort::Set(&bar);
    }
    void TearDown() override {
        bar.Close();
        SkillBarPort::Set(nullptr);
        HeroFixture::TearDown();
    }
    // Skill 1 (10 s cool-down) in slot 0 with the given upgrade at awakening 3.
    void Equip(SkillUpgradeType upgrade, int32_t value) {
        InstallSkills({{1, "Number:1", {"Attack:100"}, "Skill_WarStomp", false, 10}}, {{upgrade, value}}, {3});
        EquipController::Data().Skills.SetValue(0, 1);
        bar.Open();
    }
    // Runs `seconds` in tenths and returns the most cool-down routines seen at once.
    int32_t MostTimers(double seconds) {
        int32_t most = bar.RunningCoolTimers();
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            Seconds(0.1);
            most = std::max(most, bar.RunningCoolTimers());
        }
        return most;
    }

    HeadlessSkillBar bar;
};

// A use starts the one cool-down of its item; a reset leaves the item ready, a reduction shortens
// that same cool-down; never two counts for one item.
TEST_F(HeadlessSkillBarTest, OneCoolDownPerItemAfterResetAndReduce) {
    struct Case {
        const char* Name;
        SkillUpgradeType Upgrade;
        int32_t Value;
        bool ReadyAtOnce;
        float Remaining; // right after the use
        double ReadyAfter;
    };
    const Case cases[] = {
        {"plain", U::Heal, 0, false, 9.9f, 21.0},
        {"reset", U::ResetCoolTime, 100, true, 0.0f, 0.0},
        {"reduce by half", U::ReduceCoolTime, 50, false, 4.9f, 11.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Equip(c.Upgrade, c.Value);
        Place(Center());
        ASSERT_TRUE(bar.GetItem(0).CanUse);
        ASSERT_TRUE(bar.Press(0));
        EXPECT_EQ(bar.GetItem(0).CanUse, c.ReadyAtOnce);
        EXPECT_EQ(bar.RunningCoolTimers(), c.ReadyAtOnce ? 0 : 1);
        EXPECT_NEAR(bar.RemainingCoolTime(0), c.Remaining, 0.001f);
        if (!c.ReadyAtOnce) {
            EXPECT_LE(MostTimers(c.ReadyAfter), 1);
            EXPECT_TRUE(bar.GetItem(0).CanUse) << "ready once its one count ran out";
            EXPECT_EQ(bar.RunningCoolTimers(), 0);
        }
        bar.Close();
    }
}

// Automatic skills with a certain reset fire the skill again as soon as the bar's shared lock
// opens, with no count left behind.
TEST_F(HeadlessSkillBarTest, AutomaticResetFiresAgainWithoutStackingCounts) {
    DbPlay shared;
    shared.Id = PlayType::TotalSkillCoolTime;
    shared.Value = 1.0f;
    DbPlay::SetRecords({shared});
    Equip(U::ResetCoolTime, 100);
    ::Monster* monster = Place(Center());
    DbUserSetting::Get(0).IsAutoSkill.SetValue(true);
    bar.WhenAutoSkillChanged();
    const int64_t first = Damage(*monster);
    EXPECT_GT(first, 0) << "a ready skill fires when automatic skills go on";
    EXPECT_LE(MostTimers(3.5), 0);
    EXPECT_GE(Damage(*monster), first * 3) << "fires again after each shared second";
}

TEST_F(HeadlessSkillBarTest, NoMonsterRetriesUntilOneComes) {
    Equip(U::Heal, 0);
    EXPECT_FALSE(bar.Press(0));
    EXPECT_TRUE(bar.GetItem(0).CanUse);
    ::Monster* monster = Place(Center());
    Seconds(0.3);
    EXPECT_GT(Damage(*monster), 0);
    EXPECT_FALSE(bar.GetItem(0).CanUse);
}

TEST_F(HeadlessSkillBarTest, GameOverStopsAndRestartMakesReady) {
    Equip(U::Heal, 0);
    Place(Center());
    ASSERT_TRUE(bar.Press(0));
    bar.StopSkillTimers();
    EXPECT_EQ(bar.RunningCoolTimers(), 0);
    Seconds(11);
    EXPECT_FALSE(bar.GetItem(0).CanUse) << "a stopped count does not finish";
    bar.RestartSkillTimers();
    EXPECT_TRUE(bar.GetItem(0).CanUse);
}
} // namespace
