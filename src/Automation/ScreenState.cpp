#include "Automation/ScreenState.h"

#include "Automation/GameStateReport.h"
#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Dungeon/UI_DungeonStage.h"
#include "UIs/Inventory/UI_Inventory.h"
#include "UIs/Shop/UI_Shop.h"
#include "UIs/Shop/UI_ShopInApp_Item.h"
#include "UIs/Shop/UI_ShopInGame_Item.h"
#include "UIs/Skill/UI_SkillInventory.h"
#include "UIs/Summon/UI_SummonOdds.h"
#include "UIs/Summon/UI_SummonResult.h"

#include "engine/UI/Text.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// The figures as shown ("12.34%") added up in hundredths of a percent, read back from the texts
// so a scripted run checks what the player sees.
int64_t ShownSum(const std::vector<std::string>& texts) {
    int64_t sum = 0;
    for (const std::string& text : texts) {
        int64_t value = 0;
        for (char c : text)
            if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
        sum += value;
    }
    return sum;
}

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

// Each entry of the open shop by its row's Id: the count text as shown and whether it is covered.
template <typename Item>
nlohmann::json Entries(const std::vector<Engine::Ref<Item>>& items) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& item : items) {
        if (!item || !item->Row()) continue;
        auto* count = item->template Get<Engine::Text>(UI_ShopItemBase::Texts::CountText);
        entries[std::to_string(item->Row()->Id)] = {{"count", count ? count->GetText() : ""},
                                                    {"blocked", item->Blocked()}};
    }
    return entries;
}

std::string ShopState() {
    nlohmann::json state = nlohmann::json::object();
    if (!Manager::Exists()) return state.dump();
    if (auto* shop = Manager::UI().GetPopupUI<UI_Shop>()) {
        auto opened = shop->Opened();
        state["tab"] = !opened ? "" : *opened == UI_Shop::TabButtons::InGameTab ? "InGame" : "InApp";
        state["inGame"] = Entries(shop->InGameItems());
        state["inApp"] = Entries(shop->InAppItems());
    }
    return state.dump();
}

} // namespace

// In the order the screens once added them; asking before the root exists must not build it.
void ScreenState::Register() {
    GameStateReport::AddSection("inventory", [] {
        if (!Manager::Exists()) return std::string("null");
        // The inventory may lie under its own detail popup: look through the whole stack.
        for (auto* popup : Manager::UI().Root().GetComponentsInChildren<UI_Inventory>(false)) return popup->CardsJson();
        return std::string("null");
    });
    GameStateReport::AddSection("skills", [] {
        if (!Manager::Exists()) return std::string("null");
        // The grid may lie under its detail popup: look through the whole stack.
        for (auto* popup : Manager::UI().Root().GetComponentsInChildren<UI_SkillInventory>(false))
            return popup->CardsJson();
        return std::string("null");
    });
    GameStateReport::AddSection("summon", SummonState);
    GameStateReport::AddSection("shop", ShopState);
    GameStateReport::AddSection("dungeon", [] {
        if (!Manager::Exists()) return std::string("null");
        for (auto* popup : Manager::UI().Root().GetComponentsInChildren<UI_DungeonStage>(false))
            return popup->StateJson();
        return std::string("null");
    });
}
