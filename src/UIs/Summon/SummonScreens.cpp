/*
 * Registers the summon popup's opener and a "summon" section of the state report. The section is
 * built from the open result and odds popups when the report asks for it.
 */
#include "Automation/GameStateReport.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Summon/UI_Summon.h"
#include "UIs/Summon/UI_SummonOdds.h"
#include "UIs/Summon/UI_SummonResult.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// The figures as shown ("12.34%") added up in hundredths of a percent, read back from the texts
// so a scripted run checks what the player sees.
int64_t ShownSum(const std::vector<std::string>& texts) {
    // Only digits are kept, so "12.34%" reads as 1234, and two texts of "50.00%" add up to 10000.
    // This relies on exactly two decimals: "50%" would count as 50.
    int64_t sum = 0;
    for (const std::string& text : texts) {
        int64_t value = 0;
        for (char c : text)
            if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
        sum += value;
    }
    return sum;
}

// Returns JSON text. A popup that is not open leaves its key out, and without a Manager the result
// is an empty object.
std::string SummonState() {
    nlohmann::json state = nlohmann::json::object();
    if (!Manager::Exists()) return state.dump();
    if (auto* result = Manager::UI().GetPopupUI<UI_SummonResult>())
        state["result"] = {{"shownSlots", result->ShownSlots()},
                           {"closeShown", result->CloseShown()},
                           {"repeatShown", result->RepeatShown()},
                           {"repeatBlocked", result->RepeatBlocked()}};
    if (auto* odds = Manager::UI().GetPopupUI<UI_SummonOdds>())
        state["odds"] = {{"grades", odds->GradeTexts()},
                         {"steps", odds->StepTexts()},
                         {"gradeSumHundredths", ShownSum(odds->GradeTexts())},
                         {"stepSumHundredths", ShownSum(odds->StepTexts())}};
    return state.dump();
}

} // namespace

void RegisterSummonScreens() {
    PopupOpeners::Add("UI_Summon", [] { return Manager::UI().ShowPopupUI<UI_Summon>(); });
    GameStateReport::AddSection("summon", SummonState);
}
