#include "game/Field/FieldFixture.h"

#include "Controller/PlayController.h"

namespace {

using BossStageTest = FieldFixture;

// Stage 3 of the fixture is a boss stage with a 5 s limit and a goal of 2 kills.
TEST_F(BossStageTest, ABossStageRunsItsTimerAndRunningOutFailsItBackToTheStageBefore) {
    Restart(3);
    FieldManager& field = Field();
    field.Init();
    ASSERT_GE(field.Monsters().Count(), 1u);
    EXPECT_TRUE(field.Monsters().At(0).Value->Stat().IsBoss());
    EXPECT_TRUE(PlayController::I().IsTimerRunning());
    EXPECT_EQ(Play().TimeLimit.Value(), BossTime);
    Seconds(2.0);
    EXPECT_FALSE(field.IsGameOver());
    Seconds(3.5); // the limit runs out before the two kills
    EXPECT_TRUE(field.IsGameOver());
    EXPECT_EQ(Results.Failures, 1);
    EXPECT_EQ(Level().Stage.Value(), 2); // an uncleared stage falls back one
    Seconds(2.0);
    // The next attempt is on stage 2: ordinary monsters, no timer.
    EXPECT_FALSE(field.IsGameOver());
    ASSERT_GE(field.Monsters().Count(), 1u);
    for (const auto& e : field.Monsters()) EXPECT_FALSE(e.Value->Stat().IsBoss());
    EXPECT_FALSE(PlayController::I().IsTimerRunning());
}

TEST_F(BossStageTest, KillingTheBossesInTimeClearsTheStageAndMovesOn) {
    Restart(3);
    FieldManager& field = Field();
    field.Init();
    Seconds(0.5);
    int kills = 0;
    for (int tries = 0; kills < 2 && tries < 8; ++tries) {
        for (const auto& e : field.Monsters())
            if (!e.Value->IsDead() && kills < 2) {
                e.Value->Attacked(1'000'000, false);
                ++kills;
            }
        if (kills < 2) Seconds(0.5);
    }
    ASSERT_EQ(kills, 2); // the next wave came within the limit
    EXPECT_EQ(Results.Clears.size(), 1u);
    EXPECT_EQ(Level().Stage.Value(), 4); // a boss stage moves on even without automatic progress
    EXPECT_TRUE(field.IsGameOver());
    Seconds(2.1);
    EXPECT_FALSE(field.IsGameOver());
}

} // namespace
