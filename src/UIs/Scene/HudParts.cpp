#include "UIs/Scene/HudParts.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Etc/UI_Toast.h"

#include "engine/UI/Button.h"

void HudParts::OnClick(Engine::GameObject* root, std::string_view name, std::function<void()> action) {
    if (auto* button = Find<Engine::Button>(root, name)) button->OnClick.Subscribe(std::move(action));
}

void HudParts::ShowToast() { Manager::UI().ShowSingleUI<UI_Toast>(); }
