#include "UIs/Character/UI_Level.h"

#include "Controller/BadgeController.h"
#include "Controller/CurrencyController.h"
#include "Controller/LevelController.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/Utils/EventsManager.h"
#include "UIs/Character/StatDisplay.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/LanguageText.h"
#include "UIs/Utils/RepeatingScale.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"

#include <algorithm>

UI_Level::UI_Level() = default;
// Kept here, where EventsManager is a complete type, as the unique_ptr members need it to be
// destroyed.
UI_Level::~UI_Level() = default;

// Reads the stored badge and does not compare experience itself, so the button, its badge and its
// cover follow one value.
bool UI_Level::CanLevelUp() { return BadgeController::Data().LevelUp.Value(); }

void UI_Level::Init() {
    Bind<Engine::Text, Texts>();
    Bind<Engine::Transform, Transforms>();
    Bind<Engine::GameObject, Objects>();
    if (Engine::GameObject* badge = Get<Engine::GameObject>(Objects::Badge)) badge->GetOrAddComponent<RepeatingScale>();
    BindEvent(
        ChildByName(Owner(), "LevelUpButton"), [] { return CanLevelUp(); },
        [](const UIPointerEvent&) { LevelController::I().LevelUp(); }, Define::UIEffect::Bounce,
        Define::UIEvent::LongClick);
    _expEvents = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenExpChanged(); }, {&LevelController::Data().Exp}, {}});
    _pointEvents = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenPointChanged(); }, {&CurrencyController::Data().LevelPoint}, {}});
    _badgeEvents = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenBadgeChanged(); }, {&BadgeController::Data().LevelUp}, {}});
    WhenExpChanged();
    WhenPointChanged();
    WhenBadgeChanged();
}

void UI_Level::OnEnable() {
    // The three are null before Init has run, hence the check.
    for (auto* events : {_expEvents.get(), _pointEvents.get(), _badgeEvents.get()})
        if (events) events->Reconnect();
}

void UI_Level::OnDisable() {
    for (auto* events : {_expEvents.get(), _pointEvents.get(), _badgeEvents.get()})
        if (events) events->Dispose();
}

void UI_Level::WhenExpChanged() {
    // Capped at full: a ratio of 1.5 becomes 1.0 for bar and percentage alike, while 0.25 stays
    // 0.25.
    const float x = std::min(1.0f, LevelController::ExpPerNeed());
    if (auto* bar = Get<Engine::Transform>(Transforms::ExpImage)) bar->SetLocalScale({x, 1, 1});
    // The level has no watcher of its own; its text is rewritten along with each experience
    // change.
    if (auto* t = Get<Engine::Text>(Texts::LevelText))
        t->SetText(StatDisplay::Level(LevelController::Data().Level.Value()));
    if (auto* t = Get<Engine::Text>(Texts::ExpPercentageText)) t->SetText(NumberFormat::Format(x, "P0"));
}

void UI_Level::WhenPointChanged() {
    if (auto* t = Get<Engine::Text>(Texts::LevelPointText))
        t->SetText(LanguageText(411) + " : " + NumberFormat::Count(CurrencyController::Data().LevelPoint.Value()));
}

void UI_Level::WhenBadgeChanged() {
    const bool on = CanLevelUp();
    if (Engine::GameObject* badge = Get<Engine::GameObject>(Objects::Badge)) badge->SetActive(on);
    if (Engine::GameObject* block = Get<Engine::GameObject>(Objects::LevelUpBlock)) block->SetActive(!on);
}
