#include "UIs/Character/UI_ResetLevelPoint.h"

#include "Controller/CurrencyController.h"
#include "Controller/LevelPointController.h"
#include "Data/DbCharacter/DbLevelPoint.h"
#include "Data/DbDefinition/DbCost.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/Utils/EventsManager.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/LanguageText.h"
#include "UIs/Utils/StringMaker.h"
#include "Utils/NumberFormat.h"

#include "engine/UI/Text.h"

UI_ResetLevelPoint::UI_ResetLevelPoint() = default;
UI_ResetLevelPoint::~UI_ResetLevelPoint() = default;

// Read from the cost table on each call, so the shown price and the check use one source.
int64_t UI_ResetLevelPoint::Price() { return DbCost::Get(CostType::LevelPointResetDia).Cost; }

void UI_ResetLevelPoint::Init() {
    UI_Popup::Init();
    Bind<Engine::GameObject, Objects>();
    BindEvent(ChildByName(Owner(), "CloseButton"), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });
    BindEvent(
        ChildByName(Owner(), "ResetButton"), [this] { return CanReset(); }, [this](const UIPointerEvent&) { Reset(); },
        Define::UIEffect::Bounce);
    if (auto* cost = ChildByName<Engine::Text>(Owner(), "CostText")) cost->SetText(NumberFormat::Format(Price(), "N0"));
    _diaEvents = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenDiaChanged(); }, {&CurrencyController::Data().Dia}, {}});
}

void UI_ResetLevelPoint::Set(LevelPointLevel& levelPoint) {
    EnsureInit();
    _levelPoint = &levelPoint;
    if (auto* name = ChildByName<Engine::Text>(Owner(), "NameText"))
        name->SetText(LanguageText(levelPoint.LevelPointMeta().NameId));
    if (auto* refund = ChildByName<Engine::Text>(Owner(), "RefundText"))
        refund->SetText(StringMaker::Fill(LanguageText(RefundTextId), NumberFormat::Count(levelPoint.Level.Value())));
    WhenDiaChanged();
}

bool UI_ResetLevelPoint::CanReset() const {
    // The null test comes first. With a price of 100, 100 dia is enough and 99 is not.
    return _levelPoint && _levelPoint->CanReset() && CurrencyController::Data().Dia.Value() >= Price();
}

void UI_ResetLevelPoint::Reset() {
    if (_levelPoint) LevelPointController::I().ResetStat(_levelPoint->GetStatType());
    // Closes whether or not the controller carried the reset out.
    ClosePopupUI();
}

void UI_ResetLevelPoint::OnEnable() {
    if (_diaEvents) _diaEvents->Reconnect();
}

void UI_ResetLevelPoint::OnDisable() {
    if (_diaEvents) _diaEvents->Dispose();
}

void UI_ResetLevelPoint::WhenDiaChanged() {
    if (Engine::GameObject* block = Get<Engine::GameObject>(Objects::ResetBlock)) block->SetActive(!CanReset());
}
