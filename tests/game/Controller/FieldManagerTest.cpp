/*
 * Checks how an attempt on the field ends and how a dungeon is left again. The tests step time
 * with Seconds and end attempts through GameOver, whose flag decides whether a failure reaches
 * Results. Changes of CurDungeon are recorded in order, so a return to the field shows up as an
 * event and not just as a final value.
 */
#include "ProgressionFixture.h"

namespace {

using FieldManagerTest = ProgressionFixture;

TEST_F(FieldManagerTest, AGameOverEndsTheAttemptAndTheNextOneStartsAfterTheFade) {
    StartField();
    FieldManager& field = Field();
    EXPECT_FALSE(field.IsGameOver());
    field.GameOver(true);
    EXPECT_TRUE(field.IsGameOver());
    EXPECT_EQ(Results.Failures, 0); // a win reports no failure
    // The two steps straddle SpawnDelay: half a second before it the attempt is still over, half a
    // second after it the next one runs.
    Seconds(FieldManager::SpawnDelay - 0.5);
    EXPECT_TRUE(field.IsGameOver());
    Seconds(1.0);
    EXPECT_FALSE(field.IsGameOver());
}

TEST_F(FieldManagerTest, AnyEndInsideADungeonReturnsToTheFieldFirst) {
    struct Case {
        const char* name;
        bool isWin;
        int32_t failures;
    };
    for (const Case& c : {Case{"a win", true, 1}, Case{"a loss", false, 2}}) {
        SCOPED_TRACE(c.name);
        ControllerRegistry::ResetForTests();
        InstallProgressionRecords(false);
        Results.Failures = 0;
        StartField();
        std::vector<Define::DungeonType> seen;
        auto token = Field().CurDungeon.ValueChanged.Subscribe(
            [&](ControllerField<>&) { seen.push_back(Field().CurDungeon.Value()); });
        Field().EnterDungeon(Define::DungeonType::SkillGrowthStone, 3);
        EXPECT_EQ(Field().CurStage, 3);
        EXPECT_EQ(Results.Failures, 1); // entering fails the field play that was left

        Field().GameOver(c.isWin);
        EXPECT_EQ(Field().CurDungeon.Value(), Define::DungeonType::Field);
        // Entering already reported one failure, so a win leaves 1 and a loss makes it 2.
        EXPECT_EQ(Results.Failures, c.failures);
        EXPECT_EQ(seen, (std::vector<Define::DungeonType>{Define::DungeonType::SkillGrowthStone,
                                                          Define::DungeonType::Field}));
        // The stage settings are the field stage's again.
        EXPECT_EQ(LevelController::I().GetStageGoalCount(), 3);
        Field().CurDungeon.ValueChanged.Unsubscribe(token);
    }
}

} // namespace
