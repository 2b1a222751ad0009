#include "game/NewPlayerFixture.h"
#include "game/UIs/HandlerTap.h"

#include "Controller/BadgeController.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/SettingController.h"
#include "Data/DbRecord/DbQuest.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserQuest.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Quest/QuestProgressText.h"
#include "UIs/Quest/UI_Quest.h"
#include "UIs/Quest/UI_Quest_Item.h"
#include "UIs/Scene/UI_MainLeft.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"
#include "game/UIs/ScreenQuery.h"

#include <string>
#include <vector>

// The quest popup from its shipped templates over a new player's quests and the shipped quest
// table: one line per quest on its cycle's tab, progress, collecting, and the tab badges.
namespace {

class QuestScreenTest : public NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        // The cast gives null when the opener returns nothing or another class. The fatal check
        // then ends set-up, and GoogleTest skips the test body, so no test reaches a null popup.
        popup = dynamic_cast<UI_Quest*>(PopupOpeners::Show("UI_Quest"));
        ASSERT_NE(popup, nullptr);
        Frames(2);
    }
    void TearDown() override { NewPlayerTest::TearDown(); }

    static void Tap(Engine::GameObject* obj) { HandlerTap(obj); }
    UI_Quest_Item* Line(int32_t id) const {
        for (UI_Quest_Item* item : popup->Items())
            if (item->Quest()->Id() == id) return item;
        return nullptr;
    }
    // The first quest of a cycle whose goal is at least `minGoal`, other than `not`.
    static const DbQuest& First(QuestCycleType cycle, int32_t minGoal, int32_t notId = -1) {
        const DbQuest* found = nullptr;
        DbQuest::ForEach([&](const DbQuest& q) {
            if (!found && q.Cycle == cycle && q.Goal >= minGoal && q.Id != notId &&
                q.ToDo != QuestType::DailyQuestClear && q.ToDo != QuestType::WeeklyQuestClear)
                found = &q;
        });
        EXPECT_NE(found, nullptr);
        return *found;
    }
    static std::string Lang(int32_t id) { return DbLanguage::Get(id).Value; }
    void OpenTab(const char* tab) {
        Tap(Named(popup->Owner(), tab));
        Frames(2);
    }

    UI_Quest* popup = nullptr;
};

} // namespace

TEST_F(QuestScreenTest, EveryQuestHasALineOnItsCyclesTabAndEveryBoundElementIsThere) {
    EXPECT_EQ(static_cast<int>(popup->Items().size()), DbQuest::Count());
    EXPECT_EQ(popup->MissingBindings(), std::vector<std::string>{});
    const std::pair<QuestCycleType, const char*> parents[] = {{QuestCycleType::Repeat, "RepeatParent"},
                                                              {QuestCycleType::Daily, "DailyParent"},
                                                              {QuestCycleType::Weekly, "WeeklyParent"}};
    // Opens each page once before the lines are checked, so a line that sets itself up only when
    // its page is shown has had its chance.
    for (const char* tab : {"DailyTab", "WeeklyTab", "RepeatTab"}) OpenTab(tab);
    for (UI_Quest_Item* item : popup->Items()) {
        SCOPED_TRACE("quest " + std::to_string(item->Quest()->Id()));
        EXPECT_TRUE(item->Initialized());
        EXPECT_EQ(item->MissingBindings(), std::vector<std::string>{});
        for (auto [cycle, parent] : parents) {
            // Of the three pairs only the one with the line's own cycle is compared: a Daily quest
            // must hang under DailyParent.
            if (cycle == item->Quest()->Meta().Cycle) {
                EXPECT_EQ(item->GetTransform()->Parent()->Owner()->Name(), parent);
            }
        }
    }
}

