/*
 * Registers an opener that shows the cheat popup by name.
 */
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Cheat/UI_Cheat.h"
#include "UIs/PopupOpeners.h"

void RegisterCheatScreens() {
    PopupOpeners::Add("UI_Cheat", [] { return Manager::UI().ShowPopupUI<UI_Cheat>(); });
}
