/*
 * Runs the hero through spawning, targeting, striking, walking, joystick control, dash, buffs,
 * healing and death. Without input the hero picks a target in Idle, closes in during Moving and
 * strikes in Action, one state per frame when the target is already in reach, so the tests count
 * frames up to the first blow and seconds after it. Expected damage and healing are worked out
 * from the same totals the hero uses, so they do not depend on fixed balance numbers. Death and
 * game over share the field's timeline: hero back after 1 s, field running again after 2 s.
 */
#include "HeroFixture.h"

#include "Data/DbUser/DbUserLevel.h"
#include "Managers/Base/UpdateManager.h"

namespace {
using State = ::Player::PlayerState;

class PlayerTest : public HeroFixture {};

TEST_F(PlayerTest, SpawnFillsHealthFromTheTotalsAndRegisters) {
    ::Player* hero = SpawnHero();
    EXPECT_EQ(Manager::Player(), hero);
    EXPECT_EQ(hero->State(), State::Idle);
    EXPECT_EQ(hero->GetStat().Hp, Totals().Hp());
    EXPECT_EQ(hero->GetStat().maxHp, Totals().Hp());
    EXPECT_EQ(hero->Position(), FieldManager::PlayerStart);
    // The hero gets its frames through this list; death takes it out again.
    EXPECT_TRUE(Manager::Updates().Contains(hero));
    EXPECT_NE(hero->WeaponEffectParent(), nullptr);
}

TEST_F(PlayerTest, AttackRangeFollowsTheStageType) {
    ::Player* hero = SpawnHero();
    EXPECT_FLOAT_EQ(hero->GetStat().AttackRange(), 1.0f);
    // On to stage 3, a boss stage: the next attempt spawns the hero with the longer reach.
    ASSERT_TRUE(LevelController::I().GoNextStage());
    // Long enough for the whole timeline of the stage change, with its reset at 1 s and its spawn
    // at 2 s, before the next one begins.
    Seconds(2.1);
    ASSERT_TRUE(LevelController::I().GoNextStage());
    Seconds(2.1);
    ASSERT_EQ(LevelController::I().GetStageType(), StageType::Boss);
    EXPECT_FLOAT_EQ(hero->GetStat().AttackRange(), 1.8f);
    // 1.8 squared; the tolerance covers float rounding.
    EXPECT_NEAR(hero->GetStat().SqrAttackRange, 3.24f, 1e-5f);
}

// The target is picked in Idle and the range tested in Moving: a monster in range is struck at
// the attack clip's hit moment, once per clip.
TEST_F(PlayerTest, StrikeLandsAtTheHitMomentWithCriticalAndBuff) {
    struct Case {
        const char* Name;
        bool Critical;
        float Buff; // percent
    };
    const Case cases[] = {{"plain", false, 0}, {"critical", true, 0}, {"buffed", false, 30}, {"both", true, 30}};
    ::Player* hero = SpawnHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetCertainCritical(c.Critical);
        // Each case starts over from Idle at the same place, since the hero is shared by all four.
        hero->Spawn(FieldManager::PlayerStart.X, FieldManager::PlayerStart.Y);
        // 100 s outlasts the case, so the buff cannot run out before the strike.
        if (c.Buff > 0) hero->SetAttackBuff(c.Buff, 100);
        ::Monster* monster = Place(FieldManager::PlayerStart + Engine::Vec3{0.5f, 0, 0});
        Frames(1);
        EXPECT_EQ(hero->State(), State::Moving);
        EXPECT_EQ(hero->Target(), monster);
        // The monster is 0.5 away and the reach is 1.0, so this frame goes straight from Moving to
        // Action.
        Frames(1);
        EXPECT_EQ(hero->State(), State::Action);
        EXPECT_EQ(Damage(*monster), 0) << "nothing before the hit moment";
        Seconds(1.2);
        const int64_t base = c.Critical ? Totals().CriticalDamage() : Totals().Attack();
        ASSERT_GT(base, 0);
        // Computed in float and then truncated. A 30 percent buff on a base of 15 would give 19.5
        // and count as 19.
        EXPECT_EQ(Damage(*monster), static_cast<int64_t>((1.0f + c.Buff * 0.01f) * static_cast<float>(base)))
            << "one strike in the first clip";
        EXPECT_EQ(hero->State(), State::Action) << "the target is still in range: the next strike follows";
        // Removes the target, and the frame after it lets the hero notice, so that the next case's
        // monster is the one picked.
        monster->Clear();
        Frames(1);
    }
}

