#include "UIs/Scene/UI_MainTop.h"

#include "Controller/CurrencyController.h"
#include "Controller/LevelController.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_Popup.h"
#include "UIs/Character/UI_Character.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/RepeatingScale.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <algorithm>

void UI_MainTop::Init() {
    UI_Scene::Init();
    Bind<Engine::Text, Texts>();
    Bind<Engine::Image, Images>();
    Bind<Engine::GameObject, Objects>();
    if (auto* badge = Get<Engine::GameObject>(Objects::LevelUpBadge)) badge->GetOrAddComponent<RepeatingScale>();
    if (auto* button = Get<Engine::GameObject>(Objects::ExpButton))
        BindEvent(
            button, Functions::TrueCondition, [](const UIPointerEvent&) { OpenLevelView(); }, Define::UIEffect::None);
    auto& currency = CurrencyController::Data();
    auto& level = LevelController::Data();
    _events.Listen(
        this, [this] { SetText(Texts::GoldText, NumberFormat::Format(CurrencyController::Data().Gold.Value(), "N0")); },
        {&currency.Gold});
    _events.Listen(
        this, [this] { SetText(Texts::DiaText, NumberFormat::Format(CurrencyController::Data().Dia.Value(), "N0")); },
        {&currency.Dia});
    _events.Listen(this, [this] { WhenExpChanged(); }, {&level.Exp, &level.Level});
    _events.Listen(this,
                   [this] {
                       SetText(Texts::PowerText, DbLanguage::Get(503).Value + " " +
                                                     NumberFormat::Format(LevelController::Data().Power.Value(), "N0"));
                   },
                   {&level.Power});
}

void UI_MainTop::LateUpdate() {
    int order = 0;
    if (UI_Popup* top = Manager::UI().TopPopup(); top && top->KeepsCurrenciesInSight())
        if (auto* canvas = top->Owner()->GetComponent<Engine::Canvas>()) order = canvas->SortingOrder() + 1;
    if (auto* own = GetComponent<Engine::Canvas>(); own && own->SortingOrder() != order) own->SetSortingOrder(order);
}

void UI_MainTop::SetText(Texts which, const std::string& value) {
    if (auto* text = Get<Engine::Text>(which)) text->SetText(value);
}

void UI_MainTop::WhenExpChanged() {
    // Experience waits over the need while level-ups are pending (they are taken on the character
    // screen): the bar and the percentage stop at full rather than read 250 %.
    const float ratio = std::clamp(LevelController::ExpPerNeed(), 0.0f, 1.0f);
    if (auto* bar = Get<Engine::Image>(Images::ExpImage)) bar->SetFillAmount(ratio);
    SetText(Texts::LevelText, "Lv." + NumberFormat::Count(LevelController::Data().Level.Value()));
    const bool waiting = LevelController::CanLevelUp();
    SetText(Texts::ExpPercentageText, waiting ? DbLanguage::Get(LevelUpText).Value : NumberFormat::Format(ratio, "P0"));
    if (auto* badge = Get<Engine::GameObject>(Objects::LevelUpBadge)) badge->SetActive(waiting);
}

void UI_MainTop::OpenLevelView() {
    // Through the bottom bar when it is there, so its close button stands where the character
    // button was, as if that had been tapped.
    if (auto* bottom = Manager::UI().GetSceneUI<UI_MainBottom>()) {
        using B = UI_MainBottom::Buttons;
        if (bottom->CurOpened() != B::CharacterButton || !Manager::UI().GetPopupUI<UI_Character>())
            bottom->OnButtonClicked(B::CharacterButton,
                                    bottom->Get<Engine::Transform>(UI_MainBottom::Transforms::CharacterButton));
    } else if (!Manager::UI().GetPopupUI<UI_Character>()) {
        PopupOpeners::Show("UI_Character");
    }
    if (auto* character = Manager::UI().GetPopupUI<UI_Character>()) {
        character->EnsureInit(); // set-up opens the stat view
        character->OnTabClicked(UI_Character::TabButtons::LevelTab);
    }
}
