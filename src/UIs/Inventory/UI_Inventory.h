#pragma once

#include "UIBases/UI_Popup.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DbUserWeapon;
class DbUserAccessory;
class EventsManager;
namespace Engine {
class RecyclingList;
}

// The grid of every weapon and accessory of the game, owned or not, in two tabs, with the
// merge-all buttons. A card opens its detail popup; holding a card previews its next level and
// next awakening. Opened from the bottom bar; closing it closes the bar's inner popup.
class UI_Inventory : public UI_Popup {
public:
    static constexpr int Columns = 5;

    UI_BINDING(Transforms, SelectedTab, TabParent);
    UI_BINDING(Objects, WeaponView, AccessoryView, WeaponBadge, AccessoryBadge, WeaponMergeBlock, AccessoryMergeBlock);
    UI_BINDING(TabButtons, WeaponTab, AccessoryTab, CostumeTab, CurrencyTab);
    // The tab labels; only the first two are reached by a tab's value.
    UI_BINDING(Texts, WeaponTab, AccessoryTab, CurrencyTab, CostumeTab);

    static constexpr int OpenLabelSize = 40;
    static constexpr int ClosedLabelSize = 35;

    UI_Inventory();
    ~UI_Inventory() override;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override;

    void OpenWeapon(DbUserWeapon& weapon);
    void CloseWeapon();
    void OpenAccessory(DbUserAccessory& accessory);
    void CloseAccessory();
    void OnTabClicked(TabButtons clicked);
    std::optional<TabButtons> CurrentTab() const { return _curOpened; }

    bool ConditionWeapon() const;
    bool ConditionAccessory() const;
    void MergeAllWeapons();
    void MergeAllAccessories();

    // The long-press preview of a card: its name, what the next level and the next awakening give.
    void ShowPreview(const std::string& title, const std::string& nextLevel, const std::string& nextAwakening);
    void HidePreview();
    bool PreviewShown() const;

    Engine::RecyclingList* WeaponList() const { return _weaponList; }
    Engine::RecyclingList* AccessoryList() const { return _accessoryList; }
    // The cards in sight in the open tab's grid, in item order (for the automation's state).
    std::string CardsJson() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CloseTab(TabButtons tab);
    void OpenTab(TabButtons tab);
    void WhenWeaponChanged();
    void WhenAccessoryChanged();
    void SetBlock(Objects block, bool shown);
    template <class Item>
    Engine::RecyclingList* MakeGrid(const char* listName, const char* rowName, int itemCount);

    std::optional<TabButtons> _curOpened;
    std::unique_ptr<EventsManager> _weaponBadgeEventsManager;
    std::unique_ptr<EventsManager> _accessoryBadgeEventsManager;
    Engine::RecyclingList* _weaponList = nullptr;
    Engine::RecyclingList* _accessoryList = nullptr;
    Engine::Ref<Engine::GameObject> _preview;
};
