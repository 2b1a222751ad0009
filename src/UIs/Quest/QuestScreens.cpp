/*
 * Registers the opener that shows the quest popup by name.
 */
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Quest/UI_Quest.h"

void RegisterQuestScreens() {
    PopupOpeners::Add("UI_Quest", [] { return Manager::UI().ShowPopupUI<UI_Quest>(); });
}
