#include "UIs/Inventory/UI_Inventory.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"

// The inventory opens by name (bottom bar, scripts).
void RegisterInventoryScreens() {
    PopupOpeners::Add("UI_Inventory", [] { return Manager::UI().ShowPopupUI<UI_Inventory>(); });
}
