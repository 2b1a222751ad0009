#include "UIs/Dungeon/UI_Dungeon.h"
#include "UIs/Dungeon/UI_DungeonStage.h"

#include "Automation/GameStateReport.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"

// The dungeon entrance opens by name (bottom bar, scripts); the state report shows the stage chooser.
void RegisterDungeonScreens() {
    PopupOpeners::Add("UI_Dungeon", [] { return Manager::UI().ShowPopupUI<UI_Dungeon>(); });
    GameStateReport::AddSection("dungeon", [] {
        for (auto* popup : Manager::UI().Root().GetComponentsInChildren<UI_DungeonStage>(false))
            return popup->StateJson();
        return std::string("null");
    });
}
