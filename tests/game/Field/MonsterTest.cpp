/*
 * Follows single monsters through simulated time: status marks, stuns, the hit flash, death,
 * pushes, reuse from the pool and changes of health. A test places a monster, acts on it, lets
 * time run with Frames or Seconds at 60 frames to the second, and reads its state back. Monsters
 * have 100 health here, which the damage numbers rely on. Where a test changes records, it calls
 * Restart before it places a monster, and the health rules are tested on a Stat with no monster
 * behind it.
 */
#include "game/Field/FieldFixture.h"

#include "Field/Features/Stat.h"

namespace {

using MonsterTest = FieldFixture;

TEST_F(MonsterTest, AStatusMarkIsRefusedWhileOneIsHeldAndEndsOnItsOwnTime) {
    ::Monster* m = Place(Center);
    m->ChangeStatus(MonsterStatus::Poison, ::Monster::StatusDuration(MonsterStatus::Poison));
    m->ChangeStatus(MonsterStatus::Electric, ::Monster::StatusDuration(MonsterStatus::Electric));
    EXPECT_EQ(m->Status(), MonsterStatus::Poison);
    Seconds(2.5); // the refused Electric would have ended by now
    EXPECT_EQ(m->Status(), MonsterStatus::Poison);
    // 3.1 s in all, just past Poison's 3 s.
    Seconds(0.6);
    EXPECT_EQ(m->Status(), MonsterStatus::Normal);
    // A new mark is accepted again once the old one has ended.
    m->ChangeStatus(MonsterStatus::Chill, 2.0f);
    EXPECT_EQ(m->Status(), MonsterStatus::Chill);
}

TEST_F(MonsterTest, StatusDurationsFollowTheMark) {
    struct Case {
        MonsterStatus status;
        float seconds;
    };
    // These durations are small whole numbers, which a float holds exactly, so plain equality will
    // do.
    for (const Case& c :
         {Case{MonsterStatus::Poison, 3}, Case{MonsterStatus::Electric, 2}, Case{MonsterStatus::Chill, 2},
          Case{MonsterStatus::Airborne, 1}, Case{MonsterStatus::Panic, 2}, Case{MonsterStatus::Blind, 2}})
        EXPECT_EQ(::Monster::StatusDuration(c.status), c.seconds) << EnumName(c.status);
}

TEST_F(MonsterTest, AStunFreezesAndItsEndReleasesTheMonsterTheFirstEndingWins) {
    ::Monster* m = Place(Center);
    Frames(2);
    EXPECT_EQ(m->State(), MonsterState::Moving);
    m->Stun(2.0f);
    EXPECT_EQ(m->State(), MonsterState::Stun);
    EXPECT_EQ(m->AnimatorSpeed(), 0.0f);
    Seconds(1.0);
    m->Stun(3.0f); // 1 s of the first is left: that one frees it
    // 1.9 s after the first stun, and 2.1 s after the next wait. The second stun alone would have
    // lasted until 4 s.
    Seconds(0.9);
    EXPECT_EQ(m->State(), MonsterState::Stun);
    Seconds(0.2);
    EXPECT_NE(m->State(), MonsterState::Stun);
    EXPECT_EQ(m->AnimatorSpeed(), 1.0f);
    Frames(1);
    EXPECT_EQ(m->State(), MonsterState::Moving);
}

TEST_F(MonsterTest, AMonsterKilledDuringAStunDiesAtNormalSpeedAndStaysDead) {
    ::Monster* m = Place(Center);
    m->Stun(0.5f);
    m->Attacked(1'000'000, false);
    EXPECT_TRUE(m->IsDead());
    EXPECT_STREQ(m->Clip(), "Die");
    EXPECT_EQ(m->AnimatorSpeed(), 1.0f);
    // Runs past the end of the 0.5 s stun, whose release must not bring a dead monster back into
    // action.
    Seconds(0.7);
    EXPECT_TRUE(m->IsDead());
    EXPECT_EQ(Play().KillCount.Value(), 1);
    // A second blow on the dead counts nothing.
    m->Attacked(1'000'000, false);
    EXPECT_EQ(Play().KillCount.Value(), 1);
}

TEST_F(MonsterTest, AHitFlashesAndShakesTheBodyAndTheDeathFadesItOut) {
    ::Monster* m = Place(Center);
    // Taken before the blow, since the shake moves the local position. The later comparison is
    // exact, so the body must return to this very spot.
    const Engine::Vec3 rest = m->GetTransform()->LocalPosition();
    m->Attacked(10, true);
    EXPECT_EQ(m->Stat().Hp, 90);
    EXPECT_TRUE(m->IsBlinking());
    Frames(6); // 0.1 s: rising towards the flash colour
    EXPECT_GT(m->Tint().R, 0.3f);
    EXPECT_NE(m->GetTransform()->LocalPosition(), rest);
    Seconds(0.4);
    EXPECT_FALSE(m->IsBlinking());
    EXPECT_EQ(m->Tint(), (Engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(m->GetTransform()->LocalPosition(), rest);

    // Exactly the health that is left: reaching 0 is enough to die.
    m->Attacked(90, false);
    EXPECT_TRUE(m->IsDead());
    Seconds(0.5);
    // Halfway through a fade of about one second. The next wait goes past its end, when the
    // monster leaves the table and its tint is put back.
    EXPECT_NEAR(m->Tint().A, 0.5f, 0.1f);
    Seconds(0.6);
    EXPECT_EQ(Field().FindMonster(m->Id()), nullptr);
    EXPECT_EQ(m->Tint(), (Engine::Color{0, 0, 0, 1})); // ready for its next spawn
}

TEST_F(MonsterTest, APushStaysInsideTheFieldAndAGatherSlidesToItsPoint) {
    ::Monster* m = Place({22.0f, -3.42f, 0.0f});
    Frames(1);
    // The monster stands level with the centre, so the push runs along X alone and Y must come out
    // unchanged.
    m->Pushed(5.0f); // away from the centre: to the right edge
    EXPECT_TRUE(m->IsMovingFast());
    Frames(20);
    EXPECT_TRUE(m->IsMovingFast()); // about half a second of steps
    // 40 frames, about 0.67 s, since the push began.
    Frames(20);
    EXPECT_FALSE(m->IsMovingFast());
    EXPECT_NEAR(m->Position().X, FieldManager::BoundaryX, 1e-3);
    EXPECT_NEAR(m->Position().Y, -3.42f, 1e-3);

    m->Gather({10.0f, -2.0f, 0.0f});
    Frames(40);
    EXPECT_NEAR(m->Position().X, 10.0f, 1e-3);
    EXPECT_NEAR(m->Position().Y, -2.0f, 1e-3);
}

TEST_F(MonsterTest, ClearStopsEveryTimerAndAPooledMonsterStartsAfresh) {
    ::Monster* m = Place(Center);
    // Stun, mark and hit flash are all still running when Clear is called, so each of them could
    // leak into the next use.
    m->Stun(5.0f);
    m->ChangeStatus(MonsterStatus::Blind, 5.0f);
    m->Attacked(10, false);
    m->Clear();
    EXPECT_EQ(Field().FindMonster(m->Id()), nullptr);
    EXPECT_FALSE(m->IsBlinking());
    // The same pooled copy comes back for the next monster of that kind.
    ::Monster* again = Place(Center);
    // Being the same object is what gives the checks below their meaning: a fresh one could carry
    // nothing over.
    EXPECT_EQ(again, m);
    EXPECT_EQ(again->State(), MonsterState::Idle);
    EXPECT_EQ(again->Status(), MonsterStatus::Normal);
    EXPECT_EQ(again->Stat().Hp, 100);
    // The old stun would have held for 5 s; moving after half a second shows that it is gone.
    Seconds(0.5);
    EXPECT_EQ(again->State(), MonsterState::Moving);
}

TEST_F(MonsterTest, StatHealthAndMaximumFollowTheirRules) {
    Stat stat(nullptr);
    stat.ApplyMaxHp(100, true);
    EXPECT_EQ(stat.Hp, 100);
    // The result tells whether the blow brought health to 0: false with 70 left, true for the 500
    // below, where health stops at 0 instead of going negative.
    EXPECT_FALSE(stat.Attacked(30));
    EXPECT_EQ(stat.Hp, 70);
    stat.ApplyMaxHp(150, false); // a larger maximum heals by the difference
    EXPECT_EQ(stat.Hp, 120);
    stat.ApplyMaxHp(50, false); // a smaller one leaves the health above it
    EXPECT_EQ(stat.Hp, 120);
    EXPECT_GT(stat.Ratio(), 1.0f);
    // Recovery caps at the maximum even when health is already above it, so 120 + 10 drops to 50.
    stat.Recovery(10);
    EXPECT_EQ(stat.Hp, 50);
    EXPECT_TRUE(stat.Attacked(500));
    EXPECT_EQ(stat.Hp, 0);
    EXPECT_EQ(stat.Ratio(), 0.0f);
    // Healing by the difference would give 80 - 50 = 30; from 0 the full 80 is set instead.
    stat.ApplyMaxHp(80, false); // from 0, health fills
    EXPECT_EQ(stat.Hp, 80);
}

TEST_F(MonsterTest, AMonstersAttackIsItsMultiplierOfTheStagesTruncatedAndItsBarMirrorsWithIt) {
    std::vector<DbMonster> monsters;
    // A copy, so that the row can be edited and then installed as the whole monster table.
    DbMonster row = DbMonster::Get(1);
    row.AttackMultiplier = 1.5f;
    row.AttackRange = 2.0f;
    monsters.push_back(row);
    DbMonster::SetRecords(monsters);
    std::vector<DbStageLevel> stages;
    DbStageLevel::ForEach([&](const DbStageLevel& r) { stages.push_back(r); });
    stages[0].MonsterAttack = 7;
    DbStageLevel::SetRecords(stages);
    Restart();
    ::Monster* m = Place(Center);
    EXPECT_EQ(m->Stat().Attack, 10); // 10.5 truncated
    // The range is kept squared: 2 x 2.
    EXPECT_FLOAT_EQ(m->Stat().SqrAttackRange, 4.0f);
    Engine::Transform* bar = m->Stat().hpBar.Get();
    ASSERT_NE(bar, nullptr);
    m->Attacked(25, false);
    EXPECT_FLOAT_EQ(bar->LocalScale().X, 0.75f);
    m->LookAt(true);
    EXPECT_FLOAT_EQ(m->Root()->LocalScale().X, -1.0f);
    // The bar's frame changes sign together with the root and keeps its width of 2.
    EXPECT_FLOAT_EQ(m->Stat().hpBarParent->LocalScale().X, -2.0f);
    m->LookAt(false);
    EXPECT_FLOAT_EQ(m->Stat().hpBarParent->LocalScale().X, 2.0f);
}

TEST_F(MonsterTest, AStageChangeRefillsLiveMonstersOnTheNextFrame) {
    ::Monster* m = Place(Center);
    m->Attacked(40, false);
    EXPECT_EQ(m->Stat().Hp, 60);
    // Any assignment of the stage notifies; the refill waits for the next frame.
    Level().Stage.SetValue(1);
    Level().Stage.SetValue(1);
    EXPECT_EQ(m->Stat().Hp, 60);
    Frames(2);
    EXPECT_EQ(m->Stat().Hp, 100);
    // A monster back in its pool is not refilled.
    m->Attacked(40, false);
    m->Clear();
    Level().Stage.SetValue(1);
    Frames(2);
    // 100 - 40, untouched by the stage change because the monster was cleared first.
    EXPECT_EQ(m->Stat().Hp, 60);
}

} // namespace
