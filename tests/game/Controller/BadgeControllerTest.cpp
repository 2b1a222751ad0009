#include "ProgressionFixture.h"

#include "Controller/BadgeController.h"
#include "Controller/SkillController.h"

namespace {

class BadgeControllerTest : public ProgressionFixture {
protected:
    enum : int32_t { KillDaily, KillWeekly, KillRepeat };

    void SetUp() override {
        ProgressionFixture::SetUp();
        DbQuest::SetRecords(
            {Quest(KillDaily, QuestCycleType::Daily, QuestType::MonsterKillCount, 3, CurrencyType::Dia, 1),
             Quest(KillWeekly, QuestCycleType::Weekly, QuestType::MonsterKillCount, 10, CurrencyType::Dia, 1),
             Quest(KillRepeat, QuestCycleType::Repeat, QuestType::MonsterKillCount, 4, CurrencyType::Gold, 1)});
        DbUserQuest::Init(DbUserQuest::GetInitials());
    }

    static BadgeController& C() { return BadgeController::I(); }
    static DbUserBadge& Badge() { return DbUserBadge::Get(0); }
    static bool StatBadge(StatType type) { return Badge().Stats.At(static_cast<int32_t>(type)).Value(); }
    static bool QuestBadge(int32_t id) { return Badge().Quests.At(id).Value(); }
    static std::vector<bool> Marks(DbFieldList<bool>& list, int32_t first, int32_t last) {
        std::vector<bool> marks;
        for (int32_t id = first; id <= last; ++id) marks.push_back(list.At(id - 1).Value());
        return marks;
    }
};

TEST_F(BadgeControllerTest, AStatBadgeFollowsGoldAndAStatAtItsMaximumNeverShowsOne) {
    C();
    ASSERT_EQ(Badge().Stats.Count(), 5);             // one per gold stat
    int64_t price = StatController::Attack().Cost(); // one level at level 1
    Currency().Gold.SetValue(price - 1);
    EXPECT_FALSE(StatBadge(StatType::Attack));
    EXPECT_FALSE(C().IsStatBadgeOn());
    Currency().Gold.SetValue(price);
    EXPECT_TRUE(StatBadge(StatType::Attack));
    EXPECT_TRUE(C().IsStatBadgeOn());

    // Buying follows only at the next gold change.
    StatController::Attack().Level.SetValue(GoldMaxLevel);
    StatController::Attack().SetValueByLevel();
    EXPECT_TRUE(StatBadge(StatType::Attack));
    Currency().Gold.SetValue(1'000'000);
    EXPECT_FALSE(StatBadge(StatType::Attack));
    EXPECT_TRUE(StatBadge(StatType::Hp));
}

TEST_F(BadgeControllerTest, ABadgeIsWrittenOnlyWhenItFlips) {
    C();
    int writes = 0;
    Badge().LevelPoint.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { ++writes; });
    Currency().LevelPoint.SetValue(1);
    Currency().LevelPoint.SetValue(2);
    Currency().LevelPoint.SetValue(3);
    EXPECT_EQ(writes, 1);
    Currency().LevelPoint.SetValue(0);
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(Badge().LevelPoint.Value());
}

TEST_F(BadgeControllerTest, LevelUpSummonAndDungeonBadgesFollowTheirSources) {
    C();
    EXPECT_TRUE(Badge().Dungeon.Value()); // a new player holds three tickets of each
    EXPECT_FALSE(Badge().LevelUp.Value());
    EXPECT_FALSE(Badge().Summon.Value());

    Level().Exp.SetValue(99);
    EXPECT_FALSE(Badge().LevelUp.Value());
    Level().Exp.SetValue(100);
    EXPECT_TRUE(Badge().LevelUp.Value());

    Currency().Dia.SetValue(499);
    EXPECT_FALSE(Badge().Summon.Value());
    Currency().Dia.SetValue(500); // the cheapest summon
    EXPECT_TRUE(Badge().Summon.Value());

    Currency().AwakeningDungeonTicket.SetValue(0);
    EXPECT_TRUE(Badge().Dungeon.Value());
    Currency().SkillGrowthDungeonTicket.SetValue(0);
    EXPECT_FALSE(Badge().Dungeon.Value());
    Currency().SkillGrowthDungeonTicket.SetValue(1);
    EXPECT_TRUE(Badge().Dungeon.Value());
}

// Listeners of the experience (this badge, the bar) read the next level's need, so it must already be
// the new level's when the surplus is assigned.
TEST_F(BadgeControllerTest, TheLevelUpBadgeFollowsTheNewLevelsNeedAfterALevelUp) {
    auto levels = DbCharacterLevel::All();
    levels[1].NeedExp = 100; // level 2
    levels[2].NeedExp = 300; // level 3
    levels[3].NeedExp = 50;  // level 4
    DbCharacterLevel::SetRecords(levels);
    Level().Exp.SetValue(250);
    C();
    float ratioSeen = 0.0f;
    Level().Exp.ValueChanged.Subscribe(
        [&](DbField<>&, const DbEventArgs&) { ratioSeen = LevelController::ExpPerNeed(); });
    ASSERT_TRUE(Badge().LevelUp.Value());

    LevelController::I().LevelUp(); // 150 left, level 3 needs 300
    EXPECT_FALSE(Badge().LevelUp.Value());
    EXPECT_FLOAT_EQ(ratioSeen, 0.5f);

    Level().Exp.SetValue(350);
    LevelController::I().LevelUp(); // 50 left, level 4 needs 50
    EXPECT_TRUE(Badge().LevelUp.Value());
    EXPECT_FLOAT_EQ(ratioSeen, 1.0f);
}

