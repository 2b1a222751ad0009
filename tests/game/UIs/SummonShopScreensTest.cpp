#include "game/Controller/RecordingAnalytics.h"
#include "game/NewPlayerFixture.h"
#include "game/UIs/HandlerTap.h"

#include "Controller/ControllerRegistry.h"
#include "Controller/CurrencyController.h"
#include "Controller/Utils/WeightedDraw.h"
#include "Controller/WeaponController.h"
#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Data/DbShop/DbShopItem.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbSummon/DbSummonGradeProbability.h"
#include "Data/DbSummon/DbSummonNumberProbability.h"
#include "Data/DbSummon/DbSummonProduct.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "Services/GameServices.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Shop/ShopStore.h"
#include "UIs/Shop/UI_Shop.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Managers/Base/SoundManager.h"
#include "UIs/Shop/UI_ShopInApp_Item.h"
#include "UIs/Shop/UI_ShopInGame_Item.h"
#include "UIs/Summon/SummonOdds.h"
#include "UIs/Summon/SummonPurchase.h"
#include "UIs/Summon/UI_Summon.h"
#include "UIs/Summon/UI_SummonOdds.h"
#include "UIs/Summon/UI_SummonResult.h"
#include "UIs/Summon/GradePulse.h"
#include "UIs/Summon/UI_SummonResult_Item.h"
#include "UIs/Summon/UI_Summon_Item.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/PriceButtonLook.h"
#include "UIs/Utils/TabStrip.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

