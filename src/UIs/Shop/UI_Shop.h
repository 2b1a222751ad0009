#pragma once

#include "UIBases/UI_Popup.h"
#include "UIs/Utils/TabStrip.h"

#include "engine/Core/Ref.h"

#include <optional>
#include <vector>

class UI_ShopInApp_Item;
class UI_ShopInGame_Item;

// The shop: the in-game tab (currencies and watched ads) and the in-app tab (the platform store),
// one entry per row of each shop table. Opened from the bottom bar, which it tells when it closes.
class UI_Shop : public UI_Popup {
public:
    UI_BINDING(Transforms, SelectedTab, TabParent);
    UI_BINDING(Objects, InGameView, InAppView, CloseButton);
    UI_BINDING(TabButtons, InGameTab, InAppTab);
    UI_BINDING(Texts, InGameTab, InAppTab);

    void Init() override;
    bool NeedRaycast() const override { return true; }
    bool KeepsCurrenciesInSight() const override { return true; }
    void WhenPopupClosed() override;

    void OnTabClicked(TabButtons tab);
    std::optional<TabButtons> Opened() const;

    const std::vector<Engine::Ref<UI_ShopInGame_Item>>& InGameItems() const { return _inGame; }
    const std::vector<Engine::Ref<UI_ShopInApp_Item>>& InAppItems() const { return _inApp; }

private:
    TabStrip _tabs;
    std::vector<Engine::Ref<UI_ShopInGame_Item>> _inGame;
    std::vector<Engine::Ref<UI_ShopInApp_Item>> _inApp;
};
