#include "UIs/Idle/EnergySaveMode.h"

#include "Controller/CurrencyController.h"
#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Etc/UI_ServiceOverlay.h"
#include "UIs/Idle/EnergySaveIdleTimer.h"
#include "UIs/Idle/UI_EnergySave.h"
#include "Utils/SessionState.h"

#include "engine/App/Application.h"
#include "engine/Core/FrameHooks.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"

#include <nlohmann/json.hpp>

namespace {

struct State {
    bool on = false;
    int64_t lastGold = 0;
    int64_t earned = 0;
};

State& S() { return SessionState::Current().Get<State>(); }

EnergySaveIdleTimer& Idle() { return SessionState::Current().Get<EnergySaveIdleTimer>(); }

bool AnyInput() {
    using Engine::Input;
    return Input::AnyKeyDown() || Input::PointerHeld() || Input::PointerDown() || !Input::PointerEvents().empty();
}

bool AutoOn() { return DbUserSetting::Have(0) && SettingController::Data().IsAutoEnergySave.Value(); }

// A sign-in, ad or purchase overlay waiting for the player. Looked up only when the wait runs out.
bool ServiceOverlayShown() {
    for (auto* overlay : Engine::GameObject::FindObjectsOfType<UI_ServiceOverlay>())
        if (overlay->IsActiveAndEnabled()) return true;
    return false;
}

// Only on the field, under the HUD alone: never over the login, a popup or a scene change.
bool MayTurnOnNow() {
    return Engine::SceneManager::ActiveSceneName() == "Field" && Manager::Exists() && Manager::UI().PopupCount() == 0;
}

int64_t Gold() { return CurrencyController::Data().Gold.Value(); }

void SetCap(int fps) {
    if (auto* app = Engine::Application::Current()) app->SetPresentCap(fps);
}

} // namespace

void EnergySaveMode::TurnOn() {
    if (S().on) return;
    S() = State{true, Gold(), 0};
    SetCap(PresentFpsCap);
    Manager::UI().ShowSingleUI<UI_EnergySave>()->Refresh();
}

void EnergySaveMode::TurnOff() {
    if (!S().on) return;
    Track();
    S().on = false;
    SetCap(0);
    if (Manager::Exists())
        if (auto* screen = Manager::UI().ShowSingleUI<UI_EnergySave>()) Manager::UI().CloseSingleUI(screen);
}

bool EnergySaveMode::IsOn() { return S().on; }
int64_t EnergySaveMode::GoldEarned() { return S().earned; }

void EnergySaveMode::Track() {
    if (!S().on) return;
    const int64_t gold = Gold();
    if (gold > S().lastGold) S().earned += gold - S().lastGold;
    S().lastGold = gold;
}

void EnergySaveMode::WatchIdle() {
    if (IsOn() || !AutoOn()) {
        Idle().Restart();
        return;
    }
    if (Idle().Step(Engine::Time::DeltaTime(), AnyInput(), !MayTurnOnNow()) && !ServiceOverlayShown()) TurnOn();
}

double EnergySaveMode::IdleSeconds() { return Idle().Idle(); }

void EnergySaveMode::Register() {
    // After the input poll, so this frame's touches and keys count.
    static const Engine::FrameHooks::Id hook = Engine::FrameHooks::Add(Engine::FramePhase::AfterInput, WatchIdle);
    (void)hook;
}

std::string EnergySaveMode::StateJson() {
    const auto* app = Engine::Application::Current();
    return nlohmann::json{{"on", IsOn()},
                          {"auto", AutoOn()},
                          {"idleSeconds", IdleSeconds()},
                          {"presentFpsCap", app ? app->PresentCap() : 0},
                          {"presentedPerSecond", app ? app->PresentedPerSecond() : 0},
                          {"framesPresented", app ? app->FramesPresented() : 0},
                          {"goldEarned", GoldEarned()}}
        .dump();
}

void EnergySaveMode::Reset() {
    S() = State{};
    Idle().Restart();
    SetCap(0);
}
