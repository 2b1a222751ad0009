#include "UIs/Inventory/UI_Inventory.h"

#include "Automation/GameStateReport.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"

// The inventory opens by name (bottom bar, scripts); the state report shows its grid's cards.
void RegisterInventoryScreens() {
    PopupOpeners::Add("UI_Inventory", [] { return Manager::UI().ShowPopupUI<UI_Inventory>(); });
    GameStateReport::AddSection("inventory", [] {
        // The inventory may lie under its own detail popup: look through the whole stack.
        for (auto* popup : Manager::UI().Root().GetComponentsInChildren<UI_Inventory>(false)) return popup->CardsJson();
        return std::string("null");
    });
}
