/*
 * Makes the shop reachable by name and its state readable as JSON. RegisterShopScreens adds an
 * opener for "UI_Shop" and a "shop" section, whose text ShopState builds from the open popup each
 * time it is called.
 */
#include "Automation/GameStateReport.h"
#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Shop/UI_Shop.h"
#include "UIs/Shop/UI_ShopInApp_Item.h"
#include "UIs/Shop/UI_ShopInGame_Item.h"

#include "engine/UI/Text.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

// Each entry of the open shop by its row's Id: the count text as shown and whether it is covered.
template <typename Item>
nlohmann::json Entries(const std::vector<Engine::Ref<Item>>& items) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& item : items) {
        // An entry that is gone or has not been given its row has no Id to be listed under, so it
        // is left out.
        if (!item || !item->Row()) continue;
        // The word template is required because the type of item depends on the template
        // parameter.
        auto* count = item->template Get<Engine::Text>(UI_ShopItemBase::Texts::CountText);
        entries[std::to_string(item->Row()->Id)] = {{"count", count ? count->GetText() : ""},
                                                    {"blocked", item->Blocked()}};
    }
    return entries;
}

std::string ShopState() {
    nlohmann::json state = nlohmann::json::object();
    // Without a manager, or without an open shop below, the result is an empty object, so a reader
    // can tell a closed shop by the missing "tab".
    if (!Manager::Exists()) return state.dump();
    if (auto* shop = Manager::UI().GetPopupUI<UI_Shop>()) {
        auto opened = shop->Opened();
        // The tab is an empty string when the shop is there but no tab has been opened.
        state["tab"] = !opened ? "" : *opened == UI_Shop::TabButtons::InGameTab ? "InGame" : "InApp";
        state["inGame"] = Entries(shop->InGameItems());
        state["inApp"] = Entries(shop->InAppItems());
    }
    return state.dump();
}

} // namespace

void RegisterShopScreens() {
    PopupOpeners::Add("UI_Shop", [] { return Manager::UI().ShowPopupUI<UI_Shop>(); });
    GameStateReport::AddSection("shop", ShopState);
}
