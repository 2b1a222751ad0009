#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Shop/UI_Shop.h"

void RegisterShopScreens() {
    PopupOpeners::Add("UI_Shop", [] { return Manager::UI().ShowPopupUI<UI_Shop>(); });
}
