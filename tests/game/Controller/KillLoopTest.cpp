#include "ProgressionFixture.h"

// The whole loop headless: monsters die one per frame through PlayController.KillMonster, as the
// field will make them, and the rules pay, clear, move on and fail on their own.
namespace {

class KillLoopTest : public ProgressionFixture {
protected:
    // Kills one monster a frame until `done` or `limit` kills.
    template <typename Done>
    int KillUntil(Done done, int limit) {
        int kills = 0;
        while (!done() && kills < limit) {
            PlayController::I().KillMonster();
            ++kills;
            Frames(1);
        }
        return kills;
    }
};

TEST_F(KillLoopTest, KillsPayClearTheStageAtItsGoalAndABossTimerFailsTheStage) {
    auto rewards = DbStageReward::All();
    rewards[0].WeaponProbability = 100;
    rewards[0].Weapons = {1};
    rewards[1].AccessoryProbability = 100;
    rewards[1].Accessories = {2};
    DbStageReward::SetRecords(rewards);
    SetAutoProgress(true);
    StartField();
    LevelController::I().SetFirstStage();

    // Stage 1 (goal 3): every kill pays gold, exp and a weapon; the third clears and moves on.
    int kills = KillUntil([] { return Level().Stage.Value() != 1; }, 10);
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(Currency().Gold.Value(), 300);
    EXPECT_EQ(Level().Exp.Value(), 30);
    EXPECT_EQ(Weapon(1).Count.Value(), 3);
    EXPECT_TRUE(Weapon(1).Have.Value());
    EXPECT_EQ(Weapon(1).Growth.Value(), 1);
    EXPECT_EQ(Currency().Dia.Value(), 5);
    EXPECT_EQ(Level().Stage.Value(), 2);
    EXPECT_FALSE(Level().IsStageClear.Value());

    // Stage 2 (goal 3) likewise, into the boss stage 3.
    kills = KillUntil([] { return Level().Stage.Value() != 2; }, 10);
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(DbUserAccessory::Get(2).Count.Value(), 3);
    EXPECT_EQ(Level().Stage.Value(), 3);
    EXPECT_EQ(Play().TimeLimit.Value(), BossTime);

    // The boss stage: one kill of its two, then the timer runs out.
    PlayController::I().KillMonster();
    Seconds(BossTime + 0.5);
    EXPECT_EQ(Results.Failures, 1);
    EXPECT_EQ(Level().Stage.Value(), 2);
    EXPECT_TRUE(Level().IsStageClear.Value());
    EXPECT_FALSE(DbUserSetting::Get(0).IsAutoProgress.Value());
    EXPECT_FALSE(PlayController::I().IsTimerRunning());

    // Hunting the cleared stage pays on and never clears again.
    int64_t gold = Currency().Gold.Value();
    KillUntil([] { return false; }, 20);
    EXPECT_EQ(Currency().Gold.Value(), gold + 20 * 200);
    EXPECT_EQ(Level().Stage.Value(), 2);
    EXPECT_EQ(Results.Clears.size(), 2u);

    // The experience is there to level up with.
    EXPECT_TRUE(LevelController::I().CanLevelUp());
    LevelController::I().LevelUp();
    EXPECT_EQ(Level().Level.Value(), 2);

    // The field settles: the last game over's delayed steps ran.
    Seconds(3);
    EXPECT_FALSE(Field().IsGameOver());
}

} // namespace
