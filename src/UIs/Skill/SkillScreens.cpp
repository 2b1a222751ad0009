#include "UIs/Skill/UI_SkillInventory.h"

#include "Automation/GameStateReport.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"

// The skill grid opens by name (bottom bar, scripts); the state report shows its cards in sight.
void RegisterSkillScreens() {
    PopupOpeners::Add("UI_SkillInventory", [] { return Manager::UI().ShowPopupUI<UI_SkillInventory>(); });
    GameStateReport::AddSection("skills", [] {
        // The grid may lie under its detail popup: look through the whole stack.
        for (auto* popup : Manager::UI().Root().GetComponentsInChildren<UI_SkillInventory>(false))
            return popup->CardsJson();
        return std::string("null");
    });
}
