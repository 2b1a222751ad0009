#include "ProgressionFixture.h"

#include <map>

#include "Controller/ControllerStartup.h"
#include "Controller/DungeonTypeError.h"

namespace {

class LevelControllerTest : public ProgressionFixture {
protected:
    // Asks for the instance at each use instead of keeping a reference, because several loops
    // reset the controller registry between cases.
    LevelController& C() { return LevelController::I(); }

    // Puts the player on `stage` as if it had been entered (its row bound at first use).
    static void StandOn(int32_t stage, bool cleared) {
        // Writes the user row directly, so placing the player runs no clear, no failure and no
        // reward.
        Level().Stage.SetValue(stage);
        Level().IsStageClear.SetValue(cleared);
    }

    // Every stage is Normal, so a clear never meets the forced move that a boss stage brings. Both
    // tables get the same ids from 1 to `count`, which gives each stage its reward row.
    static void SetStages(int32_t count) {
        std::vector<DbStageLevel> stages;
        std::vector<DbStageReward> rewards;
        for (int32_t s = 1; s <= count; ++s) {
            stages.push_back(Stage(s, StageType::Normal, 3));
            rewards.push_back(FieldReward(s));
        }
        DbStageLevel::SetRecords(stages);
        DbStageReward::SetRecords(rewards);
    }
};

TEST_F(LevelControllerTest, LevelUpKeepsTheSurplusPaysTheRewardAndMovesToTheNextRow) {
    DbCharacterLevel three;
    three.Id = 3;
    three.NeedExp = 250;
    three.Reward = CurrencyType::Dia;
    three.RewardCount = 7;
    auto levels = DbCharacterLevel::All();
    // Index 2 holds the row with id 3. The experience needed for a level is read from the row of
    // the level to be reached, so this 250 applies once the player stands on level 2.
    levels[2] = three;
    DbCharacterLevel::SetRecords(levels);
    Level().Exp.SetValue(150);

    ASSERT_TRUE(C().CanLevelUp());
    // 150 of the 100 needed gives 1.5: the ratio is not capped while a level-up is waiting.
    EXPECT_FLOAT_EQ(C().ExpPerNeed(), 1.5f);
    C().LevelUp();
    EXPECT_EQ(Level().Level.Value(), 2);
    // 150 - 100 = 50 is carried over, and against the next need of 250 the bar then shows 50 / 250
    // = 0.2.
    EXPECT_EQ(Level().Exp.Value(), 50);
    EXPECT_EQ(Currency().LevelPoint.Value(), 1);
    EXPECT_EQ(C().NextLevelNeedExp(), 250);
    EXPECT_FALSE(C().CanLevelUp());
    EXPECT_FLOAT_EQ(C().ExpPerNeed(), 0.2f);

    C().LevelUp(); // 50 < 250: nothing
    EXPECT_EQ(Level().Level.Value(), 2);
    EXPECT_EQ(Level().Exp.Value(), 50);
    // The Dia reward belongs to level 3, so it must still be unpaid after the refused level-up.
    EXPECT_EQ(Currency().Dia.Value(), 0);
}

// The tables reloaded under a bound controller (a sign-out to the login, new tables from the
// server): the stage and the next level are read from the new rows, never the freed ones.
TEST_F(LevelControllerTest, AReloadOfTheTablesIsReadThroughTheNewRows) {
    SetStages(3);
    StandOn(2, false);
    ASSERT_EQ(C().GetStageGoalCount(), 3);
    const int64_t need = C().NextLevelNeedExp();

    std::vector<DbStageLevel> stages = DbStageLevel::All();
    for (DbStageLevel& row : stages) row.GoalCount += 100;
    DbStageLevel::SetRecords(stages);
    std::vector<DbCharacterLevel> levels = DbCharacterLevel::All();
    for (DbCharacterLevel& row : levels) row.NeedExp += 1000;
    DbCharacterLevel::SetRecords(levels);

    EXPECT_EQ(&LevelController::StageMeta(), &DbStageLevel::Get(2));
    EXPECT_EQ(C().GetStageGoalCount(), 103);
    EXPECT_EQ(C().NextLevelNeedExp(), need + 1000);
    ASSERT_NE(LevelController::NextLevelMeta(), nullptr);
    EXPECT_EQ(LevelController::NextLevelMeta(), &DbCharacterLevel::Get(2));
}

// With no next row the need reads 0, and the bar is a fixed 1.0 instead of a quotient. LevelUp
// leaves the 10,000 experience alone, and no level point is paid.
TEST_F(LevelControllerTest, AtTheLastLevelNothingLevelsUpAndTheBarIsFull) {
    Level().Level.SetValue(MaxLevel);
    Level().Exp.SetValue(10'000);
    EXPECT_TRUE(C().IsMaxLevel());
    EXPECT_FALSE(C().CanLevelUp());
    EXPECT_FLOAT_EQ(C().ExpPerNeed(), 1.0f);
    EXPECT_EQ(C().NextLevelNeedExp(), 0);
    C().LevelUp();
    EXPECT_EQ(Level().Level.Value(), MaxLevel);
    EXPECT_EQ(Level().Exp.Value(), 10'000);
    EXPECT_EQ(Currency().LevelPoint.Value(), 0);
}

// The last step up still takes its cost, 130 - 100 = 30. The bar reads full although only 30 is
// left, because reaching the last level overrides the ratio.
TEST_F(LevelControllerTest, ReachingTheLastLevelFillsTheBarFromThen) {
    Level().Level.SetValue(MaxLevel - 1);
    Level().Exp.SetValue(130);
    C().LevelUp();
    EXPECT_EQ(Level().Level.Value(), MaxLevel);
    EXPECT_EQ(Level().Exp.Value(), 30);
    EXPECT_TRUE(C().IsMaxLevel());
    EXPECT_FLOAT_EQ(C().ExpPerNeed(), 1.0f);
}

TEST_F(LevelControllerTest, LevelEventsAreLoggedAtMilestonesWithThreeDigits) {
    struct Case {
        int32_t reached;
        const char* event; // nullptr: nothing logged
    };
    // The cases fit a grid that widens: single levels up to 20, tens up to 100, hundreds beyond.
    // Numbers are padded to three digits but not cut, hence Level002 and Level1000.
    const Case cases[] = {{2, "Level002"},  {7, "Level007"},   {19, "Level019"},   {20, "Level020"},  {25, nullptr},
                          {30, "Level030"}, {95, nullptr},     {99, nullptr},      {100, "Level100"}, {120, nullptr},
                          {250, nullptr},   {300, "Level300"}, {1000, "Level1000"}};
    // The level table has to be long enough for the last case to reach level 1000.
    SetLevels(1001);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        ControllerRegistry::ResetForTests();
        Events.Names.clear();
        // Starting one level below with 100 experience makes a single LevelUp land exactly on the
        // level under test.
        Level().Level.SetValue(c.reached - 1);
        Level().Exp.SetValue(100);
        C().LevelUp();
        // An assertion and not an expectation: if the level-up had not happened, the cases that
        // expect no event would pass for the wrong reason.
        ASSERT_EQ(Level().Level.Value(), c.reached);
        if (c.event)
            EXPECT_EQ(Events.Names, std::vector<std::string>{c.event});
        else
            EXPECT_TRUE(Events.Names.empty());
    }
}

TEST_F(LevelControllerTest, StageEventsAreLoggedAtTheFirstClearOfMilestoneStages) {
    struct Case {
        int32_t stage;
        const char* event;
    };
    // Stage names carry no padding, unlike the level names: stage 1 logs Stage1. The silent cases
    // 25, 99 and 250 lie between milestones.
    const Case cases[] = {{1, "Stage1"},     {10, "Stage10"}, {15, "Stage15"},  {19, "Stage19"},
                          {20, "Stage20"},   {25, nullptr},   {30, "Stage30"},  {99, nullptr},
                          {200, "Stage200"}, {250, nullptr},  {300, "Stage300"}};
    SetStages(300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ControllerRegistry::ResetForTests();
        Events.Names.clear();
        StandOn(c.stage, false);
        C().OnStageClear(Define::DungeonType::Field, 1);
        if (c.event)
            EXPECT_EQ(Events.Names, std::vector<std::string>{c.event});
        else
            EXPECT_TRUE(Events.Names.empty());

        Events.Names.clear(); // a second clear of the same stage is not a first clear
        C().OnStageClear(Define::DungeonType::Field, 1);
        EXPECT_TRUE(Events.Names.empty());
    }
}

// Runs one clear from each kind of stage and checks where the player ends up. A normal stage is
// left only with auto-progress on, a boss stage is left either way, and the last stage is never
// left. The pass stage 4 after boss 3 is entered as already cleared with auto-progress off, and
// skipped in favour of 5 with it on.
TEST_F(LevelControllerTest, FieldClearFlows) {
    struct Case {
        const char* name;
        int32_t stage;
        bool wasCleared;
        bool autoProgress;
        int32_t stageAfter;
        bool clearedAfter;
        bool movedOn;
    };
    const Case cases[] = {
        {"normal, auto-progress off: stay and hunt", 1, false, false, 1, true, false},
        {"normal, auto-progress on: next stage", 1, false, true, 2, false, true},
        {"boss, auto-progress off: still moves on, into the cleared pass stage", 3, false, false, 4, true, true},
        {"boss, auto-progress on: jumps the pass stage", 3, false, true, 5, false, true},
        {"again before the pass stage, auto-progress on: two on, nothing paid", 3, true, true, 5, false, true},
        {"the last stage with auto-progress on stays", 8, false, true, 8, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerRegistry::ResetForTests();
        InstallProgressionRecords(c.autoProgress);
        Results.Clears.clear();
        // The player is placed before StartField, so the play begins on the stage of the case.
        StandOn(c.stage, c.wasCleared);
        StartField();
        // Both figures are taken after the field has started, so the checks below see only what
        // the clear itself adds.
        int32_t gameOvers = Field().GameOverCount();
        int64_t dia = Currency().Dia.Value();

        C().OnStageClear(Define::DungeonType::Field, 1);

        EXPECT_EQ(Level().Stage.Value(), c.stageAfter);
        EXPECT_EQ(Level().IsStageClear.Value(), c.clearedAfter);
        EXPECT_EQ(LevelController::StageMeta().Id, c.stageAfter);
        // Moving on ends the running attempt with exactly one game over, while staying to hunt
        // causes none.
        EXPECT_EQ(Field().GameOverCount() - gameOvers, c.movedOn ? 1 : 0);
        // A clear is reported once even when it pays nothing; a repeat clear reports an empty
        // reward list. A first clear pays 5 Dia per stage number, so stage 3 gives 15.
        ASSERT_EQ(Results.Clears.size(), 1u);
        if (c.wasCleared) {
            EXPECT_TRUE(Results.Clears[0].empty());
            EXPECT_EQ(Currency().Dia.Value(), dia);
        } else {
            EXPECT_EQ(Results.Clears[0], (std::vector<UIReward>{{CurrencyType::Dia, 5 * c.stage}}));
            EXPECT_EQ(Currency().Dia.Value(), dia + 5 * c.stage);
        }
        // The play is refreshed on the stage stood on afterwards: a cleared stage is hunted untimed.
        EXPECT_EQ(Play().KillCount.Value(), 0);
        EXPECT_EQ(Play().CheckKillCount.Value(), !c.clearedAfter);
    }
}

TEST_F(LevelControllerTest, ClearingCountsTheStageClearQuest) {
    DbQuest::SetRecords({Quest(0, QuestCycleType::Repeat, QuestType::MaxStageClear, 10, CurrencyType::Dia, 1)});
    // The user quests are set up again after the quest table is replaced, so that row 0 belongs to
    // the quest under test.
    DbUserQuest::Init(DbUserQuest::GetInitials());
    C().OnStageClear(Define::DungeonType::Field, 1);
    C().OnStageClear(Define::DungeonType::Field, 1);
    // The second call clears the same stage again and still counts, so the quest counts clears and
    // not distinct stages.
    EXPECT_EQ(DbUserQuest::Get(0).Count.Value(), 2);
}

// A failure on an uncleared stage steps back one stage, which is then marked cleared so that it
// can be hunted. Stage 1 has nothing before it, and a pass stage or a cleared stage is kept as it
// is.
TEST_F(LevelControllerTest, FieldFailFlows) {
    struct Case {
        const char* name;
        int32_t stage;
        bool cleared;
        int32_t stageAfter;
        bool clearedAfter;
    };
    const Case cases[] = {
        {"stage 1 not cleared stays", 1, false, 1, false},
        {"stage 7 not cleared steps back to a cleared stage 6", 7, false, 6, true},
        {"a cleared stage stays", 5, true, 5, true},
        {"a pass stage stays", 4, false, 4, false},
        {"a boss stage steps back", 3, false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerRegistry::ResetForTests();
        InstallProgressionRecords(true);
        Results.Failures = 0;
        StandOn(c.stage, c.cleared);
        // The subscription follows StandOn, so the write made there is not counted. The event also
        // fires when the same value is written, which is how a failure that stays put can still be
        // seen writing the stage.
        int stageWrites = 0;
        Level().Stage.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { ++stageWrites; });

        C().OnStageFailed(Define::DungeonType::Field, 1);

        EXPECT_EQ(Level().Stage.Value(), c.stageAfter);
        EXPECT_EQ(Level().IsStageClear.Value(), c.clearedAfter);
        EXPECT_EQ(LevelController::StageMeta().Id, c.stageAfter);
        EXPECT_EQ(stageWrites, 1); // staying still writes the stage (and so saves)
        // Each case starts with auto-progress on, so this shows that the failure switched it off,
        // even where the stage did not change.
        EXPECT_FALSE(DbUserSetting::Get(0).IsAutoProgress.Value());
        EXPECT_EQ(Results.Failures, 1);
        EXPECT_EQ(Play().CheckKillCount.Value(), !c.clearedAfter);
    }
}

// The failure is still reported to Results, but the uncleared stage 7 is not stepped back from,
// and auto-progress survives. Both would change if the same call named the field.
TEST_F(LevelControllerTest, LeavingADungeonAsAFailureKeepsTheFieldAndAutoProgress) {
    SetAutoProgress(true);
    StandOn(7, false);
    C().OnStageFailed(Define::DungeonType::AwakeningStone, 3);
    EXPECT_EQ(Level().Stage.Value(), 7);
    EXPECT_FALSE(Level().IsStageClear.Value());
    EXPECT_TRUE(DbUserSetting::Get(0).IsAutoProgress.Value());
    EXPECT_EQ(Results.Failures, 1);
}

TEST_F(LevelControllerTest, EnteringADungeonFailsThePlaceLeftAndPlaysTheDungeonStage) {
    StandOn(7, false);
    StartField();
    Field().EnterDungeon(Define::DungeonType::AwakeningStone, 2);
    EXPECT_EQ(Level().Stage.Value(), 6); // the uncleared field stage counted as failed
    EXPECT_EQ(Results.Failures, 1);
    EXPECT_EQ(Field().CurDungeon.Value(), Define::DungeonType::AwakeningStone);
    // The goal of 5 comes from the dungeon stage and no longer from the field stage the player was
    // moved back to.
    EXPECT_EQ(C().GetStageGoalCount(), 5);
    EXPECT_TRUE(Play().CheckKillCount.Value());
}

// Describes one dungeon so that the same tests can run on each. The fields are reached through
// functions and not stored references, because test parameters are created when the tests are
// registered, before a fixture has set up any rows.
struct DungeonCase {
    const char* name;
    Define::DungeonType type;
    CurrencyType stone;
    DbField<int64_t>& (*ticket)();
    DbField<int64_t>& (*stones)();
    DbField<int32_t>& (*record)();
    const char* event;
};

class DungeonClearTest : public LevelControllerTest, public ::testing::WithParamInterface<DungeonCase> {};

TEST_P(DungeonClearTest, TheTicketIsPaidAtTheClearAndTheFirstClearRaisesTheRecord) {
    const DungeonCase& c = GetParam();
    // The record is the dungeon stage still to be cleared. Setting it to 4 makes the clear of
    // stage 4 below a first clear, which raises it to 5.
    c.record().SetValue(4);
    StandOn(5, true);
    StartField();
    Field().EnterDungeon(c.type, 4);
    // Entering the dungeon fails the field play that was left, so the recorders are emptied to
    // hold only what the clear adds.
    Results.Clears.clear();
    Events.Names.clear();
    int64_t dia = Currency().Dia.Value();

    C().OnStageClear(c.type, 4);

    EXPECT_EQ(c.ticket().Value(), 2);
    EXPECT_EQ(Events.Names, std::vector<std::string>{c.event});
    // Stage 4 pays 4 x 100 stones, plus 4 x 10 Dia for the first clear. The later clear of stage 2
    // adds 200 stones, making 600, and no Dia.
    EXPECT_EQ(c.stones().Value(), 400);
    EXPECT_EQ(Currency().Dia.Value(), dia + 40);
    EXPECT_EQ(c.record().Value(), 5);
    ASSERT_EQ(Results.Clears.size(), 1u);
    EXPECT_EQ(Results.Clears[0], (std::vector<UIReward>{{c.stone, 400}, {CurrencyType::Dia, 40}}));
    // Back on the field, one stage on.
    EXPECT_EQ(Field().CurDungeon.Value(), Define::DungeonType::Field);
    EXPECT_EQ(Level().Stage.Value(), 6);
    EXPECT_FALSE(Level().IsStageClear.Value());

    // A lower stage afterwards pays its stones only.
    Field().EnterDungeon(c.type, 2);
    C().OnStageClear(c.type, 2);
    EXPECT_EQ(c.stones().Value(), 600);
    EXPECT_EQ(Currency().Dia.Value(), dia + 40);
    EXPECT_EQ(c.record().Value(), 5);
    EXPECT_EQ(Results.Clears.back(), (std::vector<UIReward>{{c.stone, 200}}));
    // Repeat clears cost a ticket too: 2 are left after the first clear and 1 after this one.
    EXPECT_EQ(c.ticket().Value(), 1);
}

// The ticket decides over the stones, the record, the event and the reported result all together.
// Leaving the dungeon and moving from field stage 2 to 3 happen regardless of it.
TEST_P(DungeonClearTest, WithoutATicketNothingIsPaidButTheFieldIsStillReturnedTo) {
    const DungeonCase& c = GetParam();
    c.ticket().SetValue(0);
    StandOn(2, true);
    StartField();
    Field().EnterDungeon(c.type, 1);
    Results.Clears.clear();
    Events.Names.clear();

    C().OnStageClear(c.type, 1);

    EXPECT_EQ(c.stones().Value(), 0);
    EXPECT_EQ(c.record().Value(), 1);
    EXPECT_TRUE(Results.Clears.empty());
    EXPECT_TRUE(Events.Names.empty());
    EXPECT_EQ(Field().CurDungeon.Value(), Define::DungeonType::Field);
    EXPECT_EQ(Level().Stage.Value(), 3);
}

// There is no field stage to move on to here, so the way out of the dungeon must not depend on
// that move succeeding.
TEST_P(DungeonClearTest, ADungeonClearAtTheLastFieldStageStillLeavesTheDungeon) {
    const DungeonCase& c = GetParam();
    StandOn(StageCount, true);
    StartField();
    Field().EnterDungeon(c.type, 1);
    C().OnStageClear(c.type, 1);
    EXPECT_EQ(Field().CurDungeon.Value(), Define::DungeonType::Field);
    EXPECT_EQ(Level().Stage.Value(), StageCount);
    EXPECT_FALSE(Play().CheckKillCount.Value()); // hunting the cleared last stage
}

TEST_P(DungeonClearTest, APaidClearCountsTheDungeonQuest) {
    const DungeonCase& c = GetParam();
    DbQuest::SetRecords({Quest(0, QuestCycleType::Daily, QuestType::DungeonClear, 3, CurrencyType::Dia, 1)});
    DbUserQuest::Init(DbUserQuest::GetInitials());
    StartField();
    Field().EnterDungeon(c.type, 1);
    C().OnStageClear(c.type, 1);
    // Emptying the tickets after the paid clear makes the second one unpaid, so the count must
    // stay at 1.
    c.ticket().SetValue(0);
    Field().EnterDungeon(c.type, 1);
    C().OnStageClear(c.type, 1); // unpaid: not counted
    EXPECT_EQ(DbUserQuest::Get(0).Count.Value(), 1);
}

// The last argument turns each case's name into the test name suffix. GoogleTest accepts only
// letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    BothDungeons, DungeonClearTest,
    ::testing::Values(DungeonCase{"Awakening", Define::DungeonType::AwakeningStone, CurrencyType::AwakeningStone,
                                  []() -> DbField<int64_t>& { return DbUserCurrency::Get(0).AwakeningDungeonTicket; },
                                  []() -> DbField<int64_t>& { return DbUserCurrency::Get(0).AwakeningStone; },
                                  []() -> DbField<int32_t>& { return DbUserLevel::Get(0).AwakeningStoneDungeonStage; },
                                  "DungeonAwakening"},
                      DungeonCase{
                          "SkillGrowth", Define::DungeonType::SkillGrowthStone, CurrencyType::SkillGrowthStone,
                          []() -> DbField<int64_t>& { return DbUserCurrency::Get(0).SkillGrowthDungeonTicket; },
                          []() -> DbField<int64_t>& { return DbUserCurrency::Get(0).SkillGrowthStone; },
                          []() -> DbField<int32_t>& { return DbUserLevel::Get(0).SkillGrowthStoneDungeonStage; },
                          "DungeonSkillBooster"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelControllerTest, StageSettingsComeFromTheFieldOrTheDungeonBeingPlayed) {
    StandOn(3, false);
    EXPECT_EQ(C().GetStageType(), StageType::Boss);
    EXPECT_EQ(C().GetStageGoalCount(), 2);
    EXPECT_EQ(C().GetMonsterAttack(), 30);
    EXPECT_EQ(C().GetMonsterHp(), 300);
    EXPECT_EQ(C().GetName(), "Stage 3");
    EXPECT_EQ(C().GetBackground(), "Field2");
    EXPECT_FALSE(C().GetIsStageClear());
    // One draw could hit a valid id by luck; repeating it makes an id from outside the stage's
    // list likely to show up.
    for (int i = 0; i < 50; ++i) {
        int32_t id = C().GetRandomMonster().Id;
        EXPECT_TRUE(id == 1 || id == 2) << id;
    }

    // The dungeon is set by hand, without EnterDungeon, so the field play is not failed. CurStage
    // goes first, so anything that reacts to the CurDungeon change already finds stage 4.
    Field().CurStage = 4;
    Field().CurDungeon.SetValue(Define::DungeonType::SkillGrowthStone);
    EXPECT_EQ(C().GetStageType(), StageType::Normal);
    EXPECT_EQ(C().GetStageGoalCount(), 5);
    EXPECT_EQ(C().GetMonsterHp(), 40'000);
    EXPECT_EQ(C().GetName(), "각성석 던전");
    EXPECT_EQ(C().GetBackground(), "Dungeon");
    EXPECT_EQ(C().GetRandomMonster().Id, 3);
    EXPECT_FALSE(C().GetIsStageClear());
    for (int i = 0; i < 5; ++i) PlayController::I().KillMonster();
    // The fifth kill cleared and left the dungeon.
    EXPECT_EQ(Field().CurDungeon.Value(), Define::DungeonType::Field);

    // A value outside the known kinds of play must raise DungeonTypeError instead of falling back
    // to the field settings.
    Field().CurDungeon.SetValue(static_cast<Define::DungeonType>(7));
    // Caught by hand because the message is checked as well. FAIL returns from the test, so a
    // getter that accepts the value stops it here.
    try {
        C().GetStageType();
        FAIL() << "an unknown kind of play was accepted";
    } catch (const DungeonTypeError& e) {
        EXPECT_STREQ(e.what(), "잘못된 던전 타입");
    }
    EXPECT_THROW(C().OnStageClear(static_cast<Define::DungeonType>(7), 1), DungeonTypeError);
}

TEST_F(LevelControllerTest, MonstersAreDrawnUniformlyFromTheStageList) {
    auto stages = DbStageLevel::All();
    stages[0].Monsters = {1, 2, 3};
    DbStageLevel::SetRecords(stages);
    // Each of the 3 monsters is expected 1000 times in 3000 draws. The standard deviation is about
    // 26, so a tolerance of 120 rarely fails by chance yet still catches a skewed draw.
    std::map<int32_t, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[C().GetRandomMonster().Id];
    // An id that was never drawn has no entry in the map, so the loop below could not notice it
    // without this check.
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [id, n] : seen) EXPECT_NEAR(n, 1000, 120) << id;
}

// SetFirstStage moves at most one stage. From the cleared boss stage 3 it enters the pass stage 4
// uncleared, whereas a clear with auto-progress on would skip to 5.
TEST_F(LevelControllerTest, TheFirstStageMovesOnOnlyFromAClearedStageWithAutoProgress) {
    struct Case {
        bool autoProgress;
        int32_t stage;
        bool cleared;
        int32_t stageAfter;
        bool clearedAfter;
    };
    const Case cases[] = {
        {true, 3, true, 4, false},                  // into the pass stage, not jumped, not cleared
        {true, 3, false, 3, false},                 // not cleared: stays
        {false, 3, true, 3, true},                  // auto-progress off: stays
        {true, StageCount, true, StageCount, true}, // the last stage: stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ControllerRegistry::ResetForTests();
        InstallProgressionRecords(c.autoProgress);
        StandOn(c.stage, c.cleared);
        C().SetFirstStage();
        EXPECT_EQ(Level().Stage.Value(), c.stageAfter);
        EXPECT_EQ(Level().IsStageClear.Value(), c.clearedAfter);
        EXPECT_EQ(LevelController::StageMeta().Id, c.stageAfter);
    }
}

TEST_F(LevelControllerTest, GoNextStageAtTheLastStageChangesNothing) {
    StandOn(StageCount, true);
    StartField();
    int32_t gameOvers = Field().GameOverCount();
    EXPECT_FALSE(C().GoNextStage());
    EXPECT_EQ(Level().Stage.Value(), StageCount);
    EXPECT_EQ(Field().GameOverCount(), gameOvers);

    // The count read earlier remains the baseline after the reset: the refused move added nothing,
    // and this successful one adds a single game over.
    ControllerRegistry::ResetForTests();
    StandOn(1, true);
    EXPECT_TRUE(C().GoNextStage());
    EXPECT_EQ(Level().Stage.Value(), 2);
    EXPECT_EQ(Field().GameOverCount(), gameOvers + 1);
}

TEST_F(LevelControllerTest, FieldKillsPayTheStageExperienceRaisedByTheExpBonus) {
    StandOn(3, false);
    auto rewards = DbStageReward::All();
    // Index 2 is stage 3. A fifth of 33 is not a whole number, so truncating to 39 can be told
    // apart from rounding to 40.
    rewards[2].Exp = 33;
    DbStageReward::SetRecords(rewards);
    C().GetMonsterKillReward();
    EXPECT_EQ(Level().Exp.Value(), 33); // bonus level 0: exactly the table's figure

    LevelPointController::ExpBonusRate().LevelUp(4); // 4 levels x 5 % = 20 %
    C().GetMonsterKillReward();
    EXPECT_EQ(Level().Exp.Value(), 33 + 39); // 33 x 1.2 = 39.6, truncated
}

// After Init the total is expected to follow each change without being asked to recalculate. At
// the start it equals the two stat sums alone, so weapons and accessories add nothing until one is
// raised.
TEST_F(LevelControllerTest, CombatPowerSumsWeaponsAccessoriesAndBothStatKindsAndFollowsThem) {
    LevelController::I().Init();
    int64_t base = StatController::I().GetPower() + LevelPointController::I().GetPower();
    EXPECT_EQ(Level().Power.Value(), base);

    Weapon(1).Growth.SetValue(3); // Normal growth power row
    int64_t weapon = Weapon(1).Power.Value();
    EXPECT_GT(weapon, 0);
    EXPECT_EQ(Level().Power.Value(), base + weapon);

    DbUserAccessory::Get(6).Awakening.SetValue(2); // Magic awakening power row
    int64_t accessory = DbUserAccessory::Get(6).Power.Value();
    EXPECT_GT(accessory, 0);
    EXPECT_EQ(Level().Power.Value(), base + weapon + accessory);

    StatController::Attack().LevelUp(2);
    LevelPointController::SkillDamageRate().LevelUp(3);
    EXPECT_EQ(Level().Power.Value(),
              StatController::I().GetPower() + LevelPointController::I().GetPower() + weapon + accessory);
    // The equality above would also hold if neither stat level-up had changed any power, so this
    // checks that the total really grew.
    EXPECT_GT(Level().Power.Value(), base + weapon + accessory);
}

} // namespace

namespace {

// Follows the start of play from end to end: the cleared stage 2 leads to boss stage 3, whose goal
// of 2 is met by two kills. Auto-progress then goes past the pass stage 4 to 5, and only the boss
// clear is reported, since moving on from stage 2 is not a clear.
TEST_F(LevelControllerTest, TheFieldStartMakesTheControllersAndMovesOnFromAClearedStageWithAFreshPlay) {
    SetAutoProgress(true);
    StandOn(2, true);
    ControllerStartup::InitRoot();
    LevelController::I().SetFirstStage();
    EXPECT_EQ(Level().Stage.Value(), 3);
    EXPECT_FALSE(Level().IsStageClear.Value());
    // The play counts for the boss stage entered, with its timer.
    EXPECT_TRUE(Play().CheckKillCount.Value());
    EXPECT_TRUE(PlayController::I().IsTimerRunning());
    EXPECT_EQ(Play().TimeLimit.Value(), BossTime);
    PlayController::I().KillMonster();
    PlayController::I().KillMonster();
    EXPECT_EQ(Level().Stage.Value(), 5); // the boss cleared, the pass stage jumped
    EXPECT_EQ(Results.Clears.size(), 1u);
}

} // namespace
