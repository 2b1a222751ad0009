/*
 * Runs the right column: two switches for automatic play and the dungeon button with its badge. A
 * click on a switch goes to SettingController and touches no image; the listeners set up in Init
 * watch the settings and show or hide the images. The dungeon badge follows its own field in the
 * same way.
 */
#include "UIs/Scene/UI_MainRight.h"

#include "Controller/BadgeController.h"
#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserSetting.h"
#include "UIs/Scene/HudParts.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/RepeatingScale.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"

void UI_MainRight::Init() {
    UI_Scene::Init();
    Bind<Engine::GameObject, Objects>();
    auto bind = [this](const char* name, std::function<void()> action) {
        BindEvent(
            Util::FindChild(Owner(), name, true), Functions::TrueCondition,
            [action = std::move(action)](const UIPointerEvent&) { action(); }, Define::UIEffect::Bounce);
    };
    // No redraw is needed here, since the image follows the IsAutoProgress field. A change made
    // elsewhere therefore shows up too.
    bind("AutoProgressOnOff", [] { SettingController::I().ChangeAutoProgress(); });
    bind("AutoSkillOnOff", [] { SettingController::I().ChangeAutoSkill(); });
    bind("DungeonButton", [] { HudParts::OpenPopup("UI_Dungeon"); });
    if (auto* badge = Get<Engine::GameObject>(Objects::DungeonBadge)) badge->GetOrAddComponent<RepeatingScale>();

    auto& setting = SettingController::Data();
    // Listen also runs the refresh at once, so the images match the stored settings from the
    // start.
    _events.Listen(this,
                   [this] { Show(Objects::AutoProgressOnImage, SettingController::Data().IsAutoProgress.Value()); },
                   {&setting.IsAutoProgress});
    _events.Listen(this, [this] { Show(Objects::AutoSkillOnImage, SettingController::Data().IsAutoSkill.Value()); },
                   {&setting.IsAutoSkill});
    _events.Listen(this, [this] { Show(Objects::DungeonBadge, BadgeController::Data().Dungeon.Value()); },
                   {&BadgeController::Data().Dungeon});
}

void UI_MainRight::Show(Objects which, bool shown) {
    // An object the prefab lacks is skipped, so a layout without one of the images still works.
    if (auto* obj = Get<Engine::GameObject>(which)) obj->SetActive(shown);
}