TEST_F(PlayerTest, WalksToAFarTargetAndLooksAtIt) {
    ::Player* hero = SpawnHero();
    Place(FieldManager::PlayerStart + Engine::Vec3{-4, 0, 0});
    // Lets the hero pick its target and set off first, so that the second measured below is spent
    // walking.
    Frames(2);
    EXPECT_EQ(hero->State(), State::Moving);
    const float x = hero->Position().X;
    Seconds(1);
    // One second at the hero's move speed, to the left; the tolerance leaves room for a frame's
    // step.
    EXPECT_NEAR(hero->Position().X, x - Totals().MoveSpeed() * 1.0f, 0.05f);
    EXPECT_EQ(hero->Root()->LocalScale(), Define::LookLeft);
}

TEST_F(PlayerTest, DeathEndsTheAttemptAndTheNextSpawnRestoresTheHero) {
    ::Player* hero = SpawnHero();
    // More than the hero has, to show that health stops at 0.
    hero->Attacked(hero->GetStat().Hp + 5);
    EXPECT_EQ(hero->GetStat().Hp, 0);
    EXPECT_EQ(hero->State(), State::Die);
    EXPECT_EQ(hero->Animation(), "Die");
    EXPECT_TRUE(Field().IsGameOver());
    EXPECT_EQ(Results.Failures, 1);
    EXPECT_FALSE(Manager::Updates().Contains(hero));
    hero->Attacked(1);
    EXPECT_EQ(Results.Failures, 1) << "hits after death change nothing";
    Seconds(1.1);
    EXPECT_EQ(hero->State(), State::Idle) << "the reset after 1 s spawns the hero again";
    EXPECT_EQ(hero->GetStat().Hp, Totals().Hp());
    Seconds(1.0);
    EXPECT_FALSE(Field().IsGameOver());
}

TEST_F(PlayerTest, GameOverFreezesTheHeroWhichIgnoresHits) {
    ::Player* hero = SpawnHero();
    const int64_t hp = hero->GetStat().Hp;
    hero->SetHitAction([] {});
    Field().GameOver(true);
    EXPECT_FALSE(hero->HasHitAction()) << "a skill's pending hit does not carry into the next attempt";
    EXPECT_EQ(hero->State(), State::Die);
    // A game over from outside uses the same state as death, which is why hits are ignored, but it
    // shows the Idle clip instead of Die.
    EXPECT_EQ(hero->Animation(), "Idle");
    hero->Attacked(1);
    EXPECT_EQ(hero->GetStat().Hp, hp);
}

// A second buff overwrites the first; the first one's end still clears the factor.
TEST_F(PlayerTest, AttackBuffsDoNotStack) {
    ::Player* hero = SpawnHero();
    hero->SetAttackBuff(20, 10);
    Seconds(2);
    hero->SetAttackBuff(50, 10);
    EXPECT_FLOAT_EQ(hero->SkillAttackBuff(), 0.5f);
    // 9.5 s after the first buff and 7.5 s after the second. The next check is at 10.5 s, when the
    // first has ended and the second would still have 1.5 s to run.
    Seconds(7.5);
    EXPECT_FLOAT_EQ(hero->SkillAttackBuff(), 0.5f);
    Seconds(1);
    EXPECT_FLOAT_EQ(hero->SkillAttackBuff(), 0.0f);
}

