#include "game/NewPlayerFixture.h"

#include "Controller/BadgeController.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/LevelController.h"
#include "Controller/LevelPointController.h"
#include "Controller/SettingController.h"
#include "Controller/StatController.h"
#include "Data/DbCharacter/DbAttackLevel.h"
#include "Data/DbCharacter/DbCharacterLevel.h"
#include "Data/DbCharacter/DbLevelPoint.h"
#include "Data/DbDefinition/DbCost.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/Character/UI_Character.h"
#include "UIs/Character/UI_LevelPoint_Item.h"
#include "UIs/Character/UI_ResetLevelPoint.h"
#include "UIs/Character/UI_StatPreview.h"
#include "UIs/Character/UI_Stat_Item.h"
#include "UIs/Etc/UI_Toast.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Utils/PriceButtonLook.h"
#include "UIs/Utils/UI_LongPress.h"
#include "Utils/NumberFormat.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/Text.h"
#include "game/UIs/ScreenQuery.h"

#include <string>
#include <vector>

// The character popup from its shipped templates over a new player's records and the shipped
// tables: tabs, the stat and level-point lines with their prices and covers, batch sizes, the
// level button, the reset popup and the next-level preview.
namespace {

class CharacterScreensTest : public NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        popup = dynamic_cast<UI_Character*>(PopupOpeners::Show("UI_Character"));
        // A fatal check, because the tests and helpers go on to use popup without looking at it.
        ASSERT_NE(popup, nullptr);
        Frames(2);
    }
    void TearDown() override { NewPlayerTest::TearDown(); }

    static void Press(Engine::GameObject* obj, double holdSeconds, CharacterScreensTest& t) {
        ASSERT_NE(obj, nullptr);
        auto* handler = obj->GetComponent<UI_EventHandler>();
        ASSERT_NE(handler, nullptr) << obj->Name() << " takes no presses";
        UIPointerEvent e{};
        handler->OnPointerDown(e);
        t.Seconds(holdSeconds);
        handler->OnPointerUp(e);
        handler->OnPointerClick(e);
    }
    void Tap(Engine::GameObject* obj) { Press(obj, 0, *this); }
    void Seconds(double s) {
        for (double t = 0; t < s; t += 1.0 / 60.0) Frames(1);
    }
    UI_Stat_Item* StatLine(StatType type) const {
        for (UI_Stat_Item* item : popup->StatItems())
            if (item->Level()->GetStatType() == type) return item;
        return nullptr;
    }
    UI_LevelPoint_Item* PointLine(StatType type) const {
        for (UI_LevelPoint_Item* item : popup->LevelPointItems())
            if (item->Level()->GetStatType() == type) return item;
        return nullptr;
    }
    std::vector<std::string> TabOrder() const {
        std::vector<std::string> names;
        Engine::Transform* parent = Util::FindChild<Engine::Transform>(popup->Owner(), "TabParent", true);
        for (Engine::Transform* child : parent->Children()) {
            std::string name = child->Owner()->Name();
            if (name == "SelectedTab" && child->ChildCount() > 0) name += ":" + child->GetChild(0)->Owner()->Name();
            names.push_back(name);
        }
        return names;
    }
    static DbUserCurrency& Wallet() { return DbUserCurrency::Get(0); }

    UI_Character* popup = nullptr;
};

} // namespace