TEST_F(QuestScreenTest, TabsShowOnePageAtATime) {
    // The index in shown serves three checks below: the popup's tab number, the place of
    // SelectedTab among its siblings, and the tab's entry in the Texts enum.
    struct Case {
        const char* tab;
        int shown;
        bool repeat, daily, weekly;
    };
    // The cases run in order on one popup. WeeklyTab comes twice in a row to show that tapping the
    // open tab neither closes nor changes its page.
    const std::vector<Case> cases = {{"RepeatTab", 0, true, false, false},
                                     {"WeeklyTab", 2, false, false, true},
                                     {"WeeklyTab", 2, false, false, true},
                                     {"DailyTab", 1, false, true, false},
                                     {"RepeatTab", 0, true, false, false}};
    EXPECT_EQ(popup->ShownTab(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        OpenTab(c.tab);
        EXPECT_EQ(popup->ShownTab(), c.shown);
        EXPECT_EQ(Shown(popup, "RepeatView"), c.repeat);
        EXPECT_EQ(Shown(popup, "DailyView"), c.daily);
        EXPECT_EQ(Shown(popup, "WeeklyView"), c.weekly);
        Engine::Transform* selected = popup->Get<Engine::Transform>(UI_Quest::Transforms::SelectedTab);
        // The chosen tab sits inside SelectedTab. Exactly one child means the tab chosen before
        // has been moved out again.
        ASSERT_EQ(selected->ChildCount(), 1u);
        EXPECT_EQ(selected->GetChild(0)->Owner()->Name(), c.tab);
        EXPECT_EQ(selected->SiblingIndex(), c.shown);
        // The cast holds only while the first three Texts entries stand in the order repeat,
        // daily, weekly, the same as the tab numbers 0, 1 and 2.
        EXPECT_EQ(popup->Get<Engine::Text>(static_cast<UI_Quest::Texts>(c.shown))->FontSize, 40);
    }
}

// A daily quest counting, complete and collected: its bar, texts, badge and cover; collecting pays
// once and counts for the daily meta-quest; a second press does nothing.
TEST_F(QuestScreenTest, DailyLineFollowsItsQuestFromCountingToCollected) {
    OpenTab("DailyTab");
    const DbQuest& row = First(QuestCycleType::Daily, 2);
    DbUserQuest& quest = DbUserQuest::Get(row.Id);
    UI_Quest_Item* line = Line(row.Id);
    ASSERT_NE(line, nullptr);
    const int32_t part = row.Goal * 3 / 5;
    quest.Count.SetValue(part);
    Frames(2);
    EXPECT_FLOAT_EQ(Named(line->Owner(), "ProcessImage")->GetTransform()->LocalScale().X,
                    static_cast<float>(part) / static_cast<float>(row.Goal));
    EXPECT_EQ(TextOf(line, "GetText"), Lang(144));
    EXPECT_EQ(TextOf(line, "ProgressText"), QuestProgressText::Of(row.ToDo, part, row.Goal));
    EXPECT_EQ(TextOf(line, "QuestText"), Lang(row.NameId));
    EXPECT_EQ(TextOf(line, "RewardText"), NumberFormat::Format(row.RewardCount, "N0"));
    EXPECT_TRUE(Shown(line, "GetBlock"));
    EXPECT_FALSE(Shown(line, "Badge"));
    Tap(Named(line->Owner(), "GetButton"));
    EXPECT_FALSE(quest.IsRewarded.Value()) << "an unfinished quest cannot be collected";

    quest.Count.SetValue(row.Goal);
    Frames(2);
    EXPECT_EQ(TextOf(line, "GetText"), Lang(14));
    EXPECT_TRUE(Shown(line, "Badge"));
    EXPECT_FALSE(Shown(line, "GetBlock"));
    EXPECT_TRUE(Shown(popup, "DailyBadge"));

    DbUserCurrency& wallet = DbUserCurrency::Get(0);
    const int64_t before = wallet.Dia.Value() + wallet.SkillGrowthStone.Value() + wallet.AwakeningStone.Value() +
                           wallet.WeaponGrowthStone.Value() + wallet.AccessoryGrowthStone.Value();
    const DbQuest* meta = nullptr;
    DbQuest::ForEach([&](const DbQuest& q) {
        if (!meta && q.ToDo == QuestType::DailyQuestClear) meta = &q;
    });
    ASSERT_NE(meta, nullptr);
    const int32_t metaCount = DbUserQuest::Get(meta->Id).Count.Value();
    Tap(Named(line->Owner(), "GetButton"));
    Frames(2);
    EXPECT_TRUE(quest.IsRewarded.Value());
    EXPECT_EQ(TextOf(line, "GetText"), Lang(2));
    EXPECT_TRUE(Shown(line, "GetBlock"));
    EXPECT_FALSE(Shown(line, "Badge"));
    EXPECT_FALSE(Shown(popup, "DailyBadge"));
    EXPECT_EQ(DbUserQuest::Get(meta->Id).Count.Value(), metaCount + 1);
    auto paid = [&] {
        return wallet.Dia.Value() + wallet.SkillGrowthStone.Value() + wallet.AwakeningStone.Value() +
               wallet.WeaponGrowthStone.Value() + wallet.AccessoryGrowthStone.Value() - before;
    };
    EXPECT_EQ(paid(), row.RewardCount);
    Tap(Named(line->Owner(), "GetButton"));
    Frames(2);
    EXPECT_EQ(paid(), row.RewardCount) << "a collected quest pays once";
    EXPECT_EQ(DbUserQuest::Get(meta->Id).Count.Value(), metaCount + 1);
}

// A repeat quest past its goal keeps a full bar and shows the real count; collecting pays every
// whole goal and the line shows the remainder at once.
TEST_F(QuestScreenTest, RepeatLinePastItsGoalPaysEveryWholeGoalAndKeepsTheRest) {
    const DbQuest& row = First(QuestCycleType::Repeat, 2);
    DbUserQuest& quest = DbUserQuest::Get(row.Id);
    UI_Quest_Item* line = Line(row.Id);
    quest.Count.SetValue(row.Goal * 2 + 1);
    Frames(2);
    EXPECT_FLOAT_EQ(Named(line->Owner(), "ProcessImage")->GetTransform()->LocalScale().X, 1.0f);
    EXPECT_EQ(TextOf(line, "ProgressText"), QuestProgressText::Of(row.ToDo, row.Goal * 2 + 1, row.Goal));
    EXPECT_TRUE(Shown(popup, "RepeatBadge"));
    Tap(Named(line->Owner(), "GetButton"));
    Frames(2);
    EXPECT_EQ(quest.Count.Value(), 1);
    EXPECT_FALSE(quest.IsRewarded.Value());
    EXPECT_EQ(TextOf(line, "ProgressText"), QuestProgressText::Of(row.ToDo, 1, row.Goal));
    EXPECT_EQ(TextOf(line, "GetText"), Lang(144));
    EXPECT_TRUE(Shown(line, "GetBlock"));
    EXPECT_FALSE(Shown(popup, "RepeatBadge"));
}

// Each tab's badge lights while some quest of its cycle can be collected, whichever tab is open.
TEST_F(QuestScreenTest, TabBadgesFollowTheirCycleWhicheverTabIsOpen) {
    const int32_t daily = First(QuestCycleType::Daily, 1).Id;
    const int32_t weekly = First(QuestCycleType::Weekly, 1).Id;
    const int32_t repeat = First(QuestCycleType::Repeat, 1).Id;
    struct Case {
        const char* tab;
        std::vector<int32_t> complete;
        bool repeat, daily, weekly;
    };
    // The expected badges depend only on the completed quests; the open tab varies beside them to
    // show that it has no influence.
    const std::vector<Case> cases = {
        {"RepeatTab", {}, false, false, false},
        {"RepeatTab", {daily}, false, true, false},
        {"DailyTab", {weekly}, false, false, true},
        {"WeeklyTab", {repeat, daily}, true, true, false},
        {"DailyTab", {repeat, daily, weekly}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + " with " + std::to_string(c.complete.size()) + " complete");
        // The cases share one player, so each starts by clearing the counts the previous one left.
        DbQuest::ForEach([](const DbQuest& q) { DbUserQuest::Get(q.Id).Count.SetValue(0); });
        for (int32_t id : c.complete) DbUserQuest::Get(id).Count.SetValue(DbQuest::Get(id).Goal);
        OpenTab(c.tab);
        EXPECT_EQ(Shown(popup, "RepeatBadge"), c.repeat);
        EXPECT_EQ(Shown(popup, "DailyBadge"), c.daily);
        EXPECT_EQ(Shown(popup, "WeeklyBadge"), c.weekly);
    }
}

// The side menu's quest badge follows the quest badges, which flip one entry at a time.
TEST_F(QuestScreenTest, TheSideMenusQuestBadgeLightsWhileAQuestCanBeCollected) {
    auto* left = Manager::UI().ShowSceneUI<UI_MainLeft>();
    Frames(2);
    Engine::GameObject* badge = left->Get<Engine::GameObject>(UI_MainLeft::Objects::QuestBadge);
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->ActiveSelf());
    const DbQuest& row = First(QuestCycleType::Weekly, 1);
    DbUserQuest::Get(row.Id).Count.SetValue(row.Goal);
    Frames(2);
    EXPECT_TRUE(badge->ActiveSelf());
    OpenTab("WeeklyTab");
    // This was the only quest ready to collect, so collecting it must put the menu's badge out.
    Tap(Named(Line(row.Id)->Owner(), "GetButton"));
    Frames(2);
    EXPECT_FALSE(badge->ActiveSelf());
}
