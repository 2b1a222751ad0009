#include "game/NewPlayerFixture.h"
#include "game/UIs/HandlerTap.h"

#include "Automation/GameStateReport.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/CurrencyController.h"
#include "Controller/LevelController.h"
#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/Etc/UI_ServiceOverlay.h"
#include "UIs/Etc/UI_Setting.h"
#include "UIs/Idle/EnergySaveIdleTimer.h"
#include "UIs/Idle/EnergySaveMode.h"
#include "UIs/Idle/UI_EnergySave.h"
#include "UIs/Scene/UI_MainLeft.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Input/Input.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"

#include <nlohmann/json.hpp>

// Energy save from the side menu's button over a new player's records.
namespace {

class EnergySaveTest : public NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        // On the field, as the game plays it: the idle watch waits only there.
        Engine::SceneManager::Register("Field", [] {});
        Engine::SceneManager::LoadScene("Field");
        Frames(1);
        EnergySaveMode::Reset();
        EnergySaveMode::Register();
        GameStateReport::AddSection("energySave", EnergySaveMode::StateJson);
        left = Manager::UI().ShowSceneUI<UI_MainLeft>();
        Frames(2);
    }
    void TearDown() override {
        EnergySaveMode::Reset();
        GameStateReport::ClearSections();
        NewPlayerTest::TearDown();
    }
    static void Press(Engine::GameObject* obj) { HandlerTap(obj); }
    // Opens the side menu (unless it is open, its button hidden under it) and presses its
    // energy-save button.
    void PressEnergySave() {
        if (Engine::GameObject* menu = Util::FindChild(left->Owner(), "MenuButton", true)) {
            Press(menu);
            Frames(1);
        }
        Press(Util::FindChild(left->Owner(), "EnergySaveModeButton", true));
        Frames(2);
    }
    // A real finger through the event system, so what lies on top takes it.
    void TapScreenAt(Engine::Vec2 at) {
        using Phase = Engine::Input::PointerPhase;
        Engine::Input::InjectPointerEvent(1, Phase::Down, at);
        Frames(1);
        Engine::Input::InjectPointerEvent(1, Phase::Up, at);
        Frames(2);
    }
    // Game seconds without input, in half-second frames.
    void Idle(double seconds) {
        app->SetFixedStep(0.5);
        Frames(static_cast<int>(seconds / 0.5 + 0.5));
        app->SetFixedStep(1.0 / 60.0);
    }
    std::string GoldLine() {
        auto* screen = Manager::UI().ShowSingleUI<UI_EnergySave>();
        auto* text = screen->Get<Engine::Text>(UI_EnergySave::Texts::GoldText);
        return text ? text->GetText() : std::string("<no gold text>");
    }

    UI_MainLeft* left = nullptr;
};

TEST_F(EnergySaveTest, TheSideMenuButtonTurnsItOnAndATapAnywhereWakes) {
    ASSERT_NE(Manager::Resource().Instantiate("UI/EventSystem"), nullptr);
    EXPECT_FALSE(EnergySaveMode::IsOn());
    // A cap of 0 is the state with energy save off; turning it on sets 30, and waking must bring
    // back 0.
    EXPECT_EQ(app->PresentCap(), 0);

    PressEnergySave();
    ASSERT_TRUE(EnergySaveMode::IsOn());
    EXPECT_EQ(app->PresentCap(), 30);
    auto* screen = Manager::UI().ShowSingleUI<UI_EnergySave>();
    ASSERT_TRUE(screen->Initialized());
    EXPECT_EQ(screen->GetComponent<Engine::Canvas>()->SortingOrder(), UI_EnergySave::SortingOrder);
    EXPECT_GT(UI_EnergySave::SortingOrder, 10 + 50) << "over the HUD and the popups";
    EXPECT_LT(UI_EnergySave::SortingOrder, 1000) << "under the service overlays";
    auto* stage = screen->Get<Engine::Text>(UI_EnergySave::Texts::StageText);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->GetText(), LevelController::I().GetName());
    EXPECT_FALSE(stage->GetText().empty());

    // A corner far from any text wakes it just as the middle does.
    TapScreenAt({40, 1900});
    EXPECT_FALSE(EnergySaveMode::IsOn());
    EXPECT_EQ(app->PresentCap(), 0);

    PressEnergySave();
    ASSERT_TRUE(EnergySaveMode::IsOn());
    TapScreenAt({461, 1024});
    EXPECT_FALSE(EnergySaveMode::IsOn());
}

