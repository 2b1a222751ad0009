#include "UIs/Scene/UI_MainLeft.h"

#include "Controller/BadgeController.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Etc/UI_Setting.h"
#include "UIs/Scene/HudParts.h"

void UI_MainLeft::Start() {
    HudParts::OnClick(Owner(), "MenuButton", [this] { HudParts::SetActive(Owner(), "Menu", true); });
    HudParts::OnClick(Owner(), "CloseButton", [this] { HudParts::SetActive(Owner(), "Menu", false); });
    HudParts::OnClick(Owner(), "SettingButton", [] { Manager::UI().ShowPopupUI<UI_Setting>(); });
    // The quest screen comes later; mail, attendance and energy saving only give the notice.
    for (const char* name : {"QuestButton", "PostButton", "AttendButton", "EnergySaveModeButton"})
        HudParts::OnClick(Owner(), name, [] { HudParts::ShowToast(); });
    HudParts::SetActive(Owner(), "Menu", false);
    Listen(
        [this] {
            const bool on = BadgeController::IsQuestBadgeOn();
            HudParts::SetActive(Owner(), "QuestBadge", on);
            HudParts::SetActive(Owner(), "Badge", on);
        },
        {&BadgeController::Data().Quests});
}
