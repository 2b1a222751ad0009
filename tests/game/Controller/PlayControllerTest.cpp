/*
 * Runs the rules of a stage in play: the refresh at its start, the timer, counting kills, paying
 * rewards, and ending in a clear or a failure. A test first writes the stage and its cleared flag
 * into the user's level record, then starts the controllers, because their Init refreshes the play
 * from those records. After that it calls KillMonster or lets engine time pass. Outcomes are read
 * from the user records and from the fixture's Results, which notes each clear and failure popup.
 */
#include "ProgressionFixture.h"

namespace {

class PlayControllerTest : public ProgressionFixture {
protected:
    PlayController& C() { return PlayController::I(); }

    static void StandOn(int32_t stage, bool cleared) {
        Level().Stage.SetValue(stage);
        Level().IsStageClear.SetValue(cleared);
    }
    // Changes the limit in the row of one stage type and installs the whole list again, so the
    // other types keep theirs. It has to run before the refresh that should use the limit.
    static void SetTimeLimit(StageType type, int32_t seconds) {
        auto rows = DbStageBase::All();
        for (auto& row : rows)
            if (row.Id == type) row.TimeLimit = seconds;
        DbStageBase::SetRecords(rows);
    }
};

TEST_F(PlayControllerTest, ARefreshStartsTheTimerOnlyWhenKillsCanClear) {
    // counts says whether kills lead to a clear, timer whether the clock runs. The clock needs
    // both a counting stage and a limit that is not negative: the cleared boss stage still shows
    // its 5 seconds, but no timer runs.
    struct Case {
        const char* name;
        int32_t stage;
        bool cleared;
        Define::DungeonType play;
        bool counts;
        int32_t timeLimit;
        bool timer;
        float bossHp;
    };
    const Case cases[] = {
        {"uncleared normal stage: counts, untimed", 1, false, Define::DungeonType::Field, true, -1, false, 0.0f},
        {"uncleared boss stage: counts, timed, full boss bar", 3, false, Define::DungeonType::Field, true, BossTime,
         true, 1.0f},
        {"cleared stage: hunted, no timer", 3, true, Define::DungeonType::Field, false, BossTime, false, 1.0f},
        {"a dungeon counts even from a cleared field stage", 3, true, Define::DungeonType::AwakeningStone, true, -1,
         false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh controllers for each case, so that Init below is a first use again and really
        // refreshes.
        ControllerRegistry::ResetForTests();
        InstallProgressionRecords(false);
        StandOn(c.stage, c.cleared);
        Field().CurStage = 1;
        Field().CurDungeon.SetValue(c.play);
        // A leftover count that the refresh must bring back to 0.
        Play().KillCount.SetValue(4);

        C().Init(); // the first use refreshes the play

        EXPECT_EQ(Play().KillCount.Value(), 0);
        EXPECT_EQ(Play().CheckKillCount.Value(), c.counts);
        EXPECT_EQ(Play().TimeLimit.Value(), c.timeLimit);
        EXPECT_EQ(C().IsTimerRunning(), c.timer);
        EXPECT_FLOAT_EQ(Play().BossHp.Value(), c.bossHp);
        // The last case stands in a dungeon, so the field is put back before the test ends.
        Field().CurDungeon.SetValue(Define::DungeonType::Field);
    }
}

TEST_F(PlayControllerTest, TheTimerCountsDownEachSecondAndFailsTheStageAtZero) {
    StandOn(3, false);
    StartField();
    std::vector<int32_t> shown;
    // Subscribed after the start, so the initial 5 is not recorded and the first entry is the 4
    // after one second.
    Play().TimeLimit.ValueChanged.Subscribe(
        [&](DbField<>&, const DbEventArgs&) { shown.push_back(Play().TimeLimit.Value()); });

    Seconds(BossTime - 0.5);
    EXPECT_EQ(Results.Failures, 0);
    EXPECT_EQ(Level().Stage.Value(), 3);
    Seconds(1.0);
    EXPECT_EQ(Results.Failures, 1);
    // The failure steps back to the cleared stage before, which is hunted untimed.
    EXPECT_EQ(Level().Stage.Value(), 2);
    EXPECT_TRUE(Level().IsStageClear.Value());
    EXPECT_FALSE(C().IsTimerRunning());
    // The refresh after the failure may write the limit again, so just the first five entries are
    // compared. The size is asserted first because the range below would otherwise run past the
    // end.
    ASSERT_GE(shown.size(), static_cast<size_t>(BossTime));
    EXPECT_EQ(std::vector<int32_t>(shown.begin(), shown.begin() + BossTime), (std::vector<int32_t>{4, 3, 2, 1, 0}));
}

TEST_F(PlayControllerTest, AZeroTimeLimitFailsRightAfterTheRefreshANegativeOneNever) {
    SetTimeLimit(StageType::Normal, 0);
    StandOn(1, false);
    StartField();
    Frames(1);
    EXPECT_EQ(Results.Failures, 1);
    EXPECT_EQ(Level().Stage.Value(), 1); // stage 1 has nothing to step back to

    // The second half starts over with new controllers and records. Results belongs to the fixture
    // and outlives them, so its failure count is cleared by hand.
    ControllerRegistry::ResetForTests();
    InstallProgressionRecords(false);
    SetTimeLimit(StageType::Normal, -1);
    Results.Failures = 0;
    StartField();
    Seconds(100);
    EXPECT_EQ(Results.Failures, 0);
    EXPECT_FALSE(C().IsTimerRunning());
}

TEST_F(PlayControllerTest, TheGoalKillPaysItsRewardsFirstAndThenClears) {
    StandOn(1, false); // goal 3
    StartField();
    C().KillMonster();
    C().KillMonster();
    EXPECT_TRUE(Results.Clears.empty());
    EXPECT_FALSE(C().IsClear());
    C().KillMonster();
    ASSERT_EQ(Results.Clears.size(), 1u);
    EXPECT_EQ(Results.GoldAtClear[0], 3 * 100); // the third kill's gold was paid before the clear
    EXPECT_TRUE(Level().IsStageClear.Value());
    // Three kills on stage 1, each worth 100 gold, 10 exp, 1 weapon stone and 2 accessory stones.
    EXPECT_EQ(Currency().Gold.Value(), 300);
    EXPECT_EQ(Level().Exp.Value(), 30);
    EXPECT_EQ(Currency().WeaponGrowthStone.Value(), 3);
    EXPECT_EQ(Currency().AccessoryGrowthStone.Value(), 6);
    EXPECT_EQ(Currency().Dia.Value(), 5); // the first-clear reward
}

TEST_F(PlayControllerTest, ACleredStageKeepsPayingAndCountingButNeverClearsAgain) {
    StandOn(1, true);
    StartField();
    for (int i = 0; i < 10; ++i) C().KillMonster();
    EXPECT_TRUE(Results.Clears.empty());
    EXPECT_EQ(Play().KillCount.Value(), 10);
    EXPECT_EQ(Currency().Gold.Value(), 1000);
    // Ten kills bring exactly the 100 exp a level needs, and it is expected to stay in the record
    // unspent.
    EXPECT_EQ(Level().Exp.Value(), 100);
}

TEST_F(PlayControllerTest, DungeonKillsOnlyCountAndTheGoalClearsTheDungeonStage) {
    // A kill quest and a weapon drop chance on stage 1 are set up so that field rules reaching
    // into the dungeon would show in the checks below.
    DbQuest::SetRecords({Quest(0, QuestCycleType::Repeat, QuestType::MonsterKillCount, 10, CurrencyType::Gold, 1)});
    DbUserQuest::Init(DbUserQuest::GetInitials());
    auto rewards = DbStageReward::All();
    rewards[0].WeaponProbability = 100;
    DbStageReward::SetRecords(rewards);
    StandOn(1, true);
    StartField();
    // Dungeon stage 2 has a goal of 5 kills and pays 2 x 100 stones.
    Field().EnterDungeon(Define::DungeonType::AwakeningStone, 2);
    for (int i = 0; i < 4; ++i) C().KillMonster();
    EXPECT_EQ(Play().KillCount.Value(), 4);
    EXPECT_TRUE(Results.Clears.empty());
    C().KillMonster();
    ASSERT_EQ(Results.Clears.size(), 1u);
    EXPECT_EQ(Currency().AwakeningStone.Value(), 200);
    EXPECT_EQ(Currency().Gold.Value(), 0);
    EXPECT_EQ(Level().Exp.Value(), 0);
    EXPECT_EQ(Weapon(1).Count.Value(), 0);
    EXPECT_EQ(DbUserQuest::Get(0).Count.Value(), 0);
    // The clear also ends the dungeon, so the next kill follows the field rules again.
    EXPECT_EQ(Field().CurDungeon.Value(), Define::DungeonType::Field);

    C().KillMonster(); // back on the field: counted
    EXPECT_EQ(DbUserQuest::Get(0).Count.Value(), 1);
}

TEST_F(PlayControllerTest, TheBossBarIsFullBeforeTheBossAppearsAndFollowsItsHp) {
    StandOn(3, false);
    StartField();
    EXPECT_FLOAT_EQ(Play().BossHp.Value(), 1.0f);
    C().SetBossHp(0.25f);
    EXPECT_FLOAT_EQ(Play().BossHp.Value(), 0.25f);
}

TEST_F(PlayControllerTest, AClearBeforeTheTimeRunsOutStopsTheTimer) {
    StandOn(3, false); // boss, goal 2, 5 seconds
    StartField();
    Seconds(2);
    C().KillMonster();
    C().KillMonster();
    EXPECT_EQ(Level().Stage.Value(), 4); // moved on into the pass stage
    // Two seconds had passed, so the old 5 second clock would run out within these ten if it were
    // still going.
    Seconds(10);
    EXPECT_EQ(Results.Failures, 0);
    EXPECT_EQ(Level().Stage.Value(), 4);
}

} // namespace
