/*
 * Registers the character popup's opener under a name, so it can be opened by that name.
 */
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Character/UI_Character.h"
#include "UIs/PopupOpeners.h"

void RegisterCharacterScreens() {
    PopupOpeners::Add("UI_Character", [] { return Manager::UI().ShowPopupUI<UI_Character>(); });
}
