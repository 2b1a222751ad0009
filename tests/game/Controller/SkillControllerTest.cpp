/*
 * Covers the life of a skill in SkillController: the first copy, growth, awakening and random
 * drawing. Writing a skill's copy count sets off the ownership logic, growth and awakening then
 * change the totals in TotalStatController, and both growth and drawing are reported to the
 * quests. Two repeat quests act as counters for those reports. Tests that rely on the reaction to
 * the copy count call Init() before they change it.
 */
#include "ProgressionFixture.h"

#include <map>

#include "Controller/SkillController.h"

namespace {

// Skills 1, 2 (Normal) and 3 (Rare); growth cap 5 (a + 1) at awakening a.
class SkillControllerTest : public ProgressionFixture {
protected:
    // Ids of the two counting quests; Quests() returns how much of the activity has been reported
    // so far.
    enum : int32_t { GrowthQuest, SummonQuest };

    void SetUp() override {
        ProgressionFixture::SetUp();
        // Repeat quests are not cut off at their goal, and no test claims them, so their counts
        // are plain running totals.
        DbQuest::SetRecords(
            {Quest(GrowthQuest, QuestCycleType::Repeat, QuestType::SkillGrowth, 1000, CurrencyType::Dia, 1),
             Quest(SummonQuest, QuestCycleType::Repeat, QuestType::SkillSummon, 1000, CurrencyType::Dia, 1)});
        DbUserQuest::Init(DbUserQuest::GetInitials());
    }

    static SkillController& C() { return SkillController::I(); }
    static DbUserSkill& Skill(int32_t id) { return DbUserSkill::Get(id); }
    static int32_t Quests(int32_t id) { return DbUserQuest::Get(id).Count.Value(); }
};

TEST_F(SkillControllerTest, TheFirstCopyOwnsTheSkillAtGrowthOneWithoutAnEvent) {
    C().Init();
    // Cleared after Init(), so that the empty list below speaks for the first copy alone.
    Events.Names.clear();
    Skill(3).Count.SetValue(1);
    EXPECT_TRUE(Skill(3).Have.Value());
    EXPECT_EQ(Skill(3).Growth.Value(), 1);
    EXPECT_EQ(Quests(GrowthQuest), 1);
    EXPECT_TRUE(Events.Names.empty());
    // A further copy raises neither growth nor the growth quest; only the change to owned does.
    Skill(3).Count.SetValue(2);
    EXPECT_EQ(Skill(3).Growth.Value(), 1);
    EXPECT_EQ(Quests(GrowthQuest), 1);
}

TEST_F(SkillControllerTest, GrowthRecomputesAttackAndHp) {
    auto rows = DbSkill::All();
    // Row 0 is skill 1. Its bonuses are percentages per growth level: growth 2 gives 2 x 50 = 100
    // % attack and 2 x 100 = 200 % hp, so the base of 10 becomes 20 and 30.
    rows[0].OwnGrowthAttack = 50;
    rows[0].OwnGrowthHp = 100;
    DbSkill::SetRecords(rows);
    C().Init();
    Skill(1).Count.SetValue(1); // growth 1
    TotalStatController& totals = TotalStatController::I();
    EXPECT_EQ(totals.Attack(), 15); // 10 x 1.5
    EXPECT_EQ(totals.Hp(), 20);     // 10 x 2
    ASSERT_TRUE(C().CanGrowth(Skill(1)));
    EXPECT_EQ(C().GetGrowthStoneCount(Skill(1)), 20); // to growth 2 of a Normal1
    ASSERT_TRUE(C().Growth(Skill(1)));
    EXPECT_EQ(totals.Attack(), 20);
    EXPECT_EQ(totals.Hp(), 30);
    // One report came from the first copy, which set growth to 1, and one from Growth().
    EXPECT_EQ(Quests(GrowthQuest), 2);
}

TEST_F(SkillControllerTest, AwakeningStopsAtFiveWhateverTheCopies) {
    C().Init();
    Skill(1).Count.SetValue(100);
    // One step below the top: this last awakening takes 5 of the 100 copies, and the refused
    // attempt after it must leave the other 95 alone.
    Skill(1).Awakening.SetValue(4);
    EXPECT_EQ(C().GetAwakeningEquipCount(Skill(1)), 5);
    EXPECT_EQ(C().GetAwakeningStoneCount(Skill(1)), 500);
    ASSERT_TRUE(C().Awakening(Skill(1)));
    EXPECT_EQ(Skill(1).Awakening.Value(), 5);
    EXPECT_EQ(Skill(1).Count.Value(), 95);
    EXPECT_FALSE(C().CanAwakening(Skill(1)));
    EXPECT_FALSE(C().Awakening(Skill(1)));
    EXPECT_EQ(Skill(1).Count.Value(), 95);

    // Awakening 1 unlocks +10 % attack.
    Skill(2).Count.SetValue(1);
    // Taken as a starting point because skill 1 may already add to the total; the test needs just
    // the difference of 1.
    int64_t attack = TotalStatController::I().Attack();
    ASSERT_TRUE(C().Awakening(Skill(2)));
    // The awakening uses up the single copy, yet the skill's bonus still counts in the total that
    // follows.
    EXPECT_EQ(Skill(2).Count.Value(), 0);
    EXPECT_EQ(TotalStatController::I().Attack(), attack + 1); // 10 x 1.1
}

TEST_F(SkillControllerTest, TheSameSkillDrawnTwiceRaisesItsCopiesOnceByTwo) {
    // Skill 3 is the one Rare skill, so both draws must return it whatever the random numbers are.
    SetSkillOdds({{GradeType::Rare, 10000}});
    C().Init();
    int writes = 0;
    Skill(3).Count.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { ++writes; });
    auto drawn = C().AddRandom(2);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]->Id, 3);
    EXPECT_EQ(drawn[1]->Id, 3);
    EXPECT_EQ(Skill(3).Count.Value(), 2);
    // Equal draws are added up before the record is written, so subscribers see one change from 0
    // to 2.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Quests(SummonQuest), 2);
}