TEST_F(PlayerTest, HealingOverTimeHealsOncePerIntervalStartingAtOnce) {
    ::Player* hero = SpawnHero();
    // Truncated to whole health per heal, so three heals are three times this number and not 60
    // percent rounded once.
    const int64_t heal = static_cast<int64_t>(20.0f * static_cast<float>(Totals().Hp()) * 0.01f);
    ASSERT_GT(heal, 0);
    const int64_t regen = Totals().HpRecovery();
    // Starts from 1 to leave as much room as possible below the maximum, where healing is cut off.
    hero->GetStat().Hp = 1;
    hero->HpRecoveryBuff(20, 1, 3);
    EXPECT_EQ(hero->GetStat().Hp, 1 + heal);
    // Past 3 s, where a fourth heal would show.
    Seconds(3.5);
    // Three heals (0, 1, 2 s) plus the regeneration's three seconds.
    EXPECT_EQ(hero->GetStat().Hp, std::min(1 + 3 * heal + 3 * regen, hero->GetStat().maxHp));
}

TEST_F(PlayerTest, JoystickMovesWithinItsLimitsAndReleaseGoesBackToIdle) {
    // Where the hero ends on the axis it was pushed along.
    struct Case {
        float Vertical, Horizontal;
        float End;
    };
    // Right and left end at the hero's own X limits, up at Y 0 and down at Y -5.34.
    const Case cases[] = {{0, 1, ::Player::MaxX}, {0, -1, ::Player::MinX}, {1, 0, 0.0f}, {-1, 0, -5.34f}};
    ::Player* hero = SpawnHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Vertical << ", " << c.Horizontal);
        hero->Spawn(FieldManager::PlayerStart.X, FieldManager::PlayerStart.Y);
        hero->OnJoystickStart();
        // Given once and held: the hero keeps walking this way for the 15 s below, until a limit
        // stops it.
        hero->OnJoystick(c.Vertical, c.Horizontal);
        EXPECT_EQ(hero->State(), State::Moving);
        Seconds(15);
        const Engine::Vec3 pos = hero->Position();
        EXPECT_FLOAT_EQ(c.Horizontal != 0 ? pos.X : pos.Y, c.End);
        hero->OnJoystickEnd();
        EXPECT_EQ(hero->State(), State::Idle);
        // Letting go hands control back to the automatic search for targets.
        EXPECT_TRUE(hero->AutoMove());
    }
}

TEST_F(PlayerTest, DashMovesAwayFromTheNearestMonsterWithinTheField) {
    ::Player* hero = SpawnHero({2, -2, 0});
    hero->Pushed(3, nullptr);
    Seconds(0.5);
    EXPECT_EQ(hero->Position(), (Engine::Vec3{2, -2, 0})) << "no monster: no dash";
    Place({3, -2, 0});
    // As the dash skill does it: a striking clip that holds the hero still.
    hero->DoSkill("Skill_Dash", true, false, false);
    // The monster stands to the right at X 3, so the dash goes left from X 2: 2 - 3 = -1, which
    // the field's edge cuts off at 0.
    hero->Pushed(3, nullptr);
    // The dash ends where the field's clamp stops it; then the hero walks back to its target.
    float least = hero->Position().X;
    // The smallest X is tracked frame by frame, because the hero walks back towards the monster
    // within these 30 frames and its last position would not show how far the dash went.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        least = std::min(least, hero->Position().X);
        EXPECT_NEAR(hero->Position().Y, -2.0f, 1e-4f);
    }
    EXPECT_NEAR(least, 0.0f, 1e-4f) << "kept on the field, not past its edge";
    EXPECT_NE(hero->State(), State::Action) << "back to Idle (and on to its target) after the dash";
}

TEST_F(PlayerTest, TheTotalsSetTheMaximumThroughThePort) {
    ::Player* hero = SpawnHero();
    const int64_t hp = hero->GetStat().Hp;
    // Goes through the port instead of the hero itself, which shows that spawning connected the
    // two.
    PlayerStatsPort::Current().SetMaxHp(hp + 100);
    EXPECT_EQ(hero->GetStat().maxHp, hp + 100);
    EXPECT_EQ(hero->GetStat().Hp, hp + 100) << "a larger maximum heals by the difference";
    PlayerStatsPort::Current().SetMaxHp(hp - 10);
    // Health now stands 110 above the maximum of hp - 10 and is not cut down to it.
    EXPECT_EQ(hero->GetStat().Hp, hp + 100) << "a smaller one leaves health as it is";
}
} // namespace