// The summon and shop screens from their shipped templates over the shipped tables, for a new
// player whose currencies each test sets.
namespace {

// The store as the platform's would answer: a completed purchase grants the row (as
// InAppPurchases does) and reports it; `hold` keeps the answer until Complete().
class ScriptedStore : public ShopStore {
public:
    // The row's id becomes the price, so row 5 reads "$5.99" and a test can tell which row an
    // entry asked about.
    std::string PriceText(const DbInAppShop& row) override { return "$" + std::to_string(row.Id) + ".99"; }
    // The answer is stored as a closure before hold is looked at, so the immediate and the held
    // case both end in Complete(). The closure keeps a reference to row, which must therefore stay
    // alive until then; done is copied.
    void Purchase(const DbInAppShop& row, std::function<void(bool)> done) override {
        // Counts requests, not completed purchases, so a second tap that reached the store would
        // show up even while the first is held.
        ++Purchases;
        pending = [&row, done] {
            // The grant comes before the report, so whatever done refreshes already reads the new
            // purchase count.
            CurrencyController::I().Buy(row);
            if (done) done(true);
        };
        // With hold off the whole purchase, grant and report included, is over before Purchase
        // returns.
        if (!hold) Complete();
    }
    // Runs the stored answer at most once; with nothing pending it does nothing. The closure is
    // moved out and the member cleared before the call, so a callback that starts another purchase
    // can store its own answer without having it wiped.
    void Complete() {
        auto run = std::move(pending);
        // A moved-from std::function has no specified content, so it is emptied explicitly;
        // otherwise a second call might grant again.
        pending = nullptr;
        if (run) run();
    }
    // Read at the moment of purchase. Clearing it later does not release an answer that is already
    // held.
    bool hold = false;
    int Purchases = 0;

private:
    // There is room for one answer: a second purchase made while one is held would replace it, and
    // the first would never be granted.
    std::function<void()> pending;
};

class SummonShopScreensTest : public ShippedResourcesTest {
protected:
    void SetUp() override {
        ShippedResourcesTest::SetUp();
        Engine::Random::Seed(5);
        GameRegistration::Components();
        StaticTables::LoadAll();
        LoadNewEnglishPlayer();
        GameServices::SetAnalytics(&analytics);
        ShopStore::Set(&store);
    }
    void TearDown() override {
        Manager::UI().CloseAllPopupUI();
        Frames(1);
        ShopStore::Set(nullptr);
        GameServices::SetAnalytics(nullptr);
        ControllerRegistry::ResetForTests();
        ShippedResourcesTest::TearDown();
    }
    static DbUserCurrency& Money() { return CurrencyController::Data(); }
    static void SetDia(int64_t dia) { Money().Dia.SetValue(dia); }
    // A tap as the event system delivers it to a bound element.
    static void Tap(Engine::GameObject* go) { HandlerTap(go); }
    static Engine::GameObject* Named(Engine::GameObject* root, const std::string& name) {
        return ChildByName(root, name);
    }
    static std::string TextOf(Engine::GameObject* root, const std::string& name) {
        Engine::GameObject* go = Named(root, name);
        auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    void Seconds(double s) {
        for (double t = 0; t < s - 1e-9; t += 1.0 / 60.0) Frames(1);
    }
    UI_Summon* OpenSummon() {
        auto* popup = Manager::UI().ShowPopupUI<UI_Summon>();
        Frames(1);
        return popup;
    }
    UI_Shop* OpenShop() {
        auto* popup = Manager::UI().ShowPopupUI<UI_Shop>();
        Frames(1);
        return popup;
    }
    static int64_t WeaponCopies() {
        int64_t n = 0;
        DbUserWeapon::ForEach([&n](DbUserWeapon& w) { n += w.Count.Value(); });
        return n;
    }

    RecordingAnalytics analytics;
    ScriptedStore store;
};

} // namespace

// Every screen of this area binds everything it names in its shipped template.
TEST_F(SummonShopScreensTest, EveryScreenFindsWhatItBindsInItsTemplate) {
    OpenSummon();
    // Enough for the large weapon offer. A successful buy opens the result popup, which is one of
    // the screens counted below.
    SetDia(100000);
    ASSERT_TRUE(SummonPurchase::Buy(SummonType::Weapon, false));
    Manager::UI().ShowPopupUI<UI_SummonOdds>()->SetType(SummonType::Weapon);
    Manager::UI().ShowPopupUI<UI_Shop>();
    Frames(1);
    // The count guards the loop itself: a walk that found no screens would otherwise pass without
    // checking anything.
    int screens = 0;
    // Passing true takes in inactive objects as well. The total below needs them, since the in-app
    // entries sit under a tab that is closed when the shop opens.
    for (auto* ui : Manager::UI().Root().GetComponentsInChildren<UI_Base>(true)) {
        SCOPED_TRACE(ui->Owner()->Name());
        ++screens;
        EXPECT_TRUE(ui->Initialized());
        EXPECT_EQ(ui->MissingBindings(), std::vector<std::string>{});
    }
    // The summon popup and its panels, the result popup and its slots, the odds popup and its
    // lines, the shop and its entries.
    const int oddsLines =
        static_cast<int>(SummonOdds::Grades(SummonType::Weapon).size() + SummonOdds::Steps(SummonType::Weapon).size());
    // The terms follow the order of the comment above, the 3 being the summon panels. For weapons
    // oddsLines is 12, from 7 grades and 5 sub-grades.
    EXPECT_EQ(screens, 1 + 3 + 1 + DbSummonProduct::GetMaxCount() + 1 + oddsLines + 1 + DbInGameShop::Count() +
                           DbInAppShop::Count());
}

// Chances are whole ten-thousandths. They total 10000 as soon as one row has a positive weight,
// and are all 0 otherwise.
TEST(WeightedDrawChancesTest, ChancesAreTheDrawsSharesAndAlwaysAddUpToCertain) {
    struct Case {
        std::vector<int32_t> weights;
        std::vector<int32_t> chances;
    };
    // In the thirds case each share is 3333.33, the whole parts add up to 9999 and the missing 1
    // goes to the first row. In {9999, 2, 3} the first row leaves a single unit below 10000: the
    // second row gets 1 instead of 2 and the third gets nothing.
    const std::vector<Case> cases = {
        {{5000, 3000, 2000}, {5000, 3000, 2000}},
        {{1, 1, 1}, {3334, 3333, 3333}}, // a short table draws in [0, 3): thirds
        {{0, 10}, {0, 10000}},           // a weightless row never wins
        {{-5, 5}, {0, 10000}},           // nor does a negative one
        {{6000, 6000}, {6000, 4000}},    // past 10000 the last row keeps only what is left
        {{9999, 2, 3}, {9999, 1, 0}},
        {{2, 1}, {6667, 3333}},
        {{0, 0}, {0, 0}}, // no chance anywhere: nothing to show
    };
    for (const Case& c : cases) {
        std::vector<WeightedDraw::Row<int32_t>> rows;
        // The row's value is just its index. The chances come back in row order, so they compare
        // directly with the expected list.
        for (size_t i = 0; i < c.weights.size(); ++i) rows.push_back({static_cast<int32_t>(i), c.weights[i]});
        SCOPED_TRACE(::testing::PrintToString(c.weights));
        EXPECT_EQ(WeightedDraw::Chances(rows), c.chances);
    }
}

// The panel's figures come from the rows the draws walk: the shipped tables' weights, and a long
// run of real draws lands on each grade and sub-grade about as often as the panel says.
TEST_F(SummonShopScreensTest, TheOddsAreTheDrawsOwnChances) {
    for (SummonType type : {SummonType::Weapon, SummonType::Accessory}) {
        auto grades = SummonOdds::Grades(type);
        ASSERT_EQ(grades.size(), 7u);
        // The grade table is keyed by full grade, so the row of sub-grade 1 is read for the whole
        // grade. A line can equal its raw weight because weights that total 10000 are their own
        // chances, as in the first case of the test above.
        for (const auto& line : grades)
            EXPECT_EQ(line.Hundredths, DbSummonGradeProbability::Get(ToFullGrade(line.Grade, 1)).Probability);
        auto steps = SummonOdds::Steps(type);
        ASSERT_EQ(steps.size(), 5u);
        // Lines number the sub-grades from 1 while the table counts from 0, hence the minus one.
        for (const auto& line : steps)
            EXPECT_EQ(line.Hundredths, DbSummonNumberProbability::Get(line.Step - 1).Probability);
    }
    // Skills have no sub-grades, so the list is empty rather than filled with zeros. Their grades
    // are checked by total alone, not row by row.
    EXPECT_TRUE(SummonOdds::Steps(SummonType::Skill).empty());
    auto skillGrades = SummonOdds::Grades(SummonType::Skill);
    EXPECT_EQ(std::accumulate(skillGrades.begin(), skillGrades.end(), 0,
                              [](int sum, const auto& l) { return sum + l.Hundredths; }),
              10000);

    // With 20000 draws the standard error of a share is at most about 0.0035, at a chance of one
    // half. The tolerance of 0.015 used below is more than four times that, yet small enough to
    // catch a wrong table.
    const int n = 20000;
    const std::vector<FullGradeType> drawn = WeaponController::I().AddRandom(n);
    std::vector<int> byGrade(7, 0), byStep(5, 0);
    for (FullGradeType g : drawn) {
        ++byGrade[static_cast<size_t>(GradeOf(g))];
        // Full grades run in blocks of five, so the remainder is the sub-grade counted from 0. A
        // value of 7 leaves 2, which is compared with the line whose Step is 3.
        ++byStep[static_cast<size_t>(static_cast<int>(g) % 5)];
    }
    for (const auto& line : SummonOdds::Grades(SummonType::Weapon))
        EXPECT_NEAR(byGrade[static_cast<size_t>(line.Grade)] / double(n), line.Hundredths / 10000.0, 0.015)
            << EnumName(line.Grade);
    for (const auto& line : SummonOdds::Steps(SummonType::Weapon))
        EXPECT_NEAR(byStep[static_cast<size_t>(line.Step - 1)] / double(n), line.Hundredths / 10000.0, 0.015)
            << "sub-grade " << line.Step;
}

TEST_F(SummonShopScreensTest, TheOddsPopupShowsEachTypesFiguresWithTheirTotals) {
    // The figures are hundredths of a percent with two decimals kept, so 2 becomes "0.02%" and not
    // "0.2%".
    EXPECT_EQ(SummonOdds::PercentText(5000), "50.00%");
    EXPECT_EQ(SummonOdds::PercentText(2), "0.02%");
    EXPECT_EQ(SummonOdds::PercentText(10000), "100.00%");
    struct Case {
        // A case holds the type, the language row its title must match, and whether the type has
        // sub-grades to show.
        SummonType type;
        int32_t titleId;
        bool steps;
    };
    for (const Case& c : {Case{SummonType::Weapon, 1002, true}, Case{SummonType::Accessory, 1003, true},
                          Case{SummonType::Skill, 1004, false}}) {
        SCOPED_TRACE(EnumName(c.type));
        auto* odds = Manager::UI().ShowPopupUI<UI_SummonOdds>();
        odds->SetType(c.type);
        Frames(1);
        EXPECT_EQ(odds->Get<Engine::Text>(UI_SummonOdds::Texts::TitleText)->GetText(),
                  DbLanguage::Get(c.titleId).Value);
        std::vector<std::string> expected;
        for (const auto& line : SummonOdds::Grades(c.type))
            expected.push_back(SummonOdds::PercentText(line.Hundredths));
        // The texts are compared as a list, so a line in the wrong order fails just as a wrong
        // figure does.
        EXPECT_EQ(odds->GradeTexts(), expected);
        EXPECT_EQ(TextOf(odds->Owner(), "GradeTotalText"), "100.00%");
        EXPECT_EQ(TextOf(odds->Owner(), "NameText"), DbLanguage::Get(13001).Value) << "the first line is Normal";
        // The sub-grade section and the skill note exclude each other: exactly one of them is
        // active for a given type.
        EXPECT_EQ(odds->Get<Engine::GameObject>(UI_SummonOdds::Objects::StepSection)->ActiveSelf(), c.steps);
        EXPECT_EQ(odds->Get<Engine::GameObject>(UI_SummonOdds::Objects::SkillNote)->ActiveSelf(), !c.steps);
        EXPECT_EQ(odds->StepTexts().size(), c.steps ? 5u : 0u);
        // Shown again for the same popup: the lines are replaced, not added.
        odds->SetType(c.type);
        EXPECT_EQ(odds->GradeTexts().size(), expected.size());
        Tap(odds->Get<Engine::GameObject>(UI_SummonOdds::Objects::CloseButton));
        // The popup leaves the count at the tap itself; a frame then runs before the next round
        // shows a new one.
        EXPECT_EQ(Manager::UI().PopupCount(), 0);
        Frames(1);
    }
    // Its tabs switch the type in place.
    auto* odds = Manager::UI().ShowPopupUI<UI_SummonOdds>();
    // The popup used in the loop has been closed, so this is shown afresh and its pointer fetched
    // again.
    odds->SetType(SummonType::Weapon);
    Frames(1);
    Tap(odds->Get<Engine::Button>(UI_SummonOdds::TabButtons::SkillTab)->Owner());
    EXPECT_EQ(odds->Type(), SummonType::Skill);
    EXPECT_FALSE(odds->Get<Engine::GameObject>(UI_SummonOdds::Objects::StepSection)->ActiveSelf());
    // Both labels are checked, since switching has to enlarge the new tab and also shrink the one
    // that was open.
    EXPECT_EQ(odds->Get<Engine::Text>(UI_SummonOdds::TabTexts::SkillTab)->FontSize, TabStrip::OpenLabelSize);
    EXPECT_EQ(odds->Get<Engine::Text>(UI_SummonOdds::TabTexts::WeaponTab)->FontSize, TabStrip::ClosedLabelSize);
    EXPECT_EQ(odds->GradeTexts().size(), SummonOdds::Grades(SummonType::Skill).size());
}

// Each panel's offers, their blocks and what a press does, around the offer's cost.
TEST_F(SummonShopScreensTest, AnOfferIsBlockedAndDoesNothingBelowItsCost) {
    UI_Summon* summon = OpenSummon();
    ASSERT_EQ(summon->Items().size(), 3u);
    // Panels stand in the order of the SummonType values, so a type can be used as an index into
    // Items(), as the next test does.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(summon->Items()[i]->Type(), static_cast<SummonType>(i));
    UI_Summon_Item* weapons = summon->Items()[0].Get();
    // The flag selects the offer: true is the small one of 10, false the large one of 30.
    const DbSummonProduct& small = DbSummonProduct::Get(SummonType::Weapon, true);
    const DbSummonProduct& large = DbSummonProduct::Get(SummonType::Weapon, false);
    EXPECT_EQ(TextOf(weapons->Owner(), "NameText"), DbLanguage::Get(1002).Value);
    EXPECT_EQ(weapons->Get<Engine::Text>(UI_Summon_Item::Texts::CostSummon2Text)->GetText(), "1,400");
    EXPECT_EQ(weapons->Get<Engine::Text>(UI_Summon_Item::Texts::Summon1CountText)->GetText(), "Summon x10");
    struct Case {
        // A balance and the covers expected over the small and the large offer at that balance.
        int64_t dia;
        bool block1, block2;
    };
    // Each cost is tried from both sides, and a balance equal to the cost is enough. For the large
    // offer that means 1399 is covered and 1400 is open.
    for (const Case& c : {Case{0, true, true}, Case{small.Cost - 1, true, true}, Case{small.Cost, false, true},
                          Case{large.Cost - 1, false, true}, Case{large.Cost, false, false}}) {
        SCOPED_TRACE(c.dia);
        SetDia(c.dia);
        Frames(1);
        EXPECT_EQ(weapons->Get<Engine::GameObject>(UI_Summon_Item::Objects::Summon1Block)->ActiveSelf(), c.block1);
        EXPECT_EQ(weapons->Get<Engine::GameObject>(UI_Summon_Item::Objects::Summon2Block)->ActiveSelf(), c.block2);
    }
    // At one below the large cost the small offer is still affordable, so a press that checked or
    // charged the wrong offer would spend something here.
    SetDia(large.Cost - 1);
    Frames(1);
    const int64_t copies = WeaponCopies();
    Tap(Named(weapons->Owner(), "Summon2Button"));
    EXPECT_EQ(Money().Dia.Value(), large.Cost - 1) << "nothing spent";
    EXPECT_EQ(WeaponCopies(), copies) << "nothing drawn";
    // The one popup left is the summon popup itself.
    EXPECT_EQ(Manager::UI().PopupCount(), 1) << "no result opened";
    EXPECT_TRUE(analytics.Names.empty()) << "no summon logged";
}

TEST_F(SummonShopScreensTest, ASummonSpendsOnceDrawsThroughItsControllerAndLogsItsEvent) {
    UI_Summon* summon = OpenSummon();
    struct Case {
        SummonType type;
        bool isFirst;
        const char* event;
    };
    for (const Case& c :
         {Case{SummonType::Weapon, false, "SummonWeapon30"}, Case{SummonType::Accessory, true, "SummonAccessory10"},
          Case{SummonType::Skill, false, "SummonSkill30"}}) {
        SCOPED_TRACE(c.event);
        const DbSummonProduct& product = DbSummonProduct::Get(c.type, c.isFirst);
        // The extra 7 must be all that remains. It tells an exact payment apart from a balance
        // that was merely emptied.
        SetDia(product.Cost + 7);
        // Cleared in each round, so the comparison below sees the events of this summon and
        // nothing earlier.
        analytics.Names.clear();
        // The panel's own method is called here instead of a tap on its button, and the result
        // popup exists as soon as it returns.
        summon->Items()[static_cast<size_t>(c.type)]->Summon(c.isFirst);
        EXPECT_EQ(Money().Dia.Value(), 7);
        auto* result = Manager::UI().GetPopupUI<UI_SummonResult>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(analytics.Names, std::vector<std::string>{c.event});
        // The close button is absent until the delay is over, so the wait has to come before the
        // tap. The extra 0.6 s lets the last slots finish.
        Seconds(UI_SummonResult::CloseDelay(product.Counts) + 0.6);
        EXPECT_EQ(result->ShownSlots(), product.Counts);
        Tap(result->Get<Engine::GameObject>(UI_SummonResult::Objects::CloseButton));
        EXPECT_EQ(Manager::UI().PopupCount(), 1) << "back on the summon popup";
        Frames(1);
    }
    int64_t owned = 0;
    DbUserWeapon::ForEach([&owned](DbUserWeapon& w) { owned += w.Count.Value(); });
    // Exactly 30 also shows that the accessory and skill summons added no weapons and that the new
    // player began with no copies.
    EXPECT_EQ(owned, 30) << "the weapon summon's 30 copies";
}

// A 30-item summon: the slots pop in 0.05 s apart and the close button comes back after 1.95 s,
// when the last slot has started; a smaller summon hides the slots it does not use.
TEST_F(SummonShopScreensTest, ResultSlotsPopInOneAfterAnotherAndTheCloseButtonWaits) {
    OpenSummon();
    struct Case {
        bool isFirst;
        int count;
        float closeAfter;
    };
    // Both delays fit 0.05 x (count - 1) + 0.5: for 30 items 29 gaps give 1.45 + 0.5 = 1.95, for
    // 10 items 9 gaps give 0.45 + 0.5 = 0.95.
    for (const Case& c : {Case{false, 30, 1.95f}, Case{true, 10, 0.95f}}) {
        SCOPED_TRACE(c.count);
        EXPECT_FLOAT_EQ(UI_SummonResult::CloseDelay(c.count), c.closeAfter);
        SetDia(1'000'000);
        ASSERT_TRUE(SummonPurchase::Buy(SummonType::Weapon, c.isFirst));
        auto* result = Manager::UI().GetPopupUI<UI_SummonResult>();
        ASSERT_NE(result, nullptr);
        // The popup has 30 slots for the small summon too. ShownSlots() is what tells how many are
        // in use.
        EXPECT_EQ(result->SlotCount(), 30);
        EXPECT_FALSE(result->CloseShown());
        EXPECT_FALSE(result->RepeatShown());
        EXPECT_EQ(result->ShownSlots(), 0) << "every slot waits for its turn";
        // Slot i starts at i x 0.05 s: count the started ones at a few moments (a frame is 1/60 s).
        double elapsed = 0;
        for (double at : {0.02, 0.27, 0.52, 1.0}) {
            // Moments too near the return of the close button are left out. For 10 items the limit
            // is 0.85, so the 1.0 s check is skipped and elapsed stays at 0.52.
            if (at > c.closeAfter - 0.1) break;
            Seconds(at - elapsed);
            elapsed = at;
            // Slot 0 starts at once, hence the plus one: at 0.27 s, 5 whole steps have passed and
            // 6 slots have started. At 0.52 s the formula gives 11, which the small summon caps at
            // 10. The tolerance of 1 covers waits that round up to whole frames.
            const int started = std::min(c.count, static_cast<int>(at / 0.05) + 1);
            EXPECT_NEAR(result->ShownSlots(), started, 1) << "at " << at << " s";
        }
        // The separate waits each round up to whole frames, so real time runs slightly ahead of
        // elapsed. The 0.05 s margin keeps this check before the button's return, and the 0.1 s
        // that follows carries it past.
        Seconds(c.closeAfter - 0.05 - elapsed);
        EXPECT_FALSE(result->CloseShown()) << "not before " << c.closeAfter << " s";
        auto* close = result->Get<Engine::GameObject>(UI_SummonResult::Objects::CloseButton);
        EXPECT_FALSE(close->ActiveInHierarchy()) << "nothing to tap yet";
        Seconds(0.1);
        EXPECT_TRUE(result->CloseShown());
        EXPECT_TRUE(result->RepeatShown());
        EXPECT_EQ(result->ShownSlots(), c.count);
        // A slot grows past its size and settles at 1.
        Seconds(0.6);
        auto* first = Named(result->Owner(), "UI_SummonResult_Item");
        EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().X, 1.0f);
        Tap(close);
        Frames(1);
    }
}

