#include "UIs/Stage/StageResultPopups.h"

#include "Utils/SessionState.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Stage/UI_StageClear.h"
#include "UIs/Stage/UI_StageFailed.h"

#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"

namespace {
bool CanOpen(const std::string& name) {
    return Manager::Exists() && Engine::Resources::Load<Engine::Prefab>("Prefabs/UI/Popup/" + name) != nullptr;
}
} // namespace

void StageResultPopups::ShowStageClear(const std::vector<UIReward>& rewards) {
    // Counted before the CanOpen test, so the tally also grows when no popup can be shown.
    Counts.ShowStageClear(rewards);
    if (!CanOpen("UI_StageClear")) return;
    UI_StageClear* popup = Manager::UI().ShowPopupUI<UI_StageClear>();
    popup->Set(rewards);
    // Read after Set, which fills the slots these texts come from.
    LastClearCounts = popup->ShownTexts("CountText");
    LastClearNames = popup->ShownTexts("NameText");
}

void StageResultPopups::ShowStageFailed() {
    Counts.ShowStageFailed();
    if (CanOpen("UI_StageFailed")) Manager::UI().ShowPopupUI<UI_StageFailed>();
}

StageResultPopups& StageResultPopups::Instance() { return SessionState::Current().Get<StageResultPopups>(); }

void StageResultPopups::Install() { StageResultPort::Set(&Instance()); }
