#include "game/ShippedResourcesFixture.h"

#include "Controller/ControllerRegistry.h"
#include "Controller/SettingController.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_Base.h"
#include "UIs/Etc/OverlayView.h"
#include "UIs/Etc/UI_ServiceOverlay.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Scene/UI_MainBottom.h"

#include "platform/Ads/RewardedAd.h"
#include "platform/Core/MainLoop.h"

#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/UIQuery.h"

#include <optional>
#include <string>
#include <vector>

// The services' overlays on their modal screen, from its shipped template over the field's bottom
// bar and a catch-all button that covers the whole screen underneath: real taps through the event
// system, answered by the window's presenter.
namespace {

using Platform::OverlayAnswer;
using Platform::OverlayKind;
using Platform::OverlayRequest;

class ServiceOverlayTest : public ShippedResourcesTest {
protected:
    void SetUp() override {
        ShippedResourcesTest::SetUp();
        GameRegistration::Components();
        DbLanguage::SetFileNameByLanguage(Define::Language::English);
        StaticTables::LoadAll();
        DbUserSetting::Set();
        PlayerData::LoadNewPlayer();
        SettingController::I().Init();
        bottom = Manager::UI().ShowSceneUI<UI_MainBottom>();
        // Under everything, a button as wide and tall as the screen: any tap that gets through lands here.
        Engine::GameObject* canvas = Engine::GameObject::Create("UnderCanvas", &Manager::UI().Root());
        canvas->AddComponent<Engine::RectTransform>()->Stretch();
        Manager::UI().SetCanvas(canvas, true, true);
        canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(-1);
        Engine::GameObject* under = Engine::GameObject::Create("Under", canvas);
        under->AddComponent<Engine::RectTransform>()->Stretch();
        under->AddComponent<Engine::Image>();
        UI_Base::BindEvent(
            under, [] { return true; }, [this](const UIPointerEvent&) { ++underPresses; });
        Frames(2);
        ASSERT_TRUE(bottom->Initialized());
    }
    void TearDown() override {
        ControllerRegistry::ResetForTests();
        ShippedResourcesTest::TearDown();
    }
    // One frame of the window's loop: the services' results, the overlay's clock, the engine.
    void Step() {
        loop.Pump();
        view.Tick();
        Frames(1);
    }
    void Seconds(double s) {
        for (double t = 0; t < s; t += 1.0 / 60.0) Step();
    }
    void TapAt(Engine::Vec2 at) {
        Engine::Input::InjectPointer(true, at);
        Step();
        Engine::Input::InjectPointer(false, at);
        Step();
    }
    // The centre of the active element of that name, as the player sees it.
    static Engine::Vec2 Centre(const char* name) {
        Engine::GameObject* obj = Engine::UIQuery::Find(name);
        EXPECT_NE(obj, nullptr) << name << " is not shown";
        if (!obj) return {-1, -1};
        return Engine::UIQuery::ScreenCenter(obj).value_or(Engine::Vec2{-1, -1});
    }
    static UI_ServiceOverlay* Screen() {
        Engine::GameObject* obj = Engine::UIQuery::Find("UI_ServiceOverlay");
        return obj ? obj->GetComponent<UI_ServiceOverlay>() : nullptr;
    }
    static std::string Shown(const char* name) {
        Engine::GameObject* obj = Engine::UIQuery::Find(name);
        auto* text = obj ? obj->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "(not shown)";
    }
    // Asks the view and keeps its answers.
    void Ask(OverlayRequest request) {
        view.Present(request, [this](OverlayAnswer a) { answers.push_back(a); });
        Step();
    }
    Engine::Vec2 BottomButton() const {
        return Engine::UIQuery::ScreenCenter(
                   bottom->Get<Engine::Button>(UI_MainBottom::Buttons::CharacterButton)->Owner())
            .value();
    }

    Platform::MainLoop loop;
    OverlayView view;
    UI_MainBottom* bottom = nullptr;
    int underPresses = 0;
    std::vector<OverlayAnswer> answers;
};

} // namespace

TEST_F(ServiceOverlayTest, TheTemplateHoldsEverythingTheScreenBindsAndStandsOverEveryPopup) {
    Ask(OverlayRequest{OverlayKind::SignIn, "Game services", "Sign in on this device?", 0});
    UI_ServiceOverlay* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->MissingBindings(), std::vector<std::string>{});
    // Popups count up from 10 as they open; the overlay stays above a deep stack of them.
    PopupOpeners::Show("UI_Cheat");
    Step();
    int highestPopup = 0;
    for (const auto& e : Engine::UIQuery::Elements())
        if (e.Path.find("UI_ServiceOverlay") == std::string::npos)
            highestPopup = std::max(highestPopup, e.SortingOrder);
    EXPECT_GT(UI_ServiceOverlay::SortingOrder, highestPopup);
    EXPECT_EQ(Engine::UIQuery::Elements().back().SortingOrder, UI_ServiceOverlay::SortingOrder);
}

