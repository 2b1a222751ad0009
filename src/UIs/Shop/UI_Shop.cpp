/*
 * Builds the shop popup and switches between its two tabs. Init binds the parts, hands each tab's
 * button, label and view to the TabStrip, and creates one entry per row of the two shop tables. It
 * opens the in-game tab last, when all entries exist. After that, taps go through OnTabClicked to
 * the strip, which also holds which tab is open.
 */
#include "UIs/Shop/UI_Shop.h"

#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Shop/UI_ShopInApp_Item.h"
#include "UIs/Shop/UI_ShopInGame_Item.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/Functions.h"

#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

void UI_Shop::Init() {
    UI_Popup::Init();
    Bind<Engine::Transform, Transforms>();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Button, TabButtons>();
    Bind<Engine::Text, Texts>();
    std::vector<TabStrip::Tab> tabs;
    // The order matters: a tab's place in this vector must equal its TabButtons value, since
    // OnTabClicked and Opened convert between the two with a plain cast.
    for (TabButtons tab : {TabButtons::InGameTab, TabButtons::InAppTab}) {
        auto* button = Get<Engine::Button>(tab);
        Engine::GameObject* buttonObject = button ? button->Owner() : nullptr;
        tabs.push_back(
            {buttonObject, Get<Engine::Text>(static_cast<Texts>(tab)),
             Get<Engine::GameObject>(tab == TabButtons::InGameTab ? Objects::InGameView : Objects::InAppView)});
        BindEvent(buttonObject, Functions::TrueCondition, [this, tab](const UIPointerEvent&) { OnTabClicked(tab); });
    }
    _tabs = TabStrip(Get<Engine::Transform>(Transforms::SelectedTab), Get<Engine::Transform>(Transforms::TabParent),
                     std::move(tabs));
    BindEvent(Get<Engine::GameObject>(Objects::CloseButton), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });

    Engine::Transform* inGameParent = ChildByName<Engine::Transform>(Owner(), "InGameParent");
    Engine::Transform* inAppParent = ChildByName<Engine::Transform>(Owner(), "InAppParent");
    // Starts hidden, as the in-game tab is the one opened at the end of Init.
    if (auto* inApp = Get<Engine::GameObject>(Objects::InAppView)) inApp->SetActive(false);
    DbInGameShop::ForEach([&](const DbInGameShop& row) {
        auto* item = Manager::UI().MakeSubItem<UI_ShopInGame_Item>(inGameParent);
        // SetInfo hands the entry its row, and the entry keeps the row's address, so the table
        // rows have to outlive the popup's entries.
        item->SetInfo(row);
        _inGame.emplace_back(item);
    });
    DbInAppShop::ForEach([&](const DbInAppShop& row) {
        auto* item = Manager::UI().MakeSubItem<UI_ShopInApp_Item>(inAppParent);
        item->SetInfo(row);
        _inApp.emplace_back(item);
    });
    OnTabClicked(TabButtons::InGameTab);
}

void UI_Shop::WhenPopupClosed() {
    // The bottom bar is told on closing so that it can drop its side of the open popup; without
    // that scene UI there is nobody to tell.
    if (auto* bottom = Manager::UI().GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
}

void UI_Shop::OnTabClicked(TabButtons tab) { _tabs.Open(static_cast<int>(tab)); }

std::optional<UI_Shop::TabButtons> UI_Shop::Opened() const {
    // None is not a TabButtons value, so it is turned into an empty optional before the cast.
    if (_tabs.Current() == TabStrip::None) return std::nullopt;
    return static_cast<TabButtons>(_tabs.Current());
}
