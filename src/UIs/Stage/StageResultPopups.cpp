#include "UIs/Stage/StageResultPopups.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Stage/UI_StageClear.h"
#include "UIs/Stage/UI_StageFailed.h"

#include "engine/Resources/Prefab.h"
#include "engine/Resources/Resources.h"

#include <string>

namespace {
bool CanOpen(const std::string& name) {
    return Manager::Exists() && Engine::Resources::Load<Engine::Prefab>("Prefabs/UI/Popup/" + name) != nullptr;
}
} // namespace

void StageResultPopups::ShowStageClear(const std::vector<UIReward>& rewards) {
    Counts.ShowStageClear(rewards);
    if (CanOpen("UI_StageClear")) Manager::UI().ShowPopupUI<UI_StageClear>()->Set(rewards);
}

void StageResultPopups::ShowStageFailed() {
    Counts.ShowStageFailed();
    if (CanOpen("UI_StageFailed")) Manager::UI().ShowPopupUI<UI_StageFailed>();
}

void StageResultPopups::Install() {
    static StageResultPopups popups;
    StageResultPort::Set(&popups);
}