// Every element the character screens bind is in their templates (a renamed one would leave a
// line dead in a player's game), and a line exists for every gold stat and every level-point stat.
TEST_F(CharacterScreensTest, EveryBoundElementIsInTheTemplatesAndEveryStatHasALine) {
    UI_ResetLevelPoint* reset = Manager::UI().ShowPopupUI<UI_ResetLevelPoint>();
    reset->Set(LevelPointController::Attack());
    UI_StatPreview* preview = UI_StatPreview::Show(StatController::Attack());
    Frames(2);
    for (Engine::Component* root : {static_cast<Engine::Component*>(popup), static_cast<Engine::Component*>(reset),
                                    static_cast<Engine::Component*>(preview)})
        for (UI_Base* ui : root->Owner()->GetComponentsInChildren<UI_Base>(true)) {
            SCOPED_TRACE(UIManager::ClassName<UI_Base>() + " on " + ui->Owner()->Name());
            EXPECT_TRUE(ui->Initialized());
            EXPECT_EQ(ui->MissingBindings(), std::vector<std::string>{});
        }
    int goldStats = 0;
    DbStat::ForEach([&](const DbStat& row) { goldStats += row.GoldMaxLevel > 0 ? 1 : 0; });
    EXPECT_EQ(static_cast<int>(popup->StatItems().size()), goldStats);
    EXPECT_EQ(static_cast<int>(popup->LevelPointItems().size()), DbLevelPoint::Count());
    EXPECT_EQ(TextOf(StatLine(StatType::Attack), "NameText"),
              DbLanguage::Get(DbStat::Get(StatType::Attack).GoldNameId).Value);
    EXPECT_EQ(TextOf(StatLine(StatType::Attack), "MaxLevelText"),
              DbLanguage::Get(111).Value + " " + NumberFormat::Count(DbStat::Get(StatType::Attack).GoldMaxLevel));
    EXPECT_EQ(TextOf(PointLine(StatType::Hp), "MaxLevelText"),
              DbLanguage::Get(111).Value + " " + NumberFormat::Count(DbLevelPoint::Get(StatType::Hp).MaxLevel));
}

