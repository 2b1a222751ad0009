#include "UIs/Scene/UI_MainLeft.h"

#include "Controller/BadgeController.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Etc/UI_Setting.h"
#include "UIs/Idle/EnergySaveMode.h"
#include "UIs/Scene/HudParts.h"
#include "UIs/Utils/BadgeSources.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/RepeatingScale.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"

void UI_MainLeft::Init() {
    UI_Scene::Init();
    Bind<Engine::GameObject, Objects>();
    for (Objects badge : {Objects::QuestBadge, Objects::Badge, Objects::PostBadge})
        if (auto* obj = Get<Engine::GameObject>(badge)) obj->GetOrAddComponent<RepeatingScale>();
    auto bind = [this](const char* name, std::function<void()> action) {
        BindEvent(Util::FindChild(Owner(), name, true), Functions::TrueCondition,
                  [action = std::move(action)](const UIPointerEvent&) { action(); });
    };
    bind("MenuButton", [this] { Show(Objects::Menu, true); });
    bind("CloseButton", [this] { Show(Objects::Menu, false); });
    bind("QuestButton", [] { HudParts::OpenPopup("UI_Quest"); });
    bind("SettingButton", [] { Manager::UI().ShowPopupUI<UI_Setting>(); });
    bind("EnergySaveModeButton", [] { EnergySaveMode::TurnOn(); });
    bind("PostButton", [] { HudParts::OpenPopup("UI_Post"); });
    for (const char* name : {"AttendButton"}) bind(name, [] { HudParts::ShowToast(); });
    Show(Objects::Menu, false);

    BadgeController::I();
    _events.Listen(
        this,
        [this] {
            const bool quest = BadgeController::IsQuestBadgeOn(), mail = BadgeController::Data().Mail.Value();
            Show(Objects::QuestBadge, quest);
            Show(Objects::PostBadge, mail);
            // The menu's dot stands for what is inside it too.
            Show(Objects::Badge, quest || mail);
        },
        BadgeSources(BadgeController::Data().Quests, {&BadgeController::Data().Mail})); // entries flip one by one
}

void UI_MainLeft::Show(Objects which, bool shown) {
    if (auto* obj = Get<Engine::GameObject>(which)) obj->SetActive(shown);
}
