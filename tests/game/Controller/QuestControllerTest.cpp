/*
 * Drives QuestController with activity counts and reward claims and checks quest counts, collected
 * flags and the currency paid. DoQuests adds an amount to the quests whose saved activity matches,
 * and GetReward pays a quest that has reached its goal and then reports the claim as an activity
 * of its own, which moves the meta-quests. The tests share one small quest table, and one test
 * replaces it with its own. Table rows and user records are joined by id, so user records have to
 * be created after the rows.
 */
#include "Controller/QuestController.h"
#include "ControllerFixture.h"

namespace {

// A table with daily, weekly and repeat quests that partly share an activity, so one DoQuests call
// shows how the three cycles differ.
class QuestControllerTest : public ControllerFixture {
protected:
    // The values serve as ids for both the table rows and the user records; Q(KillDaily) is the
    // record of the row built with KillDaily.
    enum : int32_t {
        KillDaily,
        KillWeekly,
        KillRepeat,
        DailyMeta,
        WeeklyMeta,
        SummonDaily,
        SummonRepeat,
        AdDaily,
        DayDaily
    };

    void SetUp() override {
        ControllerFixture::SetUp();
        // The last three arguments are the goal, the currency and the amount paid per goal:
        // KillRepeat pays 7 gold for each 100 kills.
        DbQuest::SetRecords({
            Quest(KillDaily, QuestCycleType::Daily, QuestType::MonsterKillCount, 10, CurrencyType::Dia, 5),
            Quest(KillWeekly, QuestCycleType::Weekly, QuestType::MonsterKillCount, 50, CurrencyType::Dia, 30),
            Quest(KillRepeat, QuestCycleType::Repeat, QuestType::MonsterKillCount, 100, CurrencyType::Gold, 7),
            Quest(DailyMeta, QuestCycleType::Daily, QuestType::DailyQuestClear, 2, CurrencyType::Dia, 50),
            Quest(WeeklyMeta, QuestCycleType::Weekly, QuestType::WeeklyQuestClear, 1, CurrencyType::Dia, 100),
            Quest(SummonDaily, QuestCycleType::Daily, QuestType::WeaponSummon, 40, CurrencyType::Gold, 1),
            Quest(SummonRepeat, QuestCycleType::Repeat, QuestType::WeaponSummon, 15, CurrencyType::Gold, 1),
            Quest(AdDaily, QuestCycleType::Daily, QuestType::AdWatch, 3, CurrencyType::Dia, 1),
            Quest(DayDaily, QuestCycleType::Daily, QuestType::PlayDay, 1, CurrencyType::Dia, 20),
        });
        // The initial user records are derived from the quest table, so this has to follow
        // SetRecords or Q() would look for ids that have no record.
        DbUserQuest::Init(DbUserQuest::GetInitials());
    }

    static DbUserQuest& Q(int32_t id) { return DbUserQuest::Get(id); }
    QuestController& C() { return QuestController::I(); }
};

TEST_F(QuestControllerTest, DailyAndWeeklyQuestsStopAtTheirGoalRepeatQuestsCountOn) {
    // Starting at 8, five more would make 13; the daily quest is cut to its goal of 10.
    Q(KillDaily).Count.SetValue(8);
    C().DoQuests(QuestType::MonsterKillCount, 5);
    EXPECT_EQ(Q(KillDaily).Count.Value(), 10);
    EXPECT_EQ(Q(KillWeekly).Count.Value(), 5);
    EXPECT_EQ(Q(KillRepeat).Count.Value(), 5);
    EXPECT_EQ(Q(AdDaily).Count.Value(), 0); // other activities untouched

    int dailyWrites = 0;
    Q(KillDaily).Count.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { ++dailyWrites; });
    // Starting from 5, the 300 single kills leave the weekly quest at its goal of 50, while the
    // repeat quest goes on to 5 + 300 = 305.
    for (int i = 0; i < 300; ++i) C().DoQuests(QuestType::MonsterKillCount, 1);
    EXPECT_EQ(Q(KillDaily).Count.Value(), 10);
    EXPECT_EQ(dailyWrites, 0); // a complete quest is skipped, not rewritten
    EXPECT_EQ(Q(KillWeekly).Count.Value(), 50);
    EXPECT_EQ(Q(KillRepeat).Count.Value(), 305);
}