// The open tab's button sits in the highlight at its own place in the row, with the larger label
// and its view; the placeholder tabs only show the notice.
TEST_F(CharacterScreensTest, TabsSwitchViewsAndThePlaceholdersOnlyShowTheNotice) {
    // Tabs to tap in order on a freshly opened popup, followed by the state expected after the
    // last tap. The case with LevelTab and then PromoteTab shows that a placeholder leaves the
    // open tab alone, whichever it is, and does not send the popup back to the first one.
    struct Case {
        std::vector<const char*> taps;
        int shown;
        bool statView, levelView, toast;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {{}, 0, true, false, false, {"SelectedTab:StatTab", "LevelTab", "TitleTab", "PromoteTab", "TraitTab"}},
        {{"StatTab"}, 0, true, false, false, {"SelectedTab:StatTab", "LevelTab", "TitleTab", "PromoteTab", "TraitTab"}},
        {{"LevelTab"},
         1,
         false,
         true,
         false,
         {"StatTab", "SelectedTab:LevelTab", "TitleTab", "PromoteTab", "TraitTab"}},
        {{"TraitTab"}, 0, true, false, true, {"SelectedTab:StatTab", "LevelTab", "TitleTab", "PromoteTab", "TraitTab"}},
        {{"LevelTab", "PromoteTab"},
         1,
         false,
         true,
         true,
         {"StatTab", "SelectedTab:LevelTab", "TitleTab", "PromoteTab", "TraitTab"}},
        {{"LevelTab", "StatTab"},
         0,
         true,
         false,
         false,
         {"SelectedTab:StatTab", "LevelTab", "TitleTab", "PromoteTab", "TraitTab"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        // The first case uses the popup from SetUp. Each later one opens a new popup, so a tab
        // left open by the previous case cannot carry over, and the member has to be set again
        // because the old popup is closed.
        if (i > 0) {
            Manager::UI().CloseAllPopupUI();
            Seconds(UI_Toast::Seconds + 0.1); // the notice of the case before goes
            popup = dynamic_cast<UI_Character*>(PopupOpeners::Show("UI_Character"));
            Frames(2);
        }
        for (const char* tab : c.taps) Tap(Named(popup->Owner(), tab)); // the button, above its label
        Frames(1);
        EXPECT_EQ(popup->ShownTab(), c.shown);
        EXPECT_EQ(Shown(popup, "StatView"), c.statView);
        EXPECT_EQ(Shown(popup, "LevelView"), c.levelView);
        // The toast object may not exist yet, or may exist but be switched off; either counts as
        // no notice.
        EXPECT_EQ(Manager::UI().Root().GetTransform()->Find("UI_Toast") != nullptr &&
                      Manager::UI().Root().GetTransform()->Find("UI_Toast")->Owner()->ActiveSelf(),
                  c.toast);
        EXPECT_EQ(TabOrder(), c.order);
        // Only used in the failure messages, to name the label whose size is wrong.
        const char* open = c.shown == 0 ? "StatTab" : "LevelTab";
        const char* closed = c.shown == 0 ? "LevelTab" : "StatTab";
        // The open tab's label has size 40 and the other one 35. Both are checked, since a switch
        // has to shrink the old label as well as enlarge the new one.
        EXPECT_EQ(
            popup->Get<Engine::Text>(c.shown == 0 ? UI_Character::TabTexts::StatTab : UI_Character::TabTexts::LevelTab)
                ->FontSize,
            40)
            << open;
        EXPECT_EQ(
            popup->Get<Engine::Text>(c.shown == 0 ? UI_Character::TabTexts::LevelTab : UI_Character::TabTexts::StatTab)
                ->FontSize,
            35)
            << closed;
    }
}

// A gold-stat line's price is the current level's price times the levels the batch can still buy,
// its cover follows whether that whole price can be paid, and a tap buys exactly that.
TEST_F(CharacterScreensTest, StatLinePricesTheBatchCoversWhatCannotBePaidAndBuysIt) {
    const int32_t max = DbStat::Get(StatType::Attack).GoldMaxLevel;
    struct Case {
        int32_t batch, level;
        int64_t goldFactor; // gold held, in units of one level's price at `level`
        int64_t goldExtra;
        int32_t levelsPriced;
        bool covered;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 0, 1, false},            // just enough for one
        {1, 1, 1, -1, 1, true},            // one short
        {10, 1, 10, -1, 10, true},         // enough for nine is not enough for ten
        {10, 1, 10, 0, 10, false},         // the whole batch
        {100, max - 30, 30, 0, 30, false}, // 30 left: the price is 30 x cost
        {10, max - 3, 3, 0, 3, false},     // 3 left with a batch of 10
        {100, max, 1000, 0, 0, true},      // at the maximum: covered, price 0
    };
    UI_Stat_Item* line = StatLine(StatType::Attack);
    StatLevel& attack = StatController::Attack();
    for (const Case& c : cases) {
        SCOPED_TRACE("batch " + std::to_string(c.batch) + " level " + std::to_string(c.level));
        attack.Level.SetValue(c.level);
        attack.SetValueByLevel();
        const int64_t cost = attack.Cost();
        Wallet().Gold.SetValue(cost * c.goldFactor + c.goldExtra);
        SettingController::I().ChangeStatUpCount(c.batch);
        Frames(2);
        EXPECT_EQ(TextOf(line, "CostText"), NumberFormat::Format(cost * c.levelsPriced, "N0"));
        EXPECT_EQ(TextOf(line, "LevelText"), "Lv." + NumberFormat::Count(c.level));
        EXPECT_EQ(TextOf(line, "StatText"), NumberFormat::Format(attack.Value(), "N0"));
        EXPECT_EQ(Shown(line, "LevelUpBlock"), c.covered);
        // The button greys with its cover; the price turns red only when the gold is what is short.
        auto* button = Named(line->Owner(), "LevelUpButton")->GetComponent<Engine::Image>();
        ASSERT_TRUE(button && button->GetSprite());
        EXPECT_EQ(button->GetSprite()->Name, c.covered ? "ButtonGrey" : "ButtonPrimary");
        const Engine::Color price = Named(line->Owner(), "CostText")->GetComponent<Engine::Text>()->GetColor();
        EXPECT_EQ(price.R == PriceButtonLook::PriceRed.R && price.G == PriceButtonLook::PriceRed.G,
                  c.covered && c.levelsPriced > 0);

        const int64_t gold = Wallet().Gold.Value();
        Tap(Named(line->Owner(), "LevelUpButton"));
        Frames(2);
        EXPECT_EQ(attack.Level.Value(), c.covered ? c.level : c.level + c.levelsPriced);
        EXPECT_EQ(Wallet().Gold.Value(), c.covered ? gold : gold - cost * c.levelsPriced);
        EXPECT_EQ(TextOf(line, "LevelText"), "Lv." + NumberFormat::Count(attack.Level.Value()));
    }
}

// Critical probability is kept in hundredths of a percent and shown as a percentage.
TEST_F(CharacterScreensTest, StatLinesShowTheirValueInTheirForm) {
    StatLevel& crit = StatController::CriticalProbability();
    crit.Level.SetValue(5);
    crit.SetValueByLevel();
    LevelPointLevel& damage = LevelPointController::CriticalDamageRate();
    damage.Level.SetValue(4);
    damage.SetValueByLevel();
    Frames(2);
    // A stored value of 250 would be 250 x 0.0001 = 0.025, which P2 shows as 2.5 percent with two
    // decimals.
    EXPECT_EQ(TextOf(StatLine(StatType::CriticalProbability), "StatText"),
              NumberFormat::Format(static_cast<double>(crit.Value()) * 0.0001, "P2"));
    // A line on the hidden view is refreshed when its view is shown again.
    EXPECT_EQ(TextOf(PointLine(StatType::CriticalDamageRate), "StatText"), "0%");
    Tap(Named(popup->Owner(), "LevelTab"));
    Frames(2);
    // The critical damage rate is kept in whole percent: a stored 40 would become 0.4, which P0
    // shows as 40 percent. The factor differs from the one for critical probability, so the two
    // forms must not be swapped.
    EXPECT_EQ(TextOf(PointLine(StatType::CriticalDamageRate), "StatText"),
              NumberFormat::Format(static_cast<double>(damage.Value()) * 0.01, "P0"));
    // Makes sure the expected text is not itself "0%", which would look the same as a line that
    // had not been refreshed.
    EXPECT_NE(damage.Value(), 0);
}

TEST_F(CharacterScreensTest, BatchButtonsStoreTheSettingAndMarkTheChosenOne) {
    Tap(Named(popup->Owner(), "LevelTab"));
    Frames(1);
    struct Case {
        const char* view;
        const char* button;
        int32_t stat, level;
    };
    // The cases build on each other. Each tap changes one setting and has to leave the other as
    // the previous case left it: after the stat batch goes to 100, it stays 100 through both
    // level-batch taps.
    const std::vector<Case> cases = {
        {"UI_StatUpCount", "X10Button", 10, 1},    {"UI_StatUpCount", "X100Button", 100, 1},
        {"UI_LevelUpCount", "X10Button", 100, 10}, {"UI_LevelUpCount", "X1Button", 100, 1},
        {"UI_StatUpCount", "X1Button", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.button);
        Engine::GameObject* view = Named(popup->Owner(), c.view);
        ASSERT_NE(view, nullptr);
        // The search starts at the view because both views have buttons of the same names. From
        // the popup's root, X10Button would give whichever comes first.
        Tap(Named(view, c.button));
        EXPECT_EQ(DbUserSetting::Get(0).StatUpCount.Value(), c.stat);
        EXPECT_EQ(DbUserSetting::Get(0).LevelUpCount.Value(), c.level);
        // The view name is turned into a string before comparing; == on two char pointers would
        // compare addresses.
        const int32_t chosen = std::string(c.view) == "UI_StatUpCount" ? c.stat : c.level;
        for (int32_t count : {1, 10, 100}) {
            const std::string name = "X" + std::to_string(count);
            auto* image = Named(view, name + "Button")->GetComponent<Engine::Image>();
            ASSERT_NE(image, nullptr);
            // Reads the mark's own switch, not whether it is visible, because the view holding it
            // may be on the tab that is not open.
            EXPECT_EQ(Named(view, name + "Check")->ActiveSelf(), count == chosen) << name;
            // The buttons that are not chosen stay in place but have a fully transparent image.
            // Exactly one of the three has alpha 1.
            EXPECT_EQ(image->GetColor().A, count == chosen ? 1.0f : 0.0f) << name;
        }
    }
}

// A level-point line at level 0 cannot be reset; its level-up cover follows whether the points
// held cover the whole batch; a tap spends one point a level.
TEST_F(CharacterScreensTest, LevelPointLineCoversWhatThePointsCannotPayAndCannotResetAtZero) {
    Tap(Named(popup->Owner(), "LevelTab"));
    UI_LevelPoint_Item* line = PointLine(StatType::Attack);
    LevelPointLevel& attack = LevelPointController::Attack();
    struct Case {
        int32_t batch, level;
        int64_t points;
        int32_t bought;
    };
    const std::vector<Case> cases = {
        {1, 0, 0, 0},
        {1, 0, 1, 1},
        {10, 0, 9, 0},
        {10, 0, 10, 10},
        {100, 5, 100, 100},
        {10, DbLevelPoint::Get(StatType::Attack).MaxLevel - 3, 3, 3},
        {1, DbLevelPoint::Get(StatType::Attack).MaxLevel, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("batch " + std::to_string(c.batch) + " level " + std::to_string(c.level) + " points " +
                     std::to_string(c.points));
        attack.Level.SetValue(c.level);
        attack.SetValueByLevel();
        Wallet().LevelPoint.SetValue(c.points);
        SettingController::I().ChangeLevelUpCount(c.batch);
        Frames(2);
        EXPECT_EQ(Shown(line, "LevelUpBlock"), c.bought == 0);
        EXPECT_EQ(Shown(line, "ResetBlock"), c.level == 0);
        EXPECT_EQ(Shown(line, "Badge"), c.points > 0);
        Tap(Named(line->Owner(), "LevelUpButton"));
        Frames(2);
        EXPECT_EQ(attack.Level.Value(), c.level + c.bought);
        EXPECT_EQ(Wallet().LevelPoint.Value(), c.points - c.bought);
        EXPECT_EQ(TextOf(line, "LevelText"), "Lv." + NumberFormat::Count(c.level + c.bought));
    }
}

// The reset popup is covered while the dia is short of the price and uncovered as soon as it is
// enough; the reset refunds every point and costs the price once.
TEST_F(CharacterScreensTest, ResetPopupWaitsForTheDiaThenRefundsThePointsAndClosesWithTheLine) {
    Tap(Named(popup->Owner(), "LevelTab"));
    // The reset has one price whatever the level; it is the same below for 12 levels.
    const int64_t price = DbCost::Get(CostType::LevelPointResetDia).Cost;
    LevelPointLevel& hp = LevelPointController::Hp();
    UI_LevelPoint_Item* line = PointLine(StatType::Hp);
    Tap(Named(line->Owner(), "ResetButton"));
    EXPECT_EQ(Manager::UI().PopupCount(), 1) << "nothing to reset at level 0";

    // Twelve levels give twelve points to refund, and the 2 already held show later that the
    // refund is added to them and does not replace them. The dia starts one short of the price.
    hp.Level.SetValue(12);
    hp.SetValueByLevel();
    Wallet().LevelPoint.SetValue(2);
    Wallet().Dia.SetValue(price - 1);
    Frames(2);
    Tap(Named(line->Owner(), "ResetButton"));
    auto* reset = Manager::UI().GetPopupUI<UI_ResetLevelPoint>();
    ASSERT_NE(reset, nullptr);
    Frames(2);
    EXPECT_TRUE(Shown(reset, "ResetBlock"));
    EXPECT_EQ(TextOf(reset, "CostText"), NumberFormat::Format(price, "N0"));
    // Looks only for the number of points, since the rest of the text comes from the language
    // table.
    EXPECT_NE(TextOf(reset, "RefundText").find("12"), std::string::npos);
    Tap(Named(reset->Owner(), "ResetButton"));
    EXPECT_EQ(hp.Level.Value(), 12) << "a covered reset does nothing";
    // The refused tap leaves both popups open: the character popup and the reset popup above it.
    EXPECT_EQ(Manager::UI().PopupCount(), 2);

    // Nothing but the dia changes here, so the open popup has to notice it by itself and lift its
    // cover without being opened again.
    Wallet().Dia.SetValue(price);
    Frames(2);
    EXPECT_FALSE(Shown(reset, "ResetBlock"));
    Tap(Named(reset->Owner(), "ResetButton"));
    Frames(2);
    EXPECT_EQ(hp.Level.Value(), 0);
    // 2 points held plus 12 refunded make 14, and the dia goes from the exact price to 0, so the
    // price was taken once.
    EXPECT_EQ(Wallet().LevelPoint.Value(), 14);
    EXPECT_EQ(Wallet().Dia.Value(), 0);
    EXPECT_EQ(Manager::UI().PopupCount(), 1) << "the reset popup closed, the character popup stays";
    EXPECT_TRUE(Shown(line, "ResetBlock"));
}

// Holding the level button levels up again and again while the experience suffices, then its
// cover comes back; each level pays its reward.
TEST_F(CharacterScreensTest, HoldingTheLevelButtonLevelsUpWhileTheExperienceSuffices) {
    Tap(Named(popup->Owner(), "LevelTab"));
    Engine::GameObject* level = Named(popup->Owner(), "Level");
    Frames(2);
    // A new player cannot afford level 2 yet, so the button starts out covered.
    EXPECT_TRUE(Named(level, "LevelUpBlock")->ActiveSelf());
    // NeedExp in the row of a level is what it takes to reach that level, so going from 1 to 4
    // adds up rows 2, 3 and 4. The rewards come from the same rows.
    int64_t need = 0, points = 0;
    for (int32_t l = 2; l <= 4; ++l) {
        need += DbCharacterLevel::Get(l).NeedExp;
        points += DbCharacterLevel::Get(l).RewardCount;
    }
    // One more than needed, so that the rest can be followed: it must still be there after the
    // three levels are paid for.
    DbUserLevel::Get(0).Exp.SetValue(need + 1);
    Frames(2);
    EXPECT_FALSE(Named(level, "LevelUpBlock")->ActiveSelf());
    EXPECT_TRUE(Named(level, "Badge")->ActiveSelf());
    // The 1 experience left over does not pay for level 5, so neither the hold nor the click that
    // ends it may go past level 4.
    Press(Named(level, "LevelUpButton"), 1.0, *this);
    Frames(2);
    EXPECT_EQ(DbUserLevel::Get(0).Level.Value(), 4);
    EXPECT_EQ(DbUserLevel::Get(0).Exp.Value(), 1);
    EXPECT_EQ(Wallet().LevelPoint.Value(), points);
    EXPECT_TRUE(Named(level, "LevelUpBlock")->ActiveSelf());
    // TextOf takes a component, and this part of the popup is at hand only as an object, so its
    // Transform is passed instead.
    EXPECT_EQ(TextOf(level->GetComponent<Engine::Transform>(), "LevelText"), "Lv.4");
    EXPECT_EQ(TextOf(level->GetComponent<Engine::Transform>(), "LevelPointText"),
              DbLanguage::Get(411).Value + " : " + std::to_string(points));
    // The bar's width is the experience held divided by what the next level needs: 1 over NeedExp
    // of level 5, since the player now stands at 4.
    EXPECT_FLOAT_EQ(Named(level, "ExpImage")->GetTransform()->LocalScale().X,
                    1.0f / static_cast<float>(DbCharacterLevel::Get(5).NeedExp));
}

// A long press on a stat (not its button) shows what the next level gives before anything is
// spent; at the maximum it says so.
TEST_F(CharacterScreensTest, LongPressOnAStatPreviewsTheNextLevelWithoutSpending) {
    StatLevel& attack = StatController::Attack();
    const int64_t gold = Wallet().Gold.Value();
    Engine::PointerEventData e;
    // Calls the long press straight on the area with an empty event, so no hold has to be timed
    // and only the answer to it is checked.
    Named(StatLine(StatType::Attack)->Owner(), "PreviewArea")->GetComponent<UI_LongPress>()->OnLongPress(e);
    auto* preview = Manager::UI().GetPopupUI<UI_StatPreview>();
    ASSERT_NE(preview, nullptr);
    // The row of the level after the current one supplies the value the preview promises.
    const DbAttackLevel& next = DbAttackLevel::Get(attack.Level.Value() + 1);
    EXPECT_EQ(TextOf(preview, "LevelText"), "Lv.1 > Lv.2");
    // The current value comes first in plain form, then the next one inside a colour tag. The tag
    // is part of the string, so the comparison covers the colour too.
    EXPECT_EQ(TextOf(preview, "ValueText"), NumberFormat::Format(attack.Value(), "N0") + " > <color=#C4FF5D>" +
                                                NumberFormat::Format(next.Value, "N0") + "</color>");
    EXPECT_EQ(TextOf(preview, "CostText"), NumberFormat::Format(attack.Cost(), "N0"));
    EXPECT_TRUE(Shown(preview, "GoldIcon"));
    EXPECT_FALSE(Shown(preview, "MaxText"));
    EXPECT_EQ(attack.Level.Value(), 1);
    EXPECT_EQ(Wallet().Gold.Value(), gold);
    // A tap on the preview's dim closes it at once; the lookup right after finds the character
    // popup on top, which is not a preview.
    Tap(Named(preview->Owner(), "Dim"));
    EXPECT_EQ(Manager::UI().GetPopupUI<UI_StatPreview>(), nullptr);

    LevelPointLevel& rate = LevelPointController::GoldBonusRate();
    // At the maximum there is no next level to describe: the text shows one level without an
    // arrow, the cost row is hidden and the maximum notice takes its place.
    rate.Level.SetValue(DbLevelPoint::Get(StatType::GoldBonusRate).MaxLevel);
    rate.SetValueByLevel();
    Named(PointLine(StatType::GoldBonusRate)->Owner(), "PreviewArea")->GetComponent<UI_LongPress>()->OnLongPress(e);
    // Fetched again because the first preview was closed; the pointer from above no longer refers
    // to an open popup.
    preview = Manager::UI().GetPopupUI<UI_StatPreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(Shown(preview, "MaxText"));
    EXPECT_FALSE(Shown(preview, "CostRow"));
    EXPECT_EQ(TextOf(preview, "LevelText"), "Lv." + std::to_string(rate.Level.Value()));
}

// Opened from the bottom bar, the popup gives the bar its buttons back when it closes, whichever
// way it is closed.
TEST_F(CharacterScreensTest, ClosingThePopupEndsTheBottomBarsInnerPopup) {
    // Removes the popup SetUp opened, so the one found below was opened by the bar and the count
    // can fall to 0.
    Manager::UI().CloseAllPopupUI();
    auto* bottom = Manager::UI().ShowSceneUI<UI_MainBottom>();
    Frames(2);
    // Two ways out on the same bar: the popup's own close button, and the manager closing the top
    // popup. The second round also shows that the bar can open the popup again after the first
    // close.
    for (const char* closer : {"CloseButton", "back key"}) {
        SCOPED_TRACE(closer);
        bottom->OnButtonClicked(UI_MainBottom::Buttons::CharacterButton, nullptr);
        Frames(2);
        ASSERT_NE(Manager::UI().GetPopupUI<UI_Character>(), nullptr);
        // The bar has to remember what it opened, or the check after the close would pass without
        // anything having been reset.
        ASSERT_TRUE(bottom->CurOpened().has_value());
        if (std::string(closer) == "CloseButton")
            Tap(Named(Manager::UI().GetPopupUI<UI_Character>()->Owner(), "CloseButton"));
        else
            Manager::UI().ClosePopupUI();
        Frames(1);
        EXPECT_EQ(Manager::UI().PopupCount(), 0);
        EXPECT_FALSE(bottom->CurOpened().has_value());
        // With no inner popup left, the bar hides its own close button again.
        EXPECT_FALSE(bottom->Get<Engine::GameObject>(UI_MainBottom::Objects::CloseButton)->ActiveSelf());
    }
}

// The bottom bar's character badge follows the stat badges, which flip one entry at a time.
TEST_F(CharacterScreensTest, TheBottomBarsCharacterBadgeLightsWhenGoldBuysAStatLevel) {
    // Shown while the character popup from SetUp is still open, so one change of gold can be
    // followed on the bar's badge and on the popup's stat tab alike.
    auto* bottom = Manager::UI().ShowSceneUI<UI_MainBottom>();
    Wallet().Gold.SetValue(0);
    Frames(2);
    Engine::GameObject* badge = bottom->Get<Engine::GameObject>(UI_MainBottom::Objects::CharacterBadge);
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->ActiveSelf());
    // Exactly the price of one attack level, the least gold with which that level can be bought.
    Wallet().Gold.SetValue(StatController::Attack().Cost());
    Frames(2);
    EXPECT_TRUE(BadgeController::IsStatBadgeOn());
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_TRUE(Shown(popup, "StatBadge"));
    // Nothing was bought; taking the gold away is enough to put the badge out.
    Wallet().Gold.SetValue(0);
    Frames(2);
    EXPECT_FALSE(badge->ActiveSelf());
}
