#include "UIs/Scene/UI_MainRight.h"

#include "Controller/BadgeController.h"
#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserSetting.h"
#include "UIs/Scene/HudParts.h"

void UI_MainRight::Start() {
    HudParts::OnClick(Owner(), "AutoProgressOnOff", [] { SettingController::I().ChangeAutoProgress(); });
    HudParts::OnClick(Owner(), "AutoSkillOnOff", [] { SettingController::I().ChangeAutoSkill(); });
    // The dungeon screen comes later.
    HudParts::OnClick(Owner(), "DungeonButton", [] { HudParts::ShowToast(); });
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
