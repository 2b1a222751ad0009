#include "UIs/Scene/UI_MainLeft.h"

#include "Controller/BadgeController.h"
#include "Data/DbUser/DbUserBadge.h"
#include "UIs/Scene/HudParts.h"

#include "engine/UI/Button.h"

void UI_MainLeft::Start() {
    if (auto* b = HudParts::Find<Engine::Button>(Owner(), "MenuButton"))
        b->OnClick.Subscribe([this] { HudParts::SetActive(Owner(), "Menu", true); });
    if (auto* b = HudParts::Find<Engine::Button>(Owner(), "CloseButton"))
        b->OnClick.Subscribe([this] { HudParts::SetActive(Owner(), "Menu", false); });
    HudParts::SetActive(Owner(), "Menu", false);
    Listen(
        [this] {
            const bool on = BadgeController::IsQuestBadgeOn();
            HudParts::SetActive(Owner(), "QuestBadge", on);
            HudParts::SetActive(Owner(), "Badge", on);
        },
        {&BadgeController::Data().Quests});
}
