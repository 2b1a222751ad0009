#include "Services/EnergySaveMode.h"

#include "Automation/GameStateReport.h"
#include "Controller/CurrencyController.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Idle/UI_EnergySave.h"

#include "engine/Core/Application.h"

#include <nlohmann/json.hpp>

namespace {

struct State {
    bool on = false;
    int64_t lastGold = 0;
    int64_t earned = 0;
};

State& S() {
    static State state;
    return state;
}

int64_t Gold() { return CurrencyController::Data().Gold.Value(); }

void SetCap(int fps) {
    if (auto* app = Engine::Application::Current()) app->SetPresentCap(fps);
}

} // namespace

void EnergySaveMode::TurnOn() {
    if (S().on) return;
    // The balance at this moment is the baseline, so gold already owned does not count as earned.
    S() = State{true, Gold(), 0};
    SetCap(PresentFpsCap);
    Manager::UI().ShowSingleUI<UI_EnergySave>()->Refresh();
}

void EnergySaveMode::TurnOff() {
    if (!S().on) return;
    // Must come before the flag is cleared: Track does nothing while the mode is off, and gold
    // gained since the last reading would go uncounted.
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
    // A drop only moves the baseline. Readings of 100, 150, 120 and 130 add up to 50 + 10 = 60,
    // although the balance rose by just 30.
    if (gold > S().lastGold) S().earned += gold - S().lastGold;
    S().lastGold = gold;
}

void EnergySaveMode::Register() {
    GameStateReport::AddSection("energySave", [] {
        const auto* app = Engine::Application::Current();
        return nlohmann::json{{"on", IsOn()},
                              {"presentFpsCap", app ? app->PresentCap() : 0},
                              {"presentedPerSecond", app ? app->PresentedPerSecond() : 0},
                              {"goldEarned", GoldEarned()}}
            .dump();
    });
}

void EnergySaveMode::Reset() {
    S() = State{};
    SetCap(0);
}
