/*
 * Drives the field's waves and checks where monsters appear, how many come, which ids they get and
 * how a game over empties and refills the field in timed steps. Tests that need other stage data
 * change the DbStageLevel records first, call Restart, and then take the field from Field() again.
 * Counts are read from the field's monster table; one test also walks the objects under the
 * monster parent, so that the table and the scene are held against each other. The last test uses
 * a MonsterTable by itself, with made-up pointers.
 */
#include "game/Field/FieldFixture.h"

#include "Controller/PlayController.h"
#include "engine/Core/Log.h"

#include <cmath>
#include <vector>

namespace {

using FieldSpawnTest = FieldFixture;

TEST_F(FieldSpawnTest, WavePositionsStayOnTheFieldOnARoughGrid) {
    FieldManager& field = Field();
    std::vector<Engine::Vec3> slots;
    // The field spans X from 0 to BoundaryX and Y from BoundaryY up to 0, so the origin is a
    // corner: slots to its left or above it would be off the field and have to be passed over.
    for (const Engine::Vec3 base : {Center, Engine::Vec3{0, 0, 0}, Engine::Vec3{24, -6.8f, 0}}) {
        for (int32_t count : {1, 2, 7, 20}) {
            SCOPED_TRACE(count);
            // The same vector serves each call, so the size check also shows that a call replaces
            // the old contents: after 20 slots for one base, a request for 1 must leave 1.
            ASSERT_EQ(field.PickSpawnPositions(count, base, slots), count);
            ASSERT_EQ(slots.size(), static_cast<size_t>(count));
            for (const Engine::Vec3& p : slots) {
                EXPECT_GE(p.X, 0.0f);
                EXPECT_LE(p.X, FieldManager::BoundaryX);
                EXPECT_GE(p.Y, FieldManager::BoundaryY);
                EXPECT_LE(p.Y, 0.0f);
                EXPECT_EQ(p.Z, 0.0f);
            }
            // Neighbours are a unit apart before their half-unit shake: no two can coincide.
            for (size_t i = 0; i < slots.size(); ++i)
                for (size_t j = i + 1; j < slots.size(); ++j)
                    EXPECT_GT(std::fabs(slots[i].X - slots[j].X) + std::fabs(slots[i].Y - slots[j].Y), 0.0f);
        }
    }
    // The vector still holds the 20 slots of the last pass here; a request for none has to empty
    // it.
    EXPECT_EQ(field.PickSpawnPositions(0, Center, slots), 0);
    EXPECT_TRUE(slots.empty());
}

TEST_F(FieldSpawnTest, AWaveTooLargeForTheFieldPlacesWhatFitsInsteadOfSearchingForEver) {
    FieldManager& field = Field();
    std::vector<Engine::Vec3> slots;
    constexpr int32_t asked = 1000;
    // The error count is a running total, so it is compared with its value from before the
    // oversized requests.
    const long long errorsBefore = Engine::Log::ErrorCount();
    const int32_t placed = field.PickSpawnPositions(asked, Center, slots);
    EXPECT_GT(placed, 100);
    EXPECT_LT(placed, asked);
    // Runs to the number placed, not the number asked for: the return value tells how many slots
    // may be read.
    for (int32_t i = 0; i < placed; ++i) {
        EXPECT_GE(slots[static_cast<size_t>(i)].X, 0.0f);
        EXPECT_GE(slots[static_cast<size_t>(i)].Y, FieldManager::BoundaryY);
    }
    // A wave asking for that many spawns what fits.
    std::vector<DbStageLevel> stages;
    DbStageLevel::ForEach([&](const DbStageLevel& row) { stages.push_back(row); });
    stages[0].MinSpawnCount = stages[0].MaxSpawnCount = asked;
    // The cap is kept well above the wave, because a wave that would pass it is refused whole. The
    // count is then limited by room on the field.
    stages[0].MaxMonsterCount = 2 * asked;
    DbStageLevel::SetRecords(stages);
    Restart();
    Field().SpawnMonsters(true);
    EXPECT_GT(Field().Monsters().Count(), 100u);
    EXPECT_LT(Field().Monsters().Count(), static_cast<size_t>(asked));
    EXPECT_EQ(Engine::Log::ErrorCount(), errorsBefore); // a warning, not an error
}

TEST_F(FieldSpawnTest, EqualSpawnBoundsGiveExactlyThatManyAndAFullTableNone) {
    std::vector<DbStageLevel> stages;
    DbStageLevel::ForEach([&](const DbStageLevel& row) { stages.push_back(row); });
    stages[0].MinSpawnCount = stages[0].MaxSpawnCount = 4;
    // 9 is no multiple of 4, which tells a refused wave from a trimmed one: the counts go 4, 8 and
    // then stay at 8 instead of filling up to 9.
    stages[0].MaxMonsterCount = 9;
    DbStageLevel::SetRecords(stages);
    Restart();
    FieldManager& field = Field();
    field.SpawnMonsters(false);
    EXPECT_EQ(field.Monsters().Count(), 4u);
    field.SpawnMonsters(false);
    EXPECT_EQ(field.Monsters().Count(), 8u);
    field.SpawnMonsters(false); // 8 + 4 > 9
    EXPECT_EQ(field.Monsters().Count(), 8u);
    for (const auto& e : field.Monsters()) {
        EXPECT_FALSE(e.Value->Stat().IsBoss());
        EXPECT_EQ(e.Value->State(), MonsterState::Idle);
        EXPECT_EQ(e.Value->Stat().Hp, 100); // stage 1's monster health
    }
}

TEST_F(FieldSpawnTest, ABossStageSpawnsEveryMonsterAtItsPointAsABoss) {
    Restart(3); // a boss stage
    FieldManager& field = Field();
    field.SpawnMonsters(false);
    ASSERT_GE(field.Monsters().Count(), 1u);
    for (const auto& e : field.Monsters()) {
        EXPECT_TRUE(e.Value->Stat().IsBoss());
        EXPECT_EQ(e.Value->Position(), FieldManager::CenterSpawn);
    }
    // Its bar is the boss display: full at spawn, then every change.
    EXPECT_FLOAT_EQ(Play().BossHp.Value(), 1.0f);
    // A drop from 1.0 to 0.75 for 75 damage means a boss health of 300 on this stage.
    field.Monsters().At(0).Value->Attacked(75, false);
    EXPECT_FLOAT_EQ(Play().BossHp.Value(), 0.75f);
}

TEST_F(FieldSpawnTest, MonsterIdsRunToTenThousandThenStartAtZero) {
    FieldManager& field = Field();
    field.SetLastMonsterId(9999);
    EXPECT_EQ(Place(Center)->Id(), 10000);
    ::Monster* zero = Place(Center);
    EXPECT_EQ(zero->Id(), 0);
    EXPECT_EQ(zero->KillWhenDieTag(), "killWhenDieMonster0");
    EXPECT_EQ(Place(Center)->Id(), 1);
    // An Id still held by a monster is passed over.
    field.SetLastMonsterId(9999);
    // 10000, 0 and 1 were given out above and their monsters still stand, so the search wraps
    // round and stops at 2.
    EXPECT_EQ(Place(Center)->Id(), 2);
}

TEST_F(FieldSpawnTest, TheFirstWaveComesAtOnceAndTheNextAfterTheSpawnInterval) {
    FieldManager& field = Field();
    field.Init();
    const size_t first = field.Monsters().Count();
    EXPECT_GE(first, 1u);
    Seconds(1.5);
    EXPECT_EQ(field.Monsters().Count(), first);
    // 2.5 s have now passed since Init, one interval and a half.
    Seconds(1.0); // the stage's interval is 2 s
    EXPECT_GT(field.Monsters().Count(), first);
}

TEST_F(FieldSpawnTest, GameOverClearsAtOnceResetsAtOneSecondAndSpawnsAtTwo) {
    FieldManager& field = Field();
    field.Init();
    // Added by hand so that at least two monsters stand on the field even when the first wave
    // brings just one.
    Place(Center);
    ASSERT_GE(field.Monsters().Count(), 2u);
    std::vector<::Monster*> before;
    for (const auto& e : field.Monsters()) before.push_back(e.Value);
    field.GameOver(false);
    EXPECT_TRUE(field.IsGameOver());
    EXPECT_FALSE(field.IsSpawning());
    for (::Monster* m : before) EXPECT_FALSE(m->Owner()->ActiveInHierarchy());
    // Cleared monsters stay in the table until the reset, and kills count nothing meanwhile.
    EXPECT_EQ(field.Monsters().Count(), before.size());
    // The waits add up to 0.9, 1.1, 1.9 and 2.1 s, so each check sits 0.1 s to one side of the
    // reset at 1 s or the spawn at 2 s.
    Seconds(0.9);
    EXPECT_EQ(field.Monsters().Count(), before.size());
    Seconds(0.2);
    EXPECT_EQ(field.Monsters().Count(), 0u);
    EXPECT_TRUE(field.IsGameOver());
    Seconds(0.8);
    EXPECT_EQ(field.Monsters().Count(), 0u);
    Seconds(0.2);
    EXPECT_FALSE(field.IsGameOver());
    EXPECT_TRUE(field.IsSpawning());
    EXPECT_GE(field.Monsters().Count(), 1u);
}

// A second game over between the first one's reset and its spawn (a stage lost, then auto
// progress moving on at once) used to let the first spawn fill the field and the second reset
// forget those monsters, which fought on unlisted for the rest of the session.
TEST_F(FieldSpawnTest, AGameOverInsideAnotherOnesTimelineLeavesNoMonsterOffTheTable) {
    FieldManager& field = Field();
    field.Init();
    Place(Center);
    field.GameOver(false);
    Seconds(1.2);
    field.GameOver(true);
    // 2.2 s after the first game over, past the 2 s at which its own spawn was due.
    Seconds(1.0);
    EXPECT_TRUE(field.IsGameOver()) << "the first timeline's spawn was cancelled";
    EXPECT_EQ(field.Monsters().Count(), 0u);
    Seconds(1.2);
    EXPECT_FALSE(field.IsGameOver());
    ASSERT_GE(field.Monsters().Count(), 1u);
    Seconds(5.0);
    size_t onField = 0;
    // Walks the scene objects instead of the table, since a monster missing from the table could
    // not be found through it.
    for (::Monster* m : field.MonsterParent()->GetComponentsInChildren<::Monster>()) {
        if (!m->Owner()->ActiveInHierarchy()) continue;
        ++onField;
        EXPECT_TRUE(field.Monsters().Contains(m->Id())) << "monster " << m->Id() << " walks the field unlisted";
    }
    // Each active monster was found in the table; equal counts add that the table lists no monster
    // that is not active.
    EXPECT_EQ(onField, field.Monsters().Count());
}

TEST_F(FieldSpawnTest, TheTableKeepsInsertionOrderThroughRemovalsAndRefusesAHeldId) {
    MonsterTable table(20, 4);
    // The addresses are only stored and compared, never followed, so the table must not touch the
    // monsters it holds.
    auto fake = [](int n) { return reinterpret_cast<::Monster*>(static_cast<intptr_t>(0x1000 + n * 16)); };
    for (int id : {5, 2, 9, 7, 1}) EXPECT_TRUE(table.Add(id, fake(id)));
    EXPECT_FALSE(table.Add(9, fake(3)));
    EXPECT_FALSE(table.Add(21, fake(3)));
    EXPECT_TRUE(table.Remove(9));
    EXPECT_FALSE(table.Remove(9));
    EXPECT_TRUE(table.Add(0, fake(0)));
    std::vector<int32_t> order;
    for (const auto& e : table) order.push_back(e.Id);
    // Removing 9 closes the gap without moving the last entry into it, and 0 goes to the end
    // although it is the smallest id.
    EXPECT_EQ(order, (std::vector<int32_t>{5, 2, 7, 1, 0}));
    EXPECT_EQ(table.Find(7), fake(7));
    EXPECT_EQ(table.Find(9), nullptr);
    table.Clear();
    EXPECT_TRUE(table.Empty());
    EXPECT_EQ(table.Find(5), nullptr);
    EXPECT_TRUE(table.Add(5, fake(5)));
}

} // namespace