TEST_F(SkillControllerTest, ADrawnGradePicksEachOfItsSkillsEqually) {
    // The Magic ids 1, 2 and 4 have a gap, so a pick that assumed consecutive ids would fail; the
    // Unique skill is there to be left out.
    DbSkill::SetRecords({ProgressionFixture::Skill(1, GradeType::Magic), ProgressionFixture::Skill(2, GradeType::Magic),
                         ProgressionFixture::Skill(4, GradeType::Magic),
                         ProgressionFixture::Skill(5, GradeType::Unique)});
    DbUserSkill::Init(DbUserSkill::GetInitials());
    SetSkillOdds({{GradeType::Magic, 10000}});
    std::map<int32_t, int> seen;
    for (const DbSkill* skill : C().AddRandom(3000)) ++seen[skill->Id];
    ASSERT_EQ(seen.size(), 3u);
    // 3000 draws over three skills should give about 1000 each; the margin of 100 leaves room for
    // chance.
    for (int32_t id : {1, 2, 4}) EXPECT_NEAR(seen[id], 1000, 100) << id;
    EXPECT_EQ(DbUserSkill::Get(4).Count.Value(), seen[4]);
}

TEST_F(SkillControllerTest, AGradeWithoutSkillsHasNoChance) {
    // Normal has two skills, Magic none; the Magic half of the odds falls away.
    SetSkillOdds({{GradeType::Normal, 3000}, {GradeType::Magic, 7000}});
    for (const DbSkill* skill : C().AddRandom(500)) EXPECT_EQ(skill->Grade, GradeType::Normal);

    SetSkillOdds({{GradeType::Magic, 10000}}); // nothing drawable at all
    // The draw fails before it is reported, so the quest total below still holds the 500
    // successful draws.
    EXPECT_THROW(C().AddRandom(1), std::runtime_error);
    EXPECT_EQ(Quests(SummonQuest), 500);
}

} // namespace