TEST_F(SummonShopScreensTest, TheRepeatButtonBuysTheSameOfferAgainInTheSamePopup) {
    OpenSummon();
    const DbSummonProduct& product = DbSummonProduct::Get(SummonType::Skill, true);
    // With a cost of 500 this is 1001: the first summon leaves 501, the repeat leaves 1, and a
    // third cannot be paid.
    SetDia(product.Cost * 2 + 1);
    ASSERT_TRUE(SummonPurchase::Buy(SummonType::Skill, true));
    auto* result = Manager::UI().GetPopupUI<UI_SummonResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Get<Engine::Text>(UI_SummonResult::Texts::RepeatCountText)->GetText(), "Summon x10");
    EXPECT_EQ(result->Get<Engine::Text>(UI_SummonResult::Texts::RepeatCostText)->GetText(), "500");
    Seconds(UI_SummonResult::CloseDelay(product.Counts) + 0.05);
    ASSERT_TRUE(result->RepeatShown());
    EXPECT_FALSE(result->RepeatBlocked()) << "enough for one more";
    // Drops the first summon's event, so exactly one name is expected after the repeat.
    analytics.Names.clear();
    Tap(result->Get<Engine::GameObject>(UI_SummonResult::Objects::RepeatButton));
    EXPECT_EQ(Money().Dia.Value(), 1);
    EXPECT_EQ(Manager::UI().PopupCount(), 2) << "the summon popup and the one result popup";
    // The same pointer means the open popup was refilled, not closed and replaced by another.
    EXPECT_EQ(Manager::UI().GetPopupUI<UI_SummonResult>(), result);
    EXPECT_FALSE(result->CloseShown()) << "the new result pops in first";
    EXPECT_EQ(analytics.Names, std::vector<std::string>{"SummonSkill10"});
    // An early timer of the first result must not bring the buttons back before the new delay.
    Seconds(UI_SummonResult::CloseDelay(product.Counts) - 0.05);
    EXPECT_FALSE(result->CloseShown());
    Seconds(0.1);
    ASSERT_TRUE(result->RepeatShown());
    EXPECT_TRUE(result->RepeatBlocked()) << "1 dia left";
    // Not enough for a third: the press does nothing.
    Tap(result->Get<Engine::GameObject>(UI_SummonResult::Objects::RepeatButton));
    EXPECT_EQ(Money().Dia.Value(), 1);
    // A new summon would have hidden the close button again, so its presence shows that the
    // refused press did not restart the result.
    EXPECT_TRUE(result->CloseShown());
    EXPECT_EQ(analytics.Names.size(), 1u);
}