TEST_F(EnergySaveTest, GoldEarnedCountsOnlyWhatCameInAfterItWentOn) {
    CurrencyController& currency = CurrencyController::I();
    // Earned before the mode goes on, so these 5000 must not appear in the session's count.
    currency.GetReward(CurrencyType::Gold, 5000);
    Frames(1);
    PressEnergySave();
    ASSERT_TRUE(EnergySaveMode::IsOn());
    EXPECT_EQ(EnergySaveMode::GoldEarned(), 0);
    EXPECT_EQ(GoldLine(), "Gold earned: 0");

    currency.GetReward(CurrencyType::Gold, 250);
    Frames(1);
    // Spent in the middle of the session: the balance rises by 250 - 100 + 1000 = 1150, yet the
    // earned count must be 250 + 1000 = 1250. A count taken from the balance would fail here.
    ASSERT_TRUE(currency.TryUseGold(100));
    Frames(1);
    currency.GetReward(CurrencyType::Gold, 1000);
    Frames(1);
    EXPECT_EQ(EnergySaveMode::GoldEarned(), 1250) << "spending takes nothing off what was earned";
    EXPECT_EQ(GoldLine(), "Gold earned: 1,250");

    EnergySaveMode::TurnOff();
    Frames(1);
    // Income between two sessions. It must not be carried into the next one, and neither must the
    // 1250 of the last.
    currency.GetReward(CurrencyType::Gold, 777);
    Frames(1);
    PressEnergySave();
    EXPECT_EQ(EnergySaveMode::GoldEarned(), 0) << "a new session starts from nothing";
}

TEST_F(EnergySaveTest, TheStateReportShowsTheModeAndTheCap) {
    // Builds and parses the report anew on each call, so every check sees the state of that
    // moment.
    auto report = [] { return nlohmann::json::parse(GameStateReport::Build())["energySave"]; };
    EXPECT_EQ(report()["on"], false);
    EXPECT_EQ(report()["presentFpsCap"], 0);
    PressEnergySave();
    CurrencyController::I().GetReward(CurrencyType::Gold, 40);
    Frames(1);
    EXPECT_EQ(report()["on"], true);
    EXPECT_EQ(report()["presentFpsCap"], 30);
    EXPECT_EQ(report()["goldEarned"], 40);
    EXPECT_TRUE(report().contains("presentedPerSecond"));
}

} // namespace

TEST(EnergySaveIdleTimerTest, InputRestartsTheWaitAndHoldingStopsIt) {
    // One call to the timer: the time passed, whether there was input, whether the wait is held,
    // and then the expected answer and the idle time left behind.
    struct Step {
        double seconds;
        bool input;
        bool held;
        bool fires;
        double idleAfter;
    };
    const double full = EnergySaveIdleTimer::IdleSeconds;
    // The rows build on each other. After the held row the wait is still full - 1; half a second
    // makes full - 0.5, the empty frame adds nothing, and the next half second reaches full, fires
    // and goes back to 0. The row after that stays half a second short and must not fire again.
    const Step steps[] = {
        {full - 1, false, false, false, full - 1},
        {0.5, true, false, false, 0.0}, // a touch just before the end: the wait starts again
        {full - 1, false, false, false, full - 1},
        {500, false, true, false, full - 1}, // a popup open: the wait stands still
        {0.5, false, false, false, full - 0.5},
        {0.0, false, false, false, full - 0.5}, // a frame without time counts nothing
        {0.5, false, false, true, 0.0},         // runs out exactly at the end, once
        {full - 0.5, false, false, false, full - 0.5},
        {0.25, true, true, false, 0.0}, // input counts even while held
    };
    // One timer for all rows, so moving or removing a row changes what the later ones should
    // expect.
    EnergySaveIdleTimer timer;
    int row = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(timer.Step(s.seconds, s.input, s.held), s.fires);
        EXPECT_DOUBLE_EQ(timer.Idle(), s.idleAfter);
    }
}

TEST_F(EnergySaveTest, WithTheSettingOnItTurnsItselfOnAfterThreeIdleMinutes) {
    ASSERT_NE(Manager::Resource().Instantiate("UI/EventSystem"), nullptr);
    SettingController::I().SetAutoEnergySave(true);
    Idle(EnergySaveIdleTimer::IdleSeconds - 10);
    EXPECT_FALSE(EnergySaveMode::IsOn());
    // The tolerance of a second leaves room for a frame or two of half a second at the edges of
    // the wait.
    EXPECT_NEAR(EnergySaveMode::IdleSeconds(), EnergySaveIdleTimer::IdleSeconds - 10, 1.0);

    // A touch on the field (no button under it) starts the wait again.
    TapScreenAt({461, 1200});
    EXPECT_LT(EnergySaveMode::IdleSeconds(), 1.0);
    // Without the restart the two waits would add up to twice the idle time less 20 seconds,
    // enough to turn the mode on.
    Idle(EnergySaveIdleTimer::IdleSeconds - 10);
    EXPECT_FALSE(EnergySaveMode::IsOn()) << "the touch restarted the wait";
    // So does the back key.
    Engine::Input::InjectBackKey();
    Frames(1);
    // An open popup holds the wait, so it has to go before the next idle stretch can count.
    Manager::UI().CloseAllPopupUI(); // the back key's quit popup
    Frames(1);
    EXPECT_LT(EnergySaveMode::IdleSeconds(), 1.0);

    Idle(EnergySaveIdleTimer::IdleSeconds + 1);
    ASSERT_TRUE(EnergySaveMode::IsOn());
    EXPECT_EQ(app->PresentCap(), EnergySaveMode::PresentFpsCap);
    EXPECT_TRUE(Manager::UI().ShowSingleUI<UI_EnergySave>()->Initialized());

    // Woken by a tap, it waits three whole minutes again.
    TapScreenAt({461, 1024});
    EXPECT_FALSE(EnergySaveMode::IsOn());
    // Split in two around the limit: 10 seconds short it must still be off, and 11 more bring it
    // one second past.
    Idle(EnergySaveIdleTimer::IdleSeconds - 10);
    EXPECT_FALSE(EnergySaveMode::IsOn());
    Idle(11);
    EXPECT_TRUE(EnergySaveMode::IsOn());
}

