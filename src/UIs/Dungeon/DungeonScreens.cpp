#include "UIs/Dungeon/UI_Dungeon.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"

// The dungeon entrance opens by name (bottom bar, scripts).
void RegisterDungeonScreens() {
    PopupOpeners::Add("UI_Dungeon", [] { return Manager::UI().ShowPopupUI<UI_Dungeon>(); });
}