TEST_F(QuestControllerTest, CountingFollowsTheSavedToDoNotTheTableRow) {
    // Only the user record changes here; the table row still says AdWatch. Matching by the row
    // would count the AdWatch call below and miss the SkillUse one.
    Q(AdDaily).ToDo.SetValue(QuestType::SkillUse); // saved by an older table
    C().DoQuests(QuestType::AdWatch, 1);
    EXPECT_EQ(Q(AdDaily).Count.Value(), 0);
    C().DoQuests(QuestType::SkillUse, 2);
    EXPECT_EQ(Q(AdDaily).Count.Value(), 2);
}

TEST_F(QuestControllerTest, ACollectedDailyQuestIgnoresActivityUntilItsRollover) {
    C().DoQuests(QuestType::MonsterKillCount, 10);
    ASSERT_TRUE(C().GetReward(Q(KillDaily)));
    EXPECT_TRUE(Q(KillDaily).IsRewarded.Value());
    // With the count back at 0 the goal no longer blocks counting, so IsRewarded alone has to keep
    // the next four kills out.
    Q(KillDaily).Count.SetValue(0); // as a rollover would leave it, but still collected
    C().DoQuests(QuestType::MonsterKillCount, 4);
    EXPECT_EQ(Q(KillDaily).Count.Value(), 0);
    EXPECT_FALSE(C().GetReward(Q(KillDaily))); // and cannot be paid twice
    EXPECT_EQ(Currency().Dia.Value(), 5);
}

TEST_F(QuestControllerTest, RepeatQuestsPayEveryWholeGoalAndKeepTheRemainder) {
    Q(KillRepeat).Count.SetValue(250);
    // 250 holds two whole goals of 100, so one claim pays 2 x 7 = 14 gold and leaves 50. A repeat
    // quest is not marked as collected, otherwise it could not be claimed again.
    ASSERT_TRUE(C().GetReward(Q(KillRepeat)));
    EXPECT_EQ(Currency().Gold.Value(), 14);
    EXPECT_EQ(Q(KillRepeat).Count.Value(), 50);
    EXPECT_FALSE(Q(KillRepeat).IsRewarded.Value());
    EXPECT_FALSE(C().GetReward(Q(KillRepeat))); // below the goal again: nothing to collect
    // The kept remainder counts towards the next claim: 50 + 50 reaches 100 and pays 7 more, 14 +
    // 7 = 21.
    C().DoQuests(QuestType::MonsterKillCount, 50);
    ASSERT_TRUE(C().GetReward(Q(KillRepeat)));
    EXPECT_EQ(Currency().Gold.Value(), 21);
    EXPECT_EQ(Q(KillRepeat).Count.Value(), 0);
    EXPECT_EQ(Q(DailyMeta).Count.Value(), 0); // repeat quests count for no meta-quest
}

TEST_F(QuestControllerTest, CollectingDailyQuestsAdvancesTheDailyMetaQuestIncludingItself) {
    C().DoQuests(QuestType::MonsterKillCount, 10);
    C().DoQuests(QuestType::AdWatch, 3);
    ASSERT_TRUE(C().GetReward(Q(KillDaily)));
    EXPECT_EQ(Q(DailyMeta).Count.Value(), 1);
    // One collected daily quest out of the two that DailyMeta asks for is not enough to claim it.
    EXPECT_FALSE(Q(DailyMeta).CanRewarded());
    ASSERT_TRUE(C().GetReward(Q(AdDaily)));
    EXPECT_EQ(Q(DailyMeta).Count.Value(), 2);
    ASSERT_TRUE(C().GetReward(Q(DailyMeta)));
    // Collecting the meta-quest counts once more, but it is collected now and stays at its goal.
    EXPECT_EQ(Q(DailyMeta).Count.Value(), 2);
    EXPECT_EQ(Currency().Dia.Value(), 5 + 1 + 50);
    // Claims of daily quests, the daily meta-quest among them, do not count for the weekly
    // meta-quest.
    EXPECT_EQ(Q(WeeklyMeta).Count.Value(), 0);
}