TEST_F(EnergySaveTest, AnOpenPopupTheSettingOffOrAnotherSceneHoldTheWait) {
    Idle(EnergySaveIdleTimer::IdleSeconds * 2);
    EXPECT_FALSE(EnergySaveMode::IsOn()) << "the setting is off";

    SettingController::I().SetAutoEnergySave(true);
    // These 60 seconds must survive the popup. After it closes, the remaining time less 60 plus 1
    // ends one second past the limit, which works only if the wait was kept and not restarted.
    Idle(60);
    Manager::UI().ShowPopupUI<UI_Setting>();
    Idle(EnergySaveIdleTimer::IdleSeconds * 2);
    EXPECT_FALSE(EnergySaveMode::IsOn()) << "never over a popup";
    EXPECT_NEAR(EnergySaveMode::IdleSeconds(), 60, 1.0) << "the wait stood still";
    Manager::UI().ClosePopupUI();
    Idle(EnergySaveIdleTimer::IdleSeconds - 60 + 1);
    EXPECT_TRUE(EnergySaveMode::IsOn()) << "and goes on once the popup is closed";
    EnergySaveMode::TurnOff();

    // Switching the setting off forgets the wait; on again, it starts from nothing.
    Idle(100);
    SettingController::I().SetAutoEnergySave(false);
    // The frame lets the idle watch see the setting off; switched off and on between two frames,
    // the change could pass unnoticed.
    Frames(1);
    SettingController::I().SetAutoEnergySave(true);
    // If the earlier 100 seconds were still counted, this would reach the full time and turn the
    // mode on.
    Idle(EnergySaveIdleTimer::IdleSeconds - 100);
    EXPECT_FALSE(EnergySaveMode::IsOn());

    // A service overlay (an ad, a purchase confirm) waiting for the player when the wait runs out.
    auto* overlay = Manager::UI().ShowSingleUI<UI_ServiceOverlay>();
    ASSERT_NE(overlay, nullptr);
    Idle(EnergySaveIdleTimer::IdleSeconds + 10);
    EXPECT_FALSE(EnergySaveMode::IsOn()) << "never over a service overlay";
    Manager::UI().CloseSingleUI(overlay);
    Frames(1);
    // A whole idle time after the overlay is gone, so the mode must come on whether the wait was
    // held or had started again.
    Idle(EnergySaveIdleTimer::IdleSeconds);
    EXPECT_TRUE(EnergySaveMode::IsOn());
    EnergySaveMode::TurnOff();

    // Not on the field (the login): the wait stands still.
    Engine::SceneManager::Register("Login", [] {});
    Engine::SceneManager::LoadScene("Login");
    Frames(1);
    // Read after the first frame in the new scene. The later comparison is exact because no time
    // at all may be added there.
    const double before = EnergySaveMode::IdleSeconds();
    Idle(EnergySaveIdleTimer::IdleSeconds * 2);
    EXPECT_FALSE(EnergySaveMode::IsOn());
    EXPECT_DOUBLE_EQ(EnergySaveMode::IdleSeconds(), before);
}

TEST_F(EnergySaveTest, TheStateReportCountsPresentedFramesAndHidingStopsThem) {
    auto report = [] { return nlohmann::json::parse(GameStateReport::Build())["energySave"]; };
    Frames(3);
    // The count includes frames from setup, so the checks below use it as a base and not as a
    // fixed number.
    const long long shown = report()["framesPresented"];
    EXPECT_GT(shown, 0);
    app->GetBackend().SetVisible(false);
    // Thirty frames run while the window is hidden, and none may count as presented; the two after
    // it is shown again must both count.
    Frames(30);
    EXPECT_EQ(report()["framesPresented"], shown);
    app->GetBackend().SetVisible(true);
    Frames(2);
    EXPECT_EQ(report()["framesPresented"], shown + 2);
    EXPECT_EQ(report()["auto"], false);
    SettingController::I().SetAutoEnergySave(true);
    Idle(2);
    EXPECT_EQ(report()["auto"], true);
    // The tolerance is just over one half-second frame, the step used while idling.
    EXPECT_NEAR(report()["idleSeconds"].get<double>(), 2.0, 0.6);
}