// Each confirm, each of its buttons: the tap answers it once and presses nothing below.
TEST_F(ServiceOverlayTest, AConfirmsButtonAnswersItAndNothingBelowIsPressed) {
    struct Case {
        OverlayKind kind;
        const char* button;
        OverlayAnswer answer;
        const char* title;
        const char* yes;
    };
    const Case cases[] = {
        {OverlayKind::SignIn, "YesButton", OverlayAnswer::Accepted, "Sign In", "Sign In"},
        {OverlayKind::SignIn, "NoButton", OverlayAnswer::Declined, "Sign In", "Sign In"},
        {OverlayKind::Purchase, "YesButton", OverlayAnswer::Accepted, "Confirm Purchase", "Buy"},
        {OverlayKind::Purchase, "NoButton", OverlayAnswer::Declined, "Confirm Purchase", "Buy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Platform::OverlayKindName(c.kind)) + " " + c.button);
        answers.clear();
        underPresses = 0;
        Ask(OverlayRequest{c.kind, "Dia Pouch", "$4.99", 0});
        EXPECT_EQ(Shown("TitleText"), c.title);
        EXPECT_EQ(Shown("YesText"), c.yes);
        if (c.kind == OverlayKind::Purchase) {
            EXPECT_EQ(Shown("MessageText"), "Dia Pouch");
            EXPECT_EQ(Shown("DetailText"), "$4.99");
        }
        // Taps beside the buttons and on the bottom bar answer nothing and reach nothing.
        TapAt({20, 20});
        TapAt(BottomButton());
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(view.Showing());
        EXPECT_FALSE(bottom->CurOpened().has_value());
        EXPECT_EQ(Manager::UI().PopupCount(), 0);

        TapAt(Centre(c.button));
        EXPECT_EQ(answers, std::vector<OverlayAnswer>{c.answer});
        EXPECT_FALSE(view.Showing());
        EXPECT_EQ(Screen(), nullptr);
        EXPECT_EQ(underPresses, 0);
    }
    // Gone, the overlay lets taps through again: the catch-all below does take them.
    TapAt({20, 20});
    EXPECT_EQ(underPresses, 1);
}

TEST_F(ServiceOverlayTest, RequestsWaitTheirTurnAndTheBackKeyCancelsTheTopOne) {
    Ask(OverlayRequest{OverlayKind::SignIn, "", "", 0});
    Ask(OverlayRequest{OverlayKind::Purchase, "Dia Chest", "$19.99", 0});
    EXPECT_EQ(Shown("TitleText"), "Sign In");
    view.Back();
    Step();
    EXPECT_EQ(answers, std::vector<OverlayAnswer>{OverlayAnswer::Declined});
    EXPECT_EQ(Shown("MessageText"), "Dia Chest");
    TapAt(Centre("YesButton"));
    EXPECT_EQ(answers, (std::vector<OverlayAnswer>{OverlayAnswer::Declined, OverlayAnswer::Accepted}));
    EXPECT_FALSE(view.Showing());
}

TEST_F(ServiceOverlayTest, AnAdClosedEarlyPaysNothingAndOneWatchedToTheEndPaysOnce) {
    Platform::RewardedAd ad(loop, view, {"unit", true, 5});
    int rewards = 0;
    int closed = 0;
    ad.OnUserEarnedReward = [&] { ++rewards; };
    ad.OnClosed = [&] { ++closed; };
    struct Case {
        double watched;
        int rewards;
    };
    // Closed at 2 s, then at 5.2 s of a 5 s countdown.
    for (const Case& c : {Case{2, 0}, Case{5.2, 1}}) {
        SCOPED_TRACE(c.watched);
        rewards = closed = underPresses = 0;
        ad.Load();
        Step();
        Step();
        ASSERT_TRUE(ad.IsLoaded());
        ASSERT_TRUE(ad.Show());
        Step();
        ASSERT_TRUE(view.Showing());
        EXPECT_EQ(Shown("CountdownText"), "5s");
        EXPECT_EQ(Shown("AdHintText"), "Watch to the end to earn the reward. Closing now gives nothing.");
        // The ad takes the bottom bar's taps too.
        TapAt(BottomButton());
        EXPECT_FALSE(bottom->CurOpened().has_value());
        Seconds(c.watched);
        if (c.rewards) {
            EXPECT_EQ(Shown("CountdownText"), "");
            EXPECT_EQ(Shown("AdHintText"), "Reward earned! Close the ad to collect it.");
            EXPECT_FLOAT_EQ(Engine::UIQuery::Find("CountdownFill")->GetComponent<Engine::Image>()->FillAmount(), 1.0f);
        } else {
            EXPECT_EQ(Shown("CountdownText"), "3s");
        }
        const Engine::Vec2 close = Centre("CloseButton");
        TapAt(close);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(view.Showing());
        EXPECT_EQ(underPresses, 0);
        // A second tap on the same spot reaches what lies below; the ad pays no more.
        TapAt(close);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(underPresses, 1);
    }
}

TEST_F(ServiceOverlayTest, TheOverlayComesBackAfterASceneChangeTookItsScreen) {
    Ask(OverlayRequest{OverlayKind::SignIn, "", "", 0});
    ASSERT_NE(Screen(), nullptr);
    Manager::UI().CloseSingleUI(Screen());
    Step();
    Step();
    ASSERT_NE(Screen(), nullptr);
    TapAt(Centre("NoButton"));
    EXPECT_EQ(answers, std::vector<OverlayAnswer>{OverlayAnswer::Declined});
}
