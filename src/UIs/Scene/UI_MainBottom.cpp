#include "UIs/Scene/UI_MainBottom.h"

#include "Controller/BadgeController.h"
#include "Data/DbUser/DbUserBadge.h"
#include "UIs/Scene/HudParts.h"

void UI_MainBottom::Start() {
    auto& badge = BadgeController::Data();
    HudParts::SetActive(Owner(), "CloseButton", false);
    // The shop, inventory, character, summon and skill screens come later; a notice until then.
    for (const char* name :
         {"ShopButton", "InventoryButton", "CharacterButton", "SummonButton", "SkillButton", "PetButton"})
        HudParts::OnClick(Owner(), name, [] { HudParts::ShowToast(); });
    HudParts::SetActive(Owner(), "ShopBadge", false);
    HudParts::SetActive(Owner(), "PetBadge", false);
    Listen(
        [this] {
            HudParts::SetActive(Owner(), "InventoryBadge",
                                BadgeController::IsWeaponBadgeOn() || BadgeController::IsAccessoryBadgeOn());
        },
        {&badge.Weapons, &badge.Accessories});
    Listen(
        [this] {
            const auto& b = BadgeController::Data();
            HudParts::SetActive(Owner(), "CharacterBadge",
                                BadgeController::IsStatBadgeOn() || b.LevelPoint.Value() || b.LevelUp.Value());
        },
        {&badge.Stats, &badge.LevelPoint, &badge.LevelUp});
    Listen([this] { HudParts::SetActive(Owner(), "SummonBadge", BadgeController::Data().Summon.Value()); },
           {&badge.Summon});
    Listen([this] { HudParts::SetActive(Owner(), "SkillBadge", BadgeController::IsSkillBadgeOn()); }, {&badge.Skills});
}