// The shop's two tabs: the open tab's button sits in the highlight at its own place, label 40.
TEST_F(SummonShopScreensTest, ShopTabsSwitchPagesButtonsAndLabelSizes) {
    UI_Shop* shop = OpenShop();
    // The container that holds the open tab's button. It is a child of the bar, next to the button
    // of the closed tab.
    auto* selected = shop->Get<Engine::Transform>(UI_Shop::Transforms::SelectedTab);
    auto* bar = shop->Get<Engine::Transform>(UI_Shop::Transforms::TabParent);
    auto* inGameView = shop->Get<Engine::GameObject>(UI_Shop::Objects::InGameView);
    auto* inAppView = shop->Get<Engine::GameObject>(UI_Shop::Objects::InAppView);
    auto* inGameButton = shop->Get<Engine::Button>(UI_Shop::TabButtons::InGameTab)->Owner();
    auto* inAppButton = shop->Get<Engine::Button>(UI_Shop::TabButtons::InAppTab)->Owner();
    auto* inGameLabel = shop->Get<Engine::Text>(UI_Shop::Texts::InGameTab);
    auto* inAppLabel = shop->Get<Engine::Text>(UI_Shop::Texts::InAppTab);
    struct Case {
        // The step names the round in failure messages and also decides whether a tap is made.
        const char* step;
        UI_Shop::TabButtons open;
        int inGameSize, inAppSize;
    };
    // The third row taps the tab that is already open, which must leave parents, places and label
    // sizes as they were.
    const std::vector<Case> cases = {
        {"opened", UI_Shop::TabButtons::InGameTab, 40, 35},
        {"in-app", UI_Shop::TabButtons::InAppTab, 35, 40},
        {"in-app again", UI_Shop::TabButtons::InAppTab, 35, 40},
        {"back", UI_Shop::TabButtons::InGameTab, 40, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The first round makes no tap, so it checks the state in which the shop opens.
        if (std::string(c.step) != "opened") Tap(c.open == UI_Shop::TabButtons::InGameTab ? inGameButton : inAppButton);
        const bool inGame = c.open == UI_Shop::TabButtons::InGameTab;
        EXPECT_EQ(shop->Opened(), c.open);
        EXPECT_EQ(inGameLabel->FontSize, c.inGameSize);
        EXPECT_EQ(inAppLabel->FontSize, c.inAppSize);
        EXPECT_EQ(inGameView->ActiveSelf(), inGame);
        EXPECT_EQ(inAppView->ActiveSelf(), !inGame);
        Engine::GameObject* open = inGame ? inGameButton : inAppButton;
        Engine::GameObject* other = inGame ? inAppButton : inGameButton;
        EXPECT_EQ(open->GetTransform()->Parent(), selected);
        // Exactly one child, so the previously open button has to have been moved out of the
        // highlight and back to the bar.
        EXPECT_EQ(selected->ChildCount(), 1u);
        EXPECT_EQ(other->GetTransform()->Parent(), bar);
        // The enum value doubles as the place in the bar. With the in-game tab open the highlight
        // is at 0 and the in-app button at 1; with the in-app tab open it is the other way round.
        EXPECT_EQ(selected->SiblingIndex(), static_cast<int>(c.open)) << "the highlight takes the tab's place";
        EXPECT_EQ(other->GetTransform()->SiblingIndex(), inGame ? 1 : 0);
        // The open button covers its highlight, wherever the bar's layout had put it before.
        Frames(1);
        Engine::Rect held = open->GetComponent<Engine::RectTransform>()->CanvasRect();
        Engine::Rect holder = selected->Owner()->GetComponent<Engine::RectTransform>()->CanvasRect();
        EXPECT_NEAR(held.X, holder.X, 0.5);
        EXPECT_NEAR(held.Y, holder.Y, 0.5);
    }
}

// What each in-game entry shows for its kind of limit and price, before and after purchases.
TEST_F(SummonShopScreensTest, InGameEntriesShowTheirLimitsPricesAndCovers) {
    UI_Shop* shop = OpenShop();
    ASSERT_EQ(shop->InGameItems().size(), static_cast<size_t>(DbInGameShop::Count()));
    ASSERT_EQ(shop->InAppItems().size(), static_cast<size_t>(DbInAppShop::Count()));
    auto entry = [&](int32_t id) -> UI_ShopInGame_Item* {
        for (const auto& item : shop->InGameItems())
            if (item && item->Row()->Id == id) return item.Get();
        return nullptr;
    };
    struct Case {
        int32_t id;
        const char* count; // before any purchase, with no money at all
        bool blocked;
        std::string cost;
    };
    const std::string price = DbLanguage::Get(401).Value + " ";
    const std::vector<Case> cases = {
        {101, "5/5", false, DbLanguage::Get(1601).Value}, // ad-priced, daily 5: buyable with nothing
        {104, "", true, price + "300"},                   // no limit, dia 300 not there
        {106, "3/3", true, price + "300"},
        {110, "1/1", true, price + "1,000"}, // once, gold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UI_ShopInGame_Item* item = entry(c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Get<Engine::Text>(UI_ShopItemBase::Texts::CountText)->GetText(), c.count);
        EXPECT_EQ(item->Blocked(), c.blocked);
        EXPECT_EQ(TextOf(item->Owner(), "CostText"), c.cost);
        EXPECT_EQ(TextOf(item->Owner(), "NameText"), DbLanguage::Get(item->Row()->NameId).Value);
    }
    // Dia arrives: the dia-priced entries open up on the next frame, without reopening.
    SetDia(10'000);
    Frames(1);
    EXPECT_FALSE(entry(104)->Blocked());
    EXPECT_FALSE(entry(106)->Blocked());
    EXPECT_TRUE(entry(110)->Blocked()) << "paid in gold";

    // The daily box bought twice: 1/3 once the 0.1 s delay has passed.
    for (int i = 0; i < 2; ++i) {
        Tap(Named(entry(106)->Owner(), "BuyButton"));
        EXPECT_EQ(Money().Dia.Value(), 10'000 - 300 * i) << "paid after the delay, not at the press";
        Seconds(0.15);
    }
    EXPECT_EQ(Money().Dia.Value(), 10'000 - 600);
    EXPECT_EQ(entry(106)->Get<Engine::Text>(UI_ShopItemBase::Texts::CountText)->GetText(), "1/3");
    // The unlimited box never runs out: its count stays empty and only the price covers it.
    for (int i = 0; i < 3; ++i) {
        Tap(Named(entry(104)->Owner(), "BuyButton"));
        Seconds(0.15);
    }
    EXPECT_EQ(entry(104)->Get<Engine::Text>(UI_ShopItemBase::Texts::CountText)->GetText(), "");
    EXPECT_EQ(CurrencyController::I().GetBuying(104)->BuyCnt, 3);
    EXPECT_FALSE(entry(104)->Blocked());
    // Spending elsewhere: every dia entry that is no longer affordable gets its cover.
    Money().Dia.SetValue(299);
    Frames(1);
    EXPECT_TRUE(entry(104)->Blocked());
    EXPECT_TRUE(entry(106)->Blocked());
    EXPECT_FALSE(entry(101)->Blocked()) << "an ad costs nothing";
}

// What a price button shows: its own picture and colours, or grey with the price in red.
struct PriceButtonShown {
    // The name of the sprite on the button's image, which tells the normal picture from the grey
    // one.
    std::string sprite;
    bool priceRed;
    // The defaulted comparison goes member by member, so EXPECT_EQ needs the picture and the price
    // colour to match together.
    bool operator==(const PriceButtonShown&) const = default;
};

// Reads a button's picture and the colour of the price label found under it by name. If the image,
// its sprite or the label is missing, the result is "<missing>", which matches no expected value
// and so fails the comparison visibly.
PriceButtonShown Shown(Engine::GameObject* button, const char* priceName) {
    auto* image = button ? button->GetComponent<Engine::Image>() : nullptr;
    auto* price = ChildByName<Engine::Text>(button, priceName);
    if (!image || !image->GetSprite() || !price) return {"<missing>", false};
    const Engine::Color c = price->GetColor();
    const Engine::Color red = PriceButtonLook::PriceRed;
    // Red, green and blue are compared exactly and alpha is left out, so a faded price still
    // counts as red.
    return {image->GetSprite()->Name, c.R == red.R && c.G == red.G && c.B == red.B};
}

// GoogleTest finds this overload through the type's namespace and prints "ButtonGrey red" on a
// failure instead of raw bytes.
void PrintTo(const PriceButtonShown& s, std::ostream* os) { *os << s.sprite << (s.priceRed ? " red" : " own"); }

// Every price button greys with a red price while the balance falls short and comes back when it is
// there again, without reopening; the same check as the purchase decides.
TEST_F(SummonShopScreensTest, PriceButtonsGreyWithARedPriceWhileTheBalanceFallsShort) {
    const PriceButtonShown own{"ButtonPrimary", false}, grey{"ButtonGrey", true};
    UI_Summon* summon = OpenSummon();
    UI_Summon_Item* weapons = summon->Items()[0].Get();
    const DbSummonProduct& small = DbSummonProduct::Get(SummonType::Weapon, true);
    const DbSummonProduct& large = DbSummonProduct::Get(SummonType::Weapon, false);
    // The shop opens on top of the summon popup and both stay open, so one change of balance is
    // observed on the two screens together.
    UI_Shop* shop = OpenShop();
    auto entry = [&](int32_t id) -> UI_ShopInGame_Item* {
        for (const auto& item : shop->InGameItems())
            if (item && item->Row()->Id == id) return item.Get();
        return nullptr;
    };
    UI_ShopInGame_Item* box = entry(104);     // dia 300, no limit
    UI_ShopInGame_Item* freeDia = entry(101); // a watched ad
    ASSERT_TRUE(box && freeDia);
    // The rows with 299 and 300 below are meaningful only while the box costs exactly 300.
    ASSERT_EQ(box->Row()->Price, 300);
    struct Case {
        int64_t dia;
        PriceButtonShown summon1, summon2, shopBox;
    };
    // affordable -> not -> affordable again, through every edge
    for (const Case& c :
         {Case{large.Cost, own, own, own}, Case{large.Cost - 1, own, grey, own}, Case{small.Cost - 1, grey, grey, own},
          Case{299, grey, grey, grey}, Case{300, grey, grey, own}, Case{large.Cost, own, own, own}}) {
        SCOPED_TRACE(c.dia);
        SetDia(c.dia);
        Frames(1);
        EXPECT_EQ(Shown(Named(weapons->Owner(), "Summon1Button"), "CostSummon1Text"), c.summon1);
        EXPECT_EQ(Shown(Named(weapons->Owner(), "Summon2Button"), "CostSummon2Text"), c.summon2);
        EXPECT_EQ(Shown(Named(box->Owner(), "BuyButton"), "CostText"), c.shopBox);
        // The look of the large offer is held against the check that SummonPurchase applies, so
        // the button cannot promise what a purchase would refuse.
        EXPECT_EQ(weapons->OfferLook(false).Buyable(), SummonPurchase::CanBuy(SummonType::Weapon, false));
        EXPECT_EQ(box->PriceLook().Buyable(), !box->Blocked()) << "the look and the cover agree";
        EXPECT_EQ(Shown(Named(freeDia->Owner(), "BuyButton"), "CostText"), own) << "an ad costs nothing";
    }
    // A used-up limit greys the button but blames no price: the daily ad item bought out.
    for (int i = 0; i < freeDia->Row()->BuyLimit; ++i) CurrencyController::I().Buy(*freeDia->Row());
    freeDia->SetCount();
    // Grey with the price in its own colour: the reason is the limit, not the balance.
    EXPECT_EQ(Shown(Named(freeDia->Owner(), "BuyButton"), "CostText"), (PriceButtonShown{"ButtonGrey", false}));
    EXPECT_TRUE(freeDia->Blocked());
}

TEST_F(SummonShopScreensTest, TheRepeatButtonGreysAndComesBackWithTheDia) {
    OpenSummon();
    const DbSummonProduct& product = DbSummonProduct::Get(SummonType::Skill, true);
    // Exactly one summon's worth, so the balance is 0 after the first buy and the repeat starts
    // out blocked.
    SetDia(product.Cost);
    ASSERT_TRUE(SummonPurchase::Buy(SummonType::Skill, true));
    auto* result = Manager::UI().GetPopupUI<UI_SummonResult>();
    ASSERT_NE(result, nullptr);
    Seconds(UI_SummonResult::CloseDelay(product.Counts) + 0.05);
    auto* repeat = result->Get<Engine::GameObject>(UI_SummonResult::Objects::RepeatButton);
    EXPECT_TRUE(result->RepeatBlocked());
    EXPECT_EQ(Shown(repeat, "RepeatCostText"), (PriceButtonShown{"ButtonGrey", true}));
    // Dia arriving while the result is open opens the repeat up again.
    SetDia(product.Cost);
    Frames(1);
    EXPECT_FALSE(result->RepeatBlocked());
    EXPECT_EQ(Shown(repeat, "RepeatCostText"), (PriceButtonShown{"ButtonPrimary", false}));
}

// Two presses inside the 0.1 s buy once; a shop closed inside it still gets what was paid for.
TEST_F(SummonShopScreensTest, APurchaseHappensOnceAndSurvivesTheShopClosing) {
    UI_Shop* shop = OpenShop();
    // The entry costs 200, so the balance would cover both presses. Refusing the second cannot be
    // down to a lack of dia.
    SetDia(1000);
    Frames(1);
    UI_ShopInGame_Item* once = nullptr;
    for (const auto& item : shop->InGameItems())
        if (item->Row()->Id == 108) once = item.Get();
    ASSERT_NE(once, nullptr);
    const int64_t tickets = Money().AwakeningDungeonTicket.Value();
    Tap(Named(once->Owner(), "BuyButton"));
    // No frame runs between the two taps, so the second arrives while the first purchase is still
    // waiting.
    Tap(Named(once->Owner(), "BuyButton"));
    Seconds(0.15);
    EXPECT_EQ(Money().Dia.Value(), 1000 - 200);
    EXPECT_EQ(Money().AwakeningDungeonTicket.Value(), tickets + 1);
    EXPECT_EQ(once->Get<Engine::Text>(UI_ShopItemBase::Texts::CountText)->GetText(), "2/3");

    Tap(Named(once->Owner(), "BuyButton"));
    // Closed right after the press, before the delay can run out. From here on the checks read the
    // player's data and no longer touch the entry, which belonged to the closed shop.
    Manager::UI().ClosePopupUI();
    Seconds(0.15);
    EXPECT_EQ(Money().Dia.Value(), 1000 - 400);
    EXPECT_EQ(Money().AwakeningDungeonTicket.Value(), tickets + 2);
    // Two in total: one from the double press and one from the press followed by closing.
    EXPECT_EQ(CurrencyController::I().GetBuying(108)->BuyCnt, 2);
}

// With the ad skip owned, an ad-priced entry grants at once (after the delay) and counts down.
TEST_F(SummonShopScreensTest, AnAdPricedEntryPaysThroughTheAdsService) {
    // The ad skip is bought directly through the controller, so neither the scripted store nor the
    // shop screen is involved.
    CurrencyController::I().Buy(DbInAppShop::Get(CurrencyController::AdSkipItemId));
    ASSERT_TRUE(CurrencyController::I().HaveAdSkip());
    UI_Shop* shop = OpenShop();
    UI_ShopInGame_Item* freeDia = nullptr;
    for (const auto& item : shop->InGameItems())
        if (item->Row()->Id == 101) freeDia = item.Get();
    ASSERT_NE(freeDia, nullptr);
    // Read after the ad skip was bought, so the 50 measured below is the entry's grant alone. The
    // event list is cleared for the same reason.
    const int64_t dia = Money().Dia.Value();
    analytics.Names.clear();
    Tap(Named(freeDia->Owner(), "BuyButton"));
    Seconds(0.15);
    EXPECT_EQ(Money().Dia.Value(), dia + 50);
    EXPECT_EQ(freeDia->Get<Engine::Text>(UI_ShopItemBase::Texts::CountText)->GetText(), "4/5");
    EXPECT_EQ(analytics.Names, std::vector<std::string>{"AdsViewDia50"});
}

// The in-app entries: the store's price, a purchase through the store, the count afterwards.
TEST_F(SummonShopScreensTest, InAppEntriesBuyThroughTheStoreAndCountDown) {
    // The answer is held back so that the test can look at the state between the press and the
    // store's completion.
    store.hold = true;
    UI_Shop* shop = OpenShop();
    Tap(shop->Get<Engine::Button>(UI_Shop::TabButtons::InAppTab)->Owner());
    UI_ShopInApp_Item* starter = nullptr;
    UI_ShopInApp_Item* handful = nullptr;
    for (const auto& item : shop->InAppItems()) {
        if (item->Row()->Id == 5) starter = item.Get();
        if (item->Row()->Id == 1) handful = item.Get();
    }
    ASSERT_NE(starter, nullptr);
    ASSERT_NE(handful, nullptr);
    EXPECT_EQ(TextOf(starter->Owner(), "CostText"), "$5.99");
    EXPECT_EQ(starter->Get<Engine::Text>(UI_ShopItemBase::Texts::CountText)->GetText(), "1/1");
    EXPECT_EQ(handful->Get<Engine::Text>(UI_ShopItemBase::Texts::CountText)->GetText(), "");
    EXPECT_FALSE(starter->Blocked());

    Tap(Named(starter->Owner(), "BuyButton"));
    // The scripted store would count a second request, so a count of 1 shows that the entry itself
    // refuses while one is pending.
    Tap(Named(starter->Owner(), "BuyButton"));
    EXPECT_EQ(store.Purchases, 1) << "one store purchase at a time";
    EXPECT_EQ(Money().Dia.Value(), 0) << "nothing before the store completes";
    // Grant and report happen inside this call, so the new count and cover are checked without
    // running a frame.
    store.Complete();
    EXPECT_EQ(Money().Dia.Value(), 3000);
    EXPECT_EQ(starter->Get<Engine::Text>(UI_ShopItemBase::Texts::CountText)->GetText(), "0/1");
    EXPECT_TRUE(starter->Blocked());
    Tap(Named(starter->Owner(), "BuyButton"));
    EXPECT_EQ(store.Purchases, 1) << "bought out";

    // With hold off each tap completes before the next, so two quick taps are two full purchases:
    // 3000 plus 500 twice is 4000. This also shows that the entry accepts a new purchase once the
    // last one is reported.
    store.hold = false;
    Tap(Named(handful->Owner(), "BuyButton"));
    Tap(Named(handful->Owner(), "BuyButton"));
    EXPECT_EQ(Money().Dia.Value(), 4000);
    EXPECT_FALSE(handful->Blocked());
}

// Each pack says what it gives, one line a currency of its bundle, amounts grouped; every pack
// of the shop has its lines.
TEST_F(SummonShopScreensTest, InAppEntriesListWhatThePackGives) {
    UI_Shop* shop = OpenShop();
    Tap(shop->Get<Engine::Button>(UI_Shop::TabButtons::InAppTab)->Owner());
    const std::string gold = "</color>", open = " <color=#FFC845>";
    for (const auto& item : shop->InAppItems()) {
        SCOPED_TRACE(item->Row()->Id);
        const std::string shown = TextOf(item->Owner(), "ContentsText");
        const auto& bundle = DbShopItem::Get(item->Row()->ItemId).Items;
        ASSERT_FALSE(bundle.empty());
        EXPECT_EQ(static_cast<size_t>(std::count(shown.begin(), shown.end(), '\n')) + 1, bundle.size()) << shown;
        if (item->Row()->Id == 5) {
            EXPECT_EQ(shown, "Dia" + open + "3,000" + gold + "\nAwakening Stone" + open + "2,000" + gold +
                                 "\nWeapon Growth Stone" + open + "20,000" + gold + "\nAccessory Growth Stone" + open +
                                 "20,000" + gold);
        }
        if (item->Row()->Id == 1) {
            EXPECT_EQ(shown, "Dia" + open + "500" + gold);
        }
    }
}

// Both popups open from the bottom bar; closing them by their own close button frees the bar,
// while the summon's own result and odds popups leave it as it is.
TEST_F(SummonShopScreensTest, ClosingTheSummonOrTheShopFreesTheBottomBar) {
    auto* bottom = Manager::UI().ShowSceneUI<UI_MainBottom>();
    Frames(1);
    struct Case {
        UI_MainBottom::Buttons button;
        const char* popup;
    };
    for (const Case& c : {Case{UI_MainBottom::Buttons::SummonButton, "UI_Summon"},
                          Case{UI_MainBottom::Buttons::ShopButton, "UI_Shop"}}) {
        SCOPED_TRACE(c.popup);
        // The bar's handler is called directly, with no pointer event, where the popups below are
        // closed by a real tap.
        bottom->OnButtonClicked(c.button, nullptr);
        Frames(1);
        ASSERT_EQ(Manager::UI().PopupNames(), std::vector<std::string>{c.popup});
        EXPECT_EQ(bottom->CurOpened(), c.button);
        if (std::string(c.popup) == "UI_Summon") {
            SetDia(500);
            ASSERT_TRUE(SummonPurchase::Buy(SummonType::Weapon, true));
            // Closes the topmost popup, which is the result just opened, and leaves the summon
            // popup underneath.
            Manager::UI().ClosePopupUI();
            EXPECT_EQ(bottom->CurOpened(), c.button) << "the result closing leaves the summon open";
        }
        Tap(Named(Manager::UI().TopPopup()->Owner(), "CloseButton"));
        EXPECT_TRUE(Manager::UI().PopupNames().empty());
        // An empty optional is how the bar reports that none of its popups is open.
        EXPECT_FALSE(bottom->CurOpened().has_value());
        Frames(1);
    }
}

namespace {

// Skills of each grade in table order: the first one of the grade.
const DbSkill* FirstSkillOf(GradeType grade) {
    const DbSkill* found = nullptr;
    DbSkill::ForEach([&](const DbSkill& s) {
        if (!found && s.Grade == grade) found = &s;
    });
    return found;
}

// The clips the effect players are playing now.
std::vector<std::string> PlayingEffects() {
    std::vector<std::string> names;
    SoundManager& sound = Manager::Sound();
    for (size_t i = 0; i < sound.EffectPlayerCount(); ++i)
        if (Engine::AudioSource* p = sound.EffectPlayer(i); p && p->IsPlaying() && p->Clip())
            names.push_back(p->Clip()->Name());
    return names;
}

} // namespace

// The cards come in one after another; the high grades get a pulsing halo and, once per result,
// the reveal sound; a tap on the panel while they come in shows the rest at once with the buttons.
TEST_F(SummonShopScreensTest, TheResultRevealsItsCardsHighGradesStandOutAndATapSkips) {
    SettingController::Data().SfxSound.SetValue(1.0f);
    Manager::Sound().SetSfxSound();
    auto* result = Manager::UI().ShowPopupUI<UI_SummonResult>();
    Frames(1);
    struct Case {
        GradeType grade;
        bool glows;
    };
    const std::vector<Case> cases = {{GradeType::Normal, false}, {GradeType::Rare, false},
                                     {GradeType::Unique, true},  {GradeType::Legendary, true},
                                     {GradeType::Magic, false},  {GradeType::Mythic, true}};
    std::vector<const DbSkill*> drawn;
    for (const Case& c : cases) {
        drawn.push_back(FirstSkillOf(c.grade));
        ASSERT_NE(drawn.back(), nullptr) << EnumName(c.grade);
    }
    result->SetResult(drawn);
    EXPECT_TRUE(result->Revealing());
    EXPECT_EQ(result->ShownSlots(), 0);
    Seconds(0.07); // the Normal and the Rare have started: no high grade yet, no sound
    EXPECT_EQ(result->ShownSlots(), 2);
    const std::vector<std::string> early = PlayingEffects();
    EXPECT_TRUE(std::none_of(early.begin(), early.end(), [](const std::string& n) { return n.ends_with("SFX_Reveal"); }));
    Seconds(0.05); // the Unique comes in at 0.1 s
    const std::vector<std::string> playing = PlayingEffects();
    EXPECT_EQ(std::count_if(playing.begin(), playing.end(), [](const std::string& n) { return n.ends_with("SFX_Reveal"); }),
              1)
        << "the reveal sound, once";
    EXPECT_FALSE(result->CloseShown());

    // The rest at once on a tap of the panel.
    Tap(Named(result->Owner(), "Panel"));
    EXPECT_FALSE(result->Revealing());
    EXPECT_EQ(result->ShownSlots(), static_cast<int>(cases.size()));
    EXPECT_TRUE(result->CloseShown());
    EXPECT_TRUE(result->RepeatShown());
    Frames(2);
    Engine::Transform* grid = Named(result->Owner(), "Summoned")->GetTransform();
    for (size_t i = 0; i < cases.size(); ++i) {
        auto* slot = grid->GetChild(i)->Owner()->GetComponent<UI_SummonResult_Item>();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->Glows(), cases[i].glows) << EnumName(cases[i].grade);
        EXPECT_FLOAT_EQ(slot->GetTransform()->LocalScale().X, 1.0f) << "shown at its size";
    }
    // The halo pulses while shown.
    auto* glow = Named(grid->GetChild(5)->Owner(), "Glow");
    const float before = glow->GetTransform()->LocalScale().X;
    Seconds(GradePulse::Period / 2);
    EXPECT_NE(glow->GetTransform()->LocalScale().X, before);
    EXPECT_LT(GradePulse::AlphaAt(0), GradePulse::AlphaAt(GradePulse::Period / 2));
    // A tap once everything is shown changes nothing.
    Tap(Named(result->Owner(), "Panel"));
    EXPECT_EQ(Manager::UI().GetPopupUI<UI_SummonResult>(), result);
    EXPECT_TRUE(result->CloseShown());
}
