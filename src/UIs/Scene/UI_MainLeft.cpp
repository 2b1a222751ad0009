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
    for (Objects badge : {Objects::QuestBadge, Objects::Badge, Objects::AttendBadge, Objects::PostBadge})
        if (auto* obj = Get<Engine::GameObject>(badge)) obj->GetOrAddComponent<RepeatingScale>();
    auto bind = [this](const char* name, std::function<void()> action) {
        BindEvent(Util::FindChild(Owner(), name, true), Functions::TrueCondition,
                  [action = std::move(action)](const UIPointerEvent&) { action(); });
    };
    bind("MenuButton", [this] { OpenMenu(true); });
    bind("CloseButton", [this] { OpenMenu(false); });
    bind("QuestButton", [] { HudParts::OpenPopup("UI_Quest"); });
    bind("SettingButton", [] { Manager::UI().ShowPopupUI<UI_Setting>(); });
    bind("EnergySaveModeButton", [] { EnergySaveMode::TurnOn(); });
    bind("AttendButton", [] { HudParts::OpenPopup("UI_Attendance"); });
    bind("PostButton", [] { HudParts::OpenPopup("UI_Post"); });
    OpenMenu(false);

    BadgeController::I();
    _events.Listen(
        this,
        [this] {
            const bool quest = BadgeController::IsQuestBadgeOn();
            const bool attend = BadgeController::Data().Attendance.Value();
            const bool mail = BadgeController::Data().Mail.Value();
            Show(Objects::QuestBadge, quest);
            Show(Objects::AttendBadge, attend);
            Show(Objects::PostBadge, mail);
            // The menu button's badge stands for whatever waits inside the menu too.
            Show(Objects::Badge, quest || attend || mail);
        },
        // the quest entries flip one by one
        BadgeSources(BadgeController::Data().Quests,
                     {&BadgeController::Data().Attendance, &BadgeController::Data().Mail}));
}

void UI_MainLeft::OpenMenu(bool open) {
    Show(Objects::Menu, open);
    // The open menu lies over the two buttons: their captions and dots would peek out at its edges.
    Show(Objects::MenuButton, !open);
    Show(Objects::QuestButton, !open);
}

void UI_MainLeft::Show(Objects which, bool shown) {
    if (auto* obj = Get<Engine::GameObject>(which)) obj->SetActive(shown);
}
