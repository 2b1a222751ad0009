#include "UIs/Character/UI_Stat_Item.h"

#include "Controller/BadgeController.h"
#include "Controller/CurrencyController.h"
#include "Controller/SettingController.h"
#include "Controller/StatController.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Character/StatDisplay.h"
#include "UIs/Character/UI_StatPreview.h"
#include "UIs/Utils/BadgeSources.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/LanguageText.h"
#include "UIs/Utils/RepeatingScale.h"
#include "UIs/Utils/UI_LongPress.h"
#include "Utils/NumberFormat.h"

#include "engine/Graphics/Atlas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

// Defined here because the header only forward-declares EventsManager, and unique_ptr needs the
// full type to delete it.
UI_Stat_Item::UI_Stat_Item() = default;
UI_Stat_Item::~UI_Stat_Item() = default;

void UI_Stat_Item::Init() {
    Bind<Engine::Text, Texts>();
    Bind<Engine::GameObject, Objects>();
    if (Engine::GameObject* badge = Get<Engine::GameObject>(Objects::Badge)) badge->GetOrAddComponent<RepeatingScale>();
    _look.Attach(ChildByName(Owner(), "LevelUpButton"), {"CostText"});
}

void UI_Stat_Item::SetInfo(const DbStat& stat) {
    EnsureInit();
    _statLevel = &StatController::I().Get(stat);
    if (auto* name = ChildByName<Engine::Text>(Owner(), "NameText")) name->SetText(LanguageText(stat.GoldNameId));
    if (auto* max = ChildByName<Engine::Text>(Owner(), "MaxLevelText"))
        max->SetText(LanguageText(111) + " " + NumberFormat::Count(stat.GoldMaxLevel));
    if (auto* icon = ChildByName<Engine::Image>(Owner(), "Icon"))
        icon->SetSprite(Engine::Atlas::LoadSprite("UI", "Stat_" + std::string(EnumName(stat.Id))));
    BindEvent(
        ChildByName(Owner(), "LevelUpButton"), [this] { return CanLevelUp(); },
        [this](const UIPointerEvent&) { LevelUp(); }, Define::UIEffect::Bounce, Define::UIEvent::LongClick);
    if (Engine::GameObject* area = ChildByName(Owner(), "PreviewArea"))
        area->GetOrAddComponent<UI_LongPress>()->Pressed = [this] { ShowPreview(); };

    DbUserSetting& setting = SettingController::Data();
    // Gold too: the cover follows whether the whole batch can be paid, which the one-level badge
    // does not tell.
    _levelEvents = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenLevelChanged(); },
                                    {&_statLevel->Level, &setting.StatUpCount, &CurrencyController::Data().Gold},
                                    {}});
    _badgeEvents = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenBadgeChanged(); }, BadgeSources(BadgeController::Data().Stats), {}});
    WhenLevelChanged();
    WhenBadgeChanged();
}

bool UI_Stat_Item::CanLevelUp() const {
    return _statLevel && _statLevel->CanLevelUp(SettingController::Data().StatUpCount.Value(), true) > 0;
}

void UI_Stat_Item::LevelUp() {
    if (_statLevel)
        StatController::I().BuyLevels(_statLevel->GetStatType(), SettingController::Data().StatUpCount.Value());
}

void UI_Stat_Item::ShowPreview() {
    if (_statLevel) UI_StatPreview::Show(*_statLevel);
}

// The managers exist only after SetInfo, so enabling before that must skip them. OnDisable
// disposes them and this reconnects the same objects.
void UI_Stat_Item::OnEnable() {
    if (_levelEvents) _levelEvents->Reconnect();
    if (_badgeEvents) _badgeEvents->Reconnect();
}

void UI_Stat_Item::OnDisable() {
    if (_levelEvents) _levelEvents->Dispose();
    if (_badgeEvents) _badgeEvents->Dispose();
}

void UI_Stat_Item::WhenLevelChanged() {
    if (!_statLevel) return;
    // Passing false leaves gold out of the count, so the price still shows when it cannot be paid.
    // The count shrinks near the cap: with 100 chosen and 30 levels left, n is 30 and the text
    // shows Cost() * 30.
    const int32_t n = _statLevel->CanLevelUp(SettingController::Data().StatUpCount.Value(), false);
    if (auto* t = Get<Engine::Text>(Texts::LevelText)) t->SetText(StatDisplay::Level(_statLevel->Level.Value()));
    if (auto* t = Get<Engine::Text>(Texts::CostText)) t->SetText(NumberFormat::Format(_statLevel->Cost() * n, "N0"));
    if (auto* t = Get<Engine::Text>(Texts::StatText))
        t->SetText(StatDisplay::Value(_statLevel->Value(), _statLevel->Multiply, _statLevel->Form));
    SetBlock();
}

void UI_Stat_Item::WhenBadgeChanged() {
    if (!_statLevel) return;
    auto& stats = BadgeController::Data().Stats;
    const auto index = static_cast<int32_t>(_statLevel->GetStatType());
    // The badge list is indexed by stat type. The bounds test must come before At, and a stat past
    // the list's end simply shows no badge.
    if (Engine::GameObject* badge = Get<Engine::GameObject>(Objects::Badge))
        badge->SetActive(index < stats.Count() && stats.At(index).Value());
    SetBlock();
}

// Three outcomes: payable gives no cover and Show(true, true); short of gold gives the cover and
// Show(false, false); at the maximum level gives the cover and Show(false, true), so the price is
// not marked as the obstacle.
void UI_Stat_Item::SetBlock() {
    const bool canLevelUp = CanLevelUp();
    if (Engine::GameObject* block = Get<Engine::GameObject>(Objects::LevelUpBlock)) block->SetActive(!canLevelUp);
    // At the maximum level nothing is for sale: grey, but no price to blame.
    const bool atMax = !_statLevel || _statLevel->CanLevelUp(SettingController::Data().StatUpCount.Value(), false) == 0;
    _look.Show(canLevelUp, canLevelUp || atMax);
}
