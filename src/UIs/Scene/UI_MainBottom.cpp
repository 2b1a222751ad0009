/*
 * Runs the bottom menu: a button opens its popup by name, and the close button is laid over that
 * button while the popup is open. _curOpened remembers which button that is; OnButtonClicked sets
 * it, and CloseInnerPopup clears it and hides the close button. Apart from the clicks, Init
 * registers four listeners that keep the inventory, character, summon and skill badges in step
 * with the badge data.
 */
#include "UIs/Scene/UI_MainBottom.h"

#include "Controller/BadgeController.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Etc/UI_Toast.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Utils/BadgeSources.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/RepeatingScale.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"

const char* UI_MainBottom::PopupOf(Buttons button) {
    switch (button) {
    case Buttons::ShopButton: return "UI_Shop";
    case Buttons::InventoryButton: return "UI_Inventory";
    case Buttons::CharacterButton: return "UI_Character";
    case Buttons::SummonButton: return "UI_Summon";
    case Buttons::SkillButton: return "UI_SkillInventory";
    case Buttons::PetButton: break;
    }
    // Null means the button has no popup; OnButtonClicked then does nothing.
    return nullptr;
}

void UI_MainBottom::Init() {
    UI_Scene::Init();
    Bind<Engine::Button, Buttons>();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Transform, Transforms>();

    for (Objects badge : {Objects::ShopBadge, Objects::InventoryBadge, Objects::CharacterBadge, Objects::SummonBadge,
                          Objects::SkillBadge})
        if (auto* obj = Get<Engine::GameObject>(badge)) obj->GetOrAddComponent<RepeatingScale>();

    for (Buttons button : {Buttons::ShopButton, Buttons::InventoryButton, Buttons::CharacterButton,
                           Buttons::SummonButton, Buttons::SkillButton}) {
        auto* b = Get<Engine::Button>(button);
        // The cast works because Transforms lists the buttons in the same order as Buttons. A
        // button added to one list must go to the same place in the other, or the close button
        // would land on the wrong one.
        Engine::Transform* t = Get<Engine::Transform>(static_cast<Transforms>(button));
        if (b == nullptr) continue;
        BindEvent(
            b->Owner(), Functions::TrueCondition,
            [this, button, t](const UIPointerEvent&) { OnButtonClicked(button, t); }, Define::UIEffect::Bounce);
    }
    // The pet button is bound apart from the others since PopupOf has no name for it; a click just
    // shows the toast.
    if (auto* pet = Get<Engine::Button>(Buttons::PetButton))
        BindEvent(
            pet->Owner(), Functions::TrueCondition,
            [](const UIPointerEvent&) { Manager::UI().ShowSingleUI<UI_Toast>(); }, Define::UIEffect::Bounce);
    if (auto* close = Get<Engine::GameObject>(Objects::CloseButton)) {
        BindEvent(
            close, Functions::TrueCondition,
            [this](const UIPointerEvent&) {
                Manager::UI().CloseAllPopupUI();
                // Also resets the bar directly. If a closing popup has already called this, the
                // second call changes nothing.
                CloseInnerPopup();
            },
            Define::UIEffect::Bounce);
        close->SetActive(false);
    }
    // The shop and pet badges have no listener below, so they stay off once hidden here.
    if (auto* shop = Get<Engine::GameObject>(Objects::ShopBadge)) shop->SetActive(false);
    if (auto* pet = Get<Engine::GameObject>(Objects::PetBadge)) pet->SetActive(false);

    // The lists' entries flip one by one, which the lists themselves do not report.
    BadgeController::I();
    auto& badge = BadgeController::Data();
    // One badge stands for two lists, so the inner BadgeSources result is passed to the outer call
    // and a change in either list refreshes it.
    _events.Listen(
        this,
        [this] {
            if (auto* obj = Get<Engine::GameObject>(Objects::InventoryBadge))
                obj->SetActive(BadgeController::IsWeaponBadgeOn() || BadgeController::IsAccessoryBadgeOn());
        },
        BadgeSources(badge.Weapons, BadgeSources(badge.Accessories)));
    // Lights for any of three reasons: a stat badge, LevelPoint or LevelUp. All three sources are
    // listened to, as a missing one would leave the badge stale until another changed.
    _events.Listen(
        this,
        [this] {
            const auto& b = BadgeController::Data();
            if (auto* obj = Get<Engine::GameObject>(Objects::CharacterBadge))
                obj->SetActive(BadgeController::IsStatBadgeOn() || b.LevelPoint.Value() || b.LevelUp.Value());
        },
        BadgeSources(badge.Stats, {&badge.LevelPoint, &badge.LevelUp}));
    _events.Listen(this,
                   [this] {
                       if (auto* obj = Get<Engine::GameObject>(Objects::SummonBadge))
                           obj->SetActive(BadgeController::Data().Summon.Value());
                   },
                   {&badge.Summon});
    _events.Listen(
        this,
        [this] {
            if (auto* obj = Get<Engine::GameObject>(Objects::SkillBadge))
                obj->SetActive(BadgeController::IsSkillBadgeOn());
        },
        BadgeSources(badge.Skills));
}

void UI_MainBottom::OnButtonClicked(Buttons button, Engine::Transform* transform) {
    const char* name = PopupOf(button);
    if (name == nullptr) return;
    if (!PopupOpeners::Has(name)) {
        // Nothing to close and nothing to stand in for: the bar stays as it is.
        Manager::UI().ShowSingleUI<UI_Toast>();
        return;
    }
    // Must come before the close button is shown and _curOpened is set: bottom popups call
    // CloseInnerPopup when they close, which would undo both. The test asks whether a value is
    // present, so ShopButton, the first entry, counts as well.
    if (_curOpened) Manager::UI().CloseAllPopupUI();
    if (auto* close = Get<Engine::GameObject>(Objects::CloseButton)) {
        close->SetActive(true);
        auto* to = close->GetComponent<Engine::RectTransform>();
        auto* from = transform ? transform->Owner()->GetComponent<Engine::RectTransform>() : nullptr;
        // Anchors and pivot are copied along with position and size, because an anchored position
        // only has meaning relative to them. The two rectangles coincide as long as both objects
        // have the same parent area.
        if (to && from) {
            to->SetAnchors(from->AnchorMin(), from->AnchorMax());
            to->SetPivot(from->Pivot());
            to->SetAnchoredPosition(from->AnchoredPosition());
            to->SetSizeDelta(from->SizeDelta());
        }
    }
    PopupOpeners::Show(name);
    _curOpened = button;
}

// Resets only the bar's own state and closes no popup, so popups can call it while they close
// without starting another round of closing.
void UI_MainBottom::CloseInnerPopup() {
    _curOpened.reset();
    if (auto* close = Get<Engine::GameObject>(Objects::CloseButton)) close->SetActive(false);
}
