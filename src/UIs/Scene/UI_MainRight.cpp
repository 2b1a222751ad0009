#include "UIs/Scene/UI_MainRight.h"

#include "Controller/BadgeController.h"
#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserSetting.h"
#include "UIs/Scene/HudParts.h"

#include "engine/UI/Button.h"

void UI_MainRight::Start() {
    if (auto* b = HudParts::Find<Engine::Button>(Owner(), "AutoProgressOnOff"))
        b->OnClick.Subscribe([] { SettingController::I().ChangeAutoProgress(); });
    if (auto* b = HudParts::Find<Engine::Button>(Owner(), "AutoSkillOnOff"))
        b->OnClick.Subscribe([] { SettingController::I().ChangeAutoSkill(); });
    auto& setting = SettingController::Data();
    Listen(
        [this] {
            HudParts::SetActive(Owner(), "AutoProgressOnImage", SettingController::Data().IsAutoProgress.Value());
        },
        {&setting.IsAutoProgress});
    Listen([this] { HudParts::SetActive(Owner(), "AutoSkillOnImage", SettingController::Data().IsAutoSkill.Value()); },
           {&setting.IsAutoSkill});
    Listen([this] { HudParts::SetActive(Owner(), "DungeonBadge", BadgeController::Data().Dungeon.Value()); },
           {&BadgeController::Data().Dungeon});
}
