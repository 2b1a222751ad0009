#include "UIs/Skill/UI_SkillInventory.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"

// The skill grid opens by name (bottom bar, scripts).
void RegisterSkillScreens() {
    PopupOpeners::Add("UI_SkillInventory", [] { return Manager::UI().ShowPopupUI<UI_SkillInventory>(); });
}