TEST_F(QuestControllerTest, CollectingAMetaQuestAdvancesTheOtherMetaQuestsNotYetComplete) {
    // Two meta-quests with goals 1 and 3 watch the same activity, so claiming the first shows
    // whether the second still moves.
    DbQuest::SetRecords({Quest(0, QuestCycleType::Daily, QuestType::DailyQuestClear, 1, CurrencyType::Dia, 1),
                         Quest(1, QuestCycleType::Daily, QuestType::DailyQuestClear, 3, CurrencyType::Dia, 1),
                         Quest(2, QuestCycleType::Daily, QuestType::AdWatch, 1, CurrencyType::Dia, 1)});
    DbUserQuest::Init(DbUserQuest::GetInitials());
    C().DoQuests(QuestType::AdWatch, 1);
    ASSERT_TRUE(C().GetReward(Q(2)));
    EXPECT_EQ(Q(0).Count.Value(), 1);
    EXPECT_EQ(Q(1).Count.Value(), 1);
    ASSERT_TRUE(C().GetReward(Q(0))); // a daily quest itself: counts for the other one
    EXPECT_EQ(Q(0).Count.Value(), 1);
    EXPECT_EQ(Q(1).Count.Value(), 2);
    // One Dia from quest 2 and one from quest 0; quest 1 stands at 2 of 3 and has paid nothing.
    EXPECT_EQ(Currency().Dia.Value(), 2);
}

TEST_F(QuestControllerTest, CollectingAWeeklyQuestAdvancesTheWeeklyMetaQuest) {
    // Fifty kills also complete KillDaily, but it is not claimed. DailyMeta therefore stays at 0:
    // meta-quests count claims, not reached goals.
    C().DoQuests(QuestType::MonsterKillCount, 50);
    ASSERT_TRUE(C().GetReward(Q(KillWeekly)));
    EXPECT_EQ(Q(WeeklyMeta).Count.Value(), 1);
    EXPECT_EQ(Q(DailyMeta).Count.Value(), 0);
    EXPECT_EQ(Currency().Dia.Value(), 30);
}

TEST_F(QuestControllerTest, ASummonOfThirtyAdvancesTheSummonQuestsByThirty) {
    // The amount passed is the number of items drawn, not the number of summons. For SummonRepeat,
    // 30 / 15 is two whole goals, which pay 2 x 1 gold and leave no remainder.
    C().DoQuests(QuestType::WeaponSummon, 30);
    EXPECT_EQ(Q(SummonDaily).Count.Value(), 30);
    EXPECT_EQ(Q(SummonRepeat).Count.Value(), 30);
    ASSERT_TRUE(C().GetReward(Q(SummonRepeat)));
    EXPECT_EQ(Currency().Gold.Value(), 2);
    EXPECT_EQ(Q(SummonRepeat).Count.Value(), 0);
}

TEST_F(QuestControllerTest, AQuestShortOfItsGoalIsRefused) {
    C().DoQuests(QuestType::MonsterKillCount, 9);
    EXPECT_FALSE(C().GetReward(Q(KillDaily)));
    EXPECT_FALSE(Q(KillDaily).IsRewarded.Value());
    EXPECT_EQ(Currency().Dia.Value(), 0);
    EXPECT_EQ(Q(DailyMeta).Count.Value(), 0);
}

TEST_F(QuestControllerTest, EachDayOfPlayCountsForThePlayDayQuests) {
    C().OnDayStarted();
    EXPECT_EQ(Q(DayDaily).Count.Value(), 1);
    EXPECT_TRUE(Q(DayDaily).CanRewarded());
    // A second day without a rollover in between finds the goal of 1 already reached, so the count
    // stays.
    C().OnDayStarted();
    EXPECT_EQ(Q(DayDaily).Count.Value(), 1);
}

} // namespace
