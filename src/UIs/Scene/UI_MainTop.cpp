#include "UIs/Scene/UI_MainTop.h"

#include "Controller/CurrencyController.h"
#include "Controller/LevelController.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserLevel.h"
#include "UIs/Scene/HudParts.h"
#include "Utils/NumberFormat.h"

#include "engine/UI/Image.h"

#include <algorithm>

void UI_MainTop::Start() {
    auto& currency = CurrencyController::Data();
    auto& level = LevelController::Data();
    Listen([this] { Refresh(); }, {&currency.Gold, &currency.Dia, &level.Exp, &level.Power});
}

void UI_MainTop::Refresh() {
    auto& currency = CurrencyController::Data();
    auto& level = LevelController::Data();
    HudParts::SetText(Owner(), "GoldText", NumberFormat::Format(currency.Gold.Value(), "N0"));
    HudParts::SetText(Owner(), "DiaText", NumberFormat::Format(currency.Dia.Value(), "N0"));
    const float ratio = LevelController::ExpPerNeed();
    if (auto* bar = HudParts::Find<Engine::Image>(Owner(), "ExpImage")) bar->SetFillAmount(std::min(1.0f, ratio));
    HudParts::SetText(Owner(), "LevelText", "Lv." + NumberFormat::Plain(level.Level.Value()));
    HudParts::SetText(Owner(), "ExpPercentageText", NumberFormat::Format(ratio, "P0"));
    HudParts::SetText(Owner(), "PowerText",
                      DbLanguage::Get(503).Value + " " + NumberFormat::Format(level.Power.Value(), "N0"));
}