TEST_F(BadgeControllerTest, BadgesStartFromTheRecords) {
    Currency().LevelPoint.SetValue(2);
    Currency().Dia.SetValue(10'000);
    Level().Exp.SetValue(150);
    DbUserQuest::Get(KillWeekly).Count.SetValue(10);
    C();
    EXPECT_TRUE(Badge().LevelPoint.Value());
    EXPECT_TRUE(Badge().Summon.Value());
    EXPECT_TRUE(Badge().LevelUp.Value());
    EXPECT_TRUE(QuestBadge(KillWeekly));
    EXPECT_FALSE(QuestBadge(KillDaily));
}

TEST_F(BadgeControllerTest, QuestBadgesFollowCountsAndCollection) {
    C();
    QuestController& quests = QuestController::I();
    quests.DoQuests(QuestType::MonsterKillCount, 3);
    EXPECT_TRUE(QuestBadge(KillDaily));
    EXPECT_FALSE(QuestBadge(KillWeekly));
    EXPECT_FALSE(QuestBadge(KillRepeat));
    EXPECT_TRUE(C().IsQuestBadgeOn(QuestCycleType::Daily));
    EXPECT_FALSE(C().IsQuestBadgeOn(QuestCycleType::Weekly)); // only a daily quest is ready

    ASSERT_TRUE(quests.GetReward(DbUserQuest::Get(KillDaily)));
    EXPECT_FALSE(QuestBadge(KillDaily)); // turned off by its IsRewarded
    EXPECT_FALSE(C().IsQuestBadgeOn());

    quests.DoQuests(QuestType::MonsterKillCount, 3); // repeat quest at 6 of 4
    EXPECT_TRUE(QuestBadge(KillRepeat));
    EXPECT_TRUE(C().IsQuestBadgeOn(QuestCycleType::Repeat));
    ASSERT_TRUE(quests.GetReward(DbUserQuest::Get(KillRepeat)));
    EXPECT_EQ(DbUserQuest::Get(KillRepeat).Count.Value(), 2);
    EXPECT_FALSE(QuestBadge(KillRepeat)); // refreshed through the lowered count
}

TEST_F(BadgeControllerTest, NewItemsAreMarkedUntilShownAndMarkedAgainByGrowth) {
    StartField();
    Weapon(2).Count.SetValue(1); // owned before the badges are built: never marked
    C();
    ASSERT_EQ(Badge().Weapons.Count(), ItemCount);
    EXPECT_FALSE(C().IsWeaponBadgeOn());

    SetGradeOdds({{FullGradeType::Normal1, 10000}});
    WeaponController::I().AddRandom(1);
    EXPECT_EQ(Marks(Badge().Weapons, 1, 3), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(C().IsWeaponBadgeOn());
    C().CheckWeapon(1);
    EXPECT_FALSE(C().IsWeaponBadgeOn());
    WeaponController::I().Growth(Weapon(1));
    EXPECT_TRUE(Badge().Weapons.At(0).Value());

    WeaponController::I().Growth(Weapon(2));
    EXPECT_FALSE(Badge().Weapons.At(1).Value());

    DbUserAccessory::Get(35).Count.SetValue(1);
    EXPECT_TRUE(C().IsAccessoryBadgeOn());
    C().CheckAccessory(35);
    EXPECT_FALSE(C().IsAccessoryBadgeOn());

    SkillController::I().Init();
    DbUserSkill::Get(3).Count.SetValue(1);
    EXPECT_EQ(Marks(Badge().Skills, 1, 3), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(C().IsSkillBadgeOn());
    C().CheckSkill(3);
    EXPECT_FALSE(C().IsSkillBadgeOn());
}

TEST_F(BadgeControllerTest, MissingSkillIdsGetFillersThatStayOff) {
    DbSkill::SetRecords({Skill(1, GradeType::Normal), Skill(2, GradeType::Normal), Skill(5, GradeType::Rare)});
    DbUserSkill::Init(DbUserSkill::GetInitials());
    SkillController::I().Init();
    C();
    auto& skills = Badge().Skills;
    ASSERT_EQ(skills.Count(), 5);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(skills.At(i).Id(), i + 1);
    DbUserSkill::Get(5).Count.SetValue(1);
    DbUserSkill::Get(2).Count.SetValue(1);
    EXPECT_EQ(Marks(skills, 1, 5), (std::vector<bool>{false, true, false, false, true}));
}

} // namespace
