#include "UIs/Scene/UI_MainRight.h"

#include "Controller/BadgeController.h"
#include "Controller/SettingController.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserSetting.h"
#include "UIs/Scene/HudParts.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/RepeatingScale.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

void UI_MainRight::Init() {
    UI_Scene::Init();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Text, Texts>();
    Bind<Engine::Image, Images>();
    auto bind = [this](const char* name, std::function<void()> action) {
        BindEvent(
            Util::FindChild(Owner(), name, true), Functions::TrueCondition,
            [action = std::move(action)](const UIPointerEvent&) { action(); }, Define::UIEffect::Bounce);
    };
    bind("AutoProgressOnOff", [] { SettingController::I().ChangeAutoProgress(); });
    bind("AutoSkillOnOff", [] { SettingController::I().ChangeAutoSkill(); });
    bind("DungeonButton", [] { HudParts::OpenPopup("UI_Dungeon"); });
    if (auto* badge = Get<Engine::GameObject>(Objects::DungeonBadge)) badge->GetOrAddComponent<RepeatingScale>();

    auto& setting = SettingController::Data();
    _events.Listen(this, [this] { WhenAutoProgressChanged(); }, {&setting.IsAutoProgress});
    _events.Listen(this, [this] { Show(Objects::AutoSkillOnImage, SettingController::Data().IsAutoSkill.Value()); },
                   {&setting.IsAutoSkill});
    _events.Listen(this, [this] { Show(Objects::DungeonBadge, BadgeController::Data().Dungeon.Value()); },
                   {&BadgeController::Data().Dungeon});
}

void UI_MainRight::Show(Objects which, bool shown) {
    // An object the prefab lacks is skipped, so a layout without one of the images still works.
    if (auto* obj = Get<Engine::GameObject>(which)) obj->SetActive(shown);
}

void UI_MainRight::WhenAutoProgressChanged() {
    const bool on = SettingController::Data().IsAutoProgress.Value();
    Show(Objects::AutoProgressOnImage, on);
    Show(Objects::AutoProgressOffImage, !on);
    const Engine::Color color = Engine::Color::FromRgb(on ? OnColor : OffColor);
    if (auto* label = Get<Engine::Text>(Texts::AutoProgressText)) {
        label->SetText(DbLanguage::Get(on ? AutoOnText : AutoOffText).Value);
        label->SetColor(color);
    }
    if (auto* icon = Get<Engine::Image>(Images::AutoProgressIcon)) icon->SetColor(on ? Engine::Color{} : color);
}
