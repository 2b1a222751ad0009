/*
 * Shows the player's balances, level, experience and power, each redrawn when its own field
 * changes. Init binds the texts and the bar and registers one listener per field with _events. The
 * handlers read the current value from the controllers when they run, so nothing is cached here.
 * Disabling the bar disposes the listeners and enabling it reconnects them.
 */
#include "UIs/Scene/UI_MainTop.h"

#include "Controller/CurrencyController.h"
#include "Controller/LevelController.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Utils/NumberFormat.h"

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <algorithm>

void UI_MainTop::Init() {
    UI_Scene::Init();
    Bind<Engine::Text, Texts>();
    Bind<Engine::Image, Images>();
    auto& currency = CurrencyController::Data();
    auto& level = LevelController::Data();
    _events.Listen(
        this, [this] { SetText(Texts::GoldText, NumberFormat::Format(CurrencyController::Data().Gold.Value(), "N0")); },
        {&currency.Gold});
    _events.Listen(
        this, [this] { SetText(Texts::DiaText, NumberFormat::Format(CurrencyController::Data().Dia.Value(), "N0")); },
        {&currency.Dia});
    // This handler writes the level text as well as the bar and the percentage, so the level is
    // redrawn with a change of Exp.
    _events.Listen(this, [this] { WhenExpChanged(); }, {&level.Exp});
    _events.Listen(this,
                   [this] {
                       // The label comes from language text 503, followed by a space and the power
                       // as a whole number.
                       SetText(Texts::PowerText, DbLanguage::Get(503).Value + " " +
                                                     NumberFormat::Format(LevelController::Data().Power.Value(), "N0"));
                   },
                   {&level.Power});
}

void UI_MainTop::SetText(Texts which, const std::string& value) {
    if (auto* text = Get<Engine::Text>(which)) text->SetText(value);
}

void UI_MainTop::WhenExpChanged() {
    // Experience waits over the need while level-ups are pending (they are taken on the character
    // screen): the bar and the percentage stop at full rather than read 250 %.
    const float ratio = std::clamp(LevelController::ExpPerNeed(), 0.0f, 1.0f);
    // The bar and the percentage share the clamped ratio, so they cannot disagree: 0.42 fills 42 %
    // of the bar, and 2.5 becomes 1, a full bar.
    if (auto* bar = Get<Engine::Image>(Images::ExpImage)) bar->SetFillAmount(ratio);
    SetText(Texts::LevelText, "Lv." + NumberFormat::Plain(LevelController::Data().Level.Value()));
    SetText(Texts::ExpPercentageText, NumberFormat::Format(ratio, "P0"));
}
