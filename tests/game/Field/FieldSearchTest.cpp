/*
 * Pins down which monsters the field's searches pick, in what order, and what happens to the table
 * while a search is running. Monsters are placed at known offsets from the centre, so expected
 * results can be worked out by hand. Searches skip the dead at once, but a killed monster stays in
 * the table for about a second, and changes asked for by a walk's action are held back until the
 * walk ends. The last test covers the limits on movement.
 */
#include "game/Field/FieldFixture.h"

#include <vector>

namespace {

using FieldSearchTest = FieldFixture;

// Ids in table order, so the last one belongs to the monster entered most recently.
std::vector<int32_t> Ids(const FieldManager& field) {
    std::vector<int32_t> ids;
    for (const auto& e : field.Monsters()) ids.push_back(e.Id);
    return ids;
}

TEST_F(FieldSearchTest, TheNearestKeepsTheEarlierOfTwoEquallyNearAndStopsAtTheFirstWithinTheThreshold) {
    FieldManager& field = Field();
    ::Monster* left = Place(Center + Engine::Vec3{-2.0f, 0.0f, 0.0f});
    ::Monster* right = Place(Center + Engine::Vec3{2.0f, 0.0f, 0.0f});
    // Both stand 2 away, outside the 0.1 threshold, so the whole table is compared and a tie must
    // not replace the earlier find.
    EXPECT_EQ(field.GetNearestMonster(Center, 0.1f), left);
    // Within the threshold the first in table order wins although a closer one follows.
    ::Monster* closer = Place(Center + Engine::Vec3{0.5f, 0.0f, 0.0f});
    EXPECT_EQ(field.GetNearestMonster(Center, 5.0f), left);
    EXPECT_EQ(field.GetNearestMonster(Center, 0.1f), closer);
    const std::vector<int32_t> except{closer->Id(), left->Id()};
    // With closer (0.5 away) and left excluded, right is the only candidate remaining.
    EXPECT_EQ(field.GetNearestMonsterExcept(Center, 0.1f, except), right);
    // The dead are skipped by every search.
    closer->Attacked(1'000'000, false);
    EXPECT_TRUE(closer->IsDead());
    EXPECT_EQ(field.GetNearestMonster(Center, 0.1f), left);
    EXPECT_FALSE(field.IsInForLoop());
}

TEST_F(FieldSearchTest, NoLiveMonsterMeansNoTargetAndNoAction) {
    FieldManager& field = Field();
    EXPECT_FALSE(field.HaveMonster());
    EXPECT_EQ(field.GetNearestMonster(Center, 0.1f), nullptr);
    int calls = 0;
    // Three picks are asked for with nothing to pick, so the walk has to end by itself instead of
    // looking for a target again.
    field.ForEachNearestMonsters(3, [&](::Monster*) { ++calls; });
    field.ForEachMonstersInStraight(-1.0f, 10.0f, [&](::Monster*) { ++calls; });
    field.ForEachMonstersInRange(-1.0f, false, [&](::Monster*) { ++calls; });
    EXPECT_EQ(calls, 0);
    ::Monster* only = Place(Center);
    EXPECT_TRUE(field.HaveMonster());
    only->Attacked(1'000'000, false);
    EXPECT_FALSE(field.HaveMonster()); // dead, though still in the table until its clear
    EXPECT_EQ(field.Monsters().Count(), 1u);
}

TEST_F(FieldSearchTest, NearestMonstersTakeTheSameMonsterAgainAndSkipItOnceDead) {
    FieldManager& field = Field();
    ::Monster* only = Place(Center + Engine::Vec3{1.0f, 0.0f, 0.0f});
    int calls = 0;
    field.ForEachNearestMonsters(3, [&](::Monster* m) {
        EXPECT_EQ(m, only);
        ++calls;
    });
    EXPECT_EQ(calls, 3);

    calls = 0;
    // The first pick kills the only monster, so the other two picks find no target and the action
    // runs once, not three times.
    field.ForEachNearestMonsters(3, [&](::Monster* m) {
        ++calls;
        m->Attacked(1'000'000, false);
    });
    EXPECT_EQ(calls, 1);

    // Two monsters, five picks: nearest first, then round again.
    ::Monster* a = Place(Center + Engine::Vec3{-1.0f, 0.0f, 0.0f});
    ::Monster* b = Place(Center + Engine::Vec3{3.0f, 0.0f, 0.0f});
    std::vector<::Monster*> order;
    // The dead monster is still in the table at distance 1, level with a, yet takes no turn. The
    // live ones come at distances 1 and 3, then the round restarts.
    field.ForEachNearestMonsters(5, [&](::Monster* m) { order.push_back(m); });
    EXPECT_EQ(order, (std::vector<::Monster*>{a, b, a, b, a}));
}

TEST_F(FieldSearchTest, AStraightLineTakesTheBandOnTheNearestMonstersSideAndNothingWhenItIsVertical) {
    FieldManager& field = Field();
    ::Monster* nearest = Place(Center + Engine::Vec3{1.0f, 0.0f, 0.0f});
    ::Monster* inLine = Place(Center + Engine::Vec3{4.0f, 0.2f, 0.0f});
    Place(Center + Engine::Vec3{4.0f, 1.5f, 0.0f});  // above the band
    Place(Center + Engine::Vec3{-3.0f, 0.0f, 0.0f}); // on the line, behind the hero
    ::Monster* far = Place(Center + Engine::Vec3{9.0f, 0.0f, 0.0f});
    struct Case {
        const char* name;
        float range;
        std::vector<::Monster*> expected;
    };
    // The line runs from the centre through the nearest monster, here level and to the right. With
    // range 5, inLine at about 4.005 is kept and far at 9 drops out; a negative range sets no
    // limit. Hits come in table order.
    for (const Case& c :
         {Case{"unlimited", -1.0f, {nearest, inLine, far}}, Case{"within 5", 5.0f, {nearest, inLine}}}) {
        SCOPED_TRACE(c.name);
        std::vector<::Monster*> hit;
        field.ForEachMonstersInStraight(c.range, 1.0f, [&](::Monster* m) { hit.push_back(m); });
        EXPECT_EQ(hit, c.expected);
    }

    // The nearest straight above the centre: the slope is not finite and nothing is in line.
    for (const auto& e : field.Monsters()) e.Value->Attacked(1'000'000, false);
    // The earlier monsters were killed first so that one of these becomes the nearest. Its x
    // offset is 0, so the slope would be -1 / 0.
    Place(Center + Engine::Vec3{0.0f, -1.0f, 0.0f});
    Place(Center + Engine::Vec3{0.0f, -2.0f, 0.0f});
    int calls = 0;
    // The width of 100 shows that the direction, not a narrow band, is what leaves both monsters
    // out.
    field.ForEachMonstersInStraight(-1.0f, 100.0f, [&](::Monster*) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST_F(FieldSearchTest, ARangeCentresOnTheHeroOrOnTheNearestMonster) {
    FieldManager& field = Field();
    ::Monster* near = Place(Center + Engine::Vec3{1.0f, 0.0f, 0.0f});
    ::Monster* beyond = Place(Center + Engine::Vec3{2.5f, 0.0f, 0.0f});
    ::Monster* far = Place(Center + Engine::Vec3{-6.0f, 0.0f, 0.0f});
    struct Case {
        const char* name;
        float range;
        bool nearMe;
        std::vector<::Monster*> expected;
    };
    // Around the hero, near at 1 is within 2 but beyond at 2.5 is not. Around the nearest monster,
    // at offset 1, beyond is only 1.5 away, while far at -6 is 7 away.
    for (const Case& c :
         {Case{"around the hero", 2.0f, true, {near}}, Case{"around the nearest monster", 2.0f, false, {near, beyond}},
          Case{"the whole field", -1.0f, true, {near, beyond, far}}}) {
        SCOPED_TRACE(c.name);
        std::vector<::Monster*> hit;
        field.ForEachMonstersInRange(c.range, c.nearMe, [&](::Monster* m) { hit.push_back(m); });
        EXPECT_EQ(hit, c.expected);
    }
}

TEST_F(FieldSearchTest, RemovalsAndWavesAskedDuringAWalkWaitForItsEnd) {
    FieldManager& field = Field();
    ::Monster* a = Place(Center);
    ::Monster* b = Place(Center + Engine::Vec3{1.0f, 0.0f, 0.0f});
    const size_t before = field.Monsters().Count();
    std::vector<size_t> countsSeen;
    field.ForEachMonstersInRange(-1.0f, true, [&](::Monster* m) {
        if (m == a) {
            field.MonsterDie(a->Id());
            field.SpawnMonsters(false);
            // A search run by the action does not release the outer walk.
            field.GetNearestMonster(Center, 0.1f);
            EXPECT_TRUE(field.IsInForLoop());
        }
        countsSeen.push_back(field.Monsters().Count());
    });
    // The second count is taken at b's turn, after the removal and the wave were asked for, and
    // must still show both monsters.
    EXPECT_EQ(countsSeen, (std::vector<size_t>{before, before}));
    EXPECT_FALSE(field.IsInForLoop());
    EXPECT_EQ(field.FindMonster(a->Id()), nullptr);
    EXPECT_EQ(field.FindMonster(b->Id()), b);
    // The wave came right after the walk: one or two monsters of the stage (1 to 3, upper bound out).
    EXPECT_GE(field.Monsters().Count(), before);
    // One monster left and one or two came, so the count ends between before and before + 1.
    EXPECT_LE(field.Monsters().Count(), before + 1);
    // The last entry is no longer b, which shows that the wave was entered, even if the count is
    // the same as before.
    EXPECT_NE(Ids(field).back(), b->Id());
}

TEST_F(FieldSearchTest, AKillInsideAWalkIsClearedASecondLaterAndCountsMeanwhile) {
    FieldManager& field = Field();
    ::Monster* a = Place(Center);
    Place(Center + Engine::Vec3{1.0f, 0.0f, 0.0f});
    field.ForEachMonstersInRange(-1.0f, true, [&](::Monster* m) {
        if (m == a) m->Attacked(1'000'000, false);
    });
    // The kill counts at once, inside the walk; only the removal from the table waits.
    EXPECT_EQ(Play().KillCount.Value(), 1);
    EXPECT_TRUE(a->IsDead());
    Seconds(0.8);
    EXPECT_EQ(field.FindMonster(a->Id()), a);
    Seconds(0.4);
    EXPECT_EQ(field.FindMonster(a->Id()), nullptr);
    // The pointer can still be read here because the pool deactivates the monster's object and
    // keeps it.
    EXPECT_FALSE(a->Owner()->ActiveInHierarchy()); // back in its pool
}

TEST_F(FieldSearchTest, InnerDiffAndClampsKeepMovesOnTheMonstersPartOfTheField) {
    const FieldManager& field = Field();
    struct Case {
        Engine::Vec3 position, diff, expected;
    };
    // The move is cut where it would leave the area: x stops at 0 and at 21 + 1.32 = 22.32, y at
    // -5 - 0.34 = -5.34 and at 0. Z passes through unchanged, as does a move that stays inside.
    for (const Case& c : {Case{{1, -1, 0}, {-3, 0, 0}, {-1, 0, 0}}, Case{{21, -1, 0}, {4, 0, 0}, {1.32f, 0, 0}},
                          Case{{5, -5, 0}, {0, -2, 0}, {0, -0.34f, 0}}, Case{{5, -0.5f, 0}, {0, 2, 5}, {0, 0.5f, 5}},
                          Case{{5, -2, 0}, {1, 1, 0}, {1, 1, 0}}}) {
        const Engine::Vec3 got = field.GetInnerDiff(c.diff, c.position);
        EXPECT_NEAR(got.X, c.expected.X, 1e-5);
        EXPECT_NEAR(got.Y, c.expected.Y, 1e-5);
        EXPECT_EQ(got.Z, c.expected.Z);
    }
    // The same input is tried fifty times against a range because the result may differ between
    // calls. It may fall at most 0.5 below the input, 22.2 - 0.5 = 21.7 and -0.1 - 0.5 = -0.6, and
    // must not pass the field's edge.
    for (int i = 0; i < 50; ++i) {
        const float x = field.SelfClampX(22.2f), y = field.SelfClampY(-0.1f);
        EXPECT_GE(x, 21.7f);
        EXPECT_LE(x, FieldManager::BoundaryX);
        EXPECT_LE(y, 0.0f);
        EXPECT_GE(y, -0.6f);
    }
}

} // namespace
