#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Summon/UI_Summon.h"

void RegisterSummonScreens() {
    PopupOpeners::Add("UI_Summon", [] { return Manager::UI().ShowPopupUI<UI_Summon>(); });
}
