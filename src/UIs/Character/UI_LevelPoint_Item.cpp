#include "UIs/Character/UI_LevelPoint_Item.h"

#include "Controller/BadgeController.h"
#include "Controller/CurrencyController.h"
#include "Controller/LevelPointController.h"
#include "Controller/SettingController.h"
#include "Data/DbCharacter/DbLevelPoint.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Character/StatDisplay.h"
#include "UIs/Character/UI_ResetLevelPoint.h"
#include "UIs/Character/UI_StatPreview.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/LanguageText.h"
#include "UIs/Utils/RepeatingScale.h"
#include "UIs/Utils/UI_LongPress.h"
#include "Utils/NumberFormat.h"

#include "engine/Graphics/Atlas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

UI_LevelPoint_Item::UI_LevelPoint_Item() = default;
// The unique_ptr members need the full EventsManager type, which is only forward-declared next to
// the class.
UI_LevelPoint_Item::~UI_LevelPoint_Item() = default;

void UI_LevelPoint_Item::Init() {
    Bind<Engine::Text, Texts>();
    Bind<Engine::GameObject, Objects>();
    if (Engine::GameObject* badge = Get<Engine::GameObject>(Objects::Badge)) badge->GetOrAddComponent<RepeatingScale>();
}

void UI_LevelPoint_Item::SetInfo(const DbLevelPoint& row) {
    EnsureInit();
    _level = &LevelPointController::I().Get(row);
    if (auto* name = ChildByName<Engine::Text>(Owner(), "NameText")) name->SetText(LanguageText(row.NameId));
    if (auto* max = ChildByName<Engine::Text>(Owner(), "MaxLevelText"))
        max->SetText(LanguageText(111) + " " + NumberFormat::Count(row.MaxLevel));
    if (auto* icon = ChildByName<Engine::Image>(Owner(), "Icon"))
        icon->SetSprite(Engine::Atlas::LoadSprite("UI", "Stat_" + std::string(EnumName(row.Id))));
    BindEvent(
        ChildByName(Owner(), "LevelUpButton"), [this] { return CanLevelUp(); },
        [this](const UIPointerEvent&) { LevelUp(); }, Define::UIEffect::Bounce, Define::UIEvent::LongClick);
    BindEvent(
        ChildByName(Owner(), "ResetButton"), [this] { return CanReset(); },
        [this](const UIPointerEvent&) { OpenReset(); }, Define::UIEffect::Bounce);
    if (Engine::GameObject* area = ChildByName(Owner(), "PreviewArea"))
        area->GetOrAddComponent<UI_LongPress>()->Pressed = [this] { ShowPreview(); };

    // The points held too: the cover follows whether the whole batch is covered, which the
    // any-points badge does not tell.
    _levelEvents = std::make_unique<EventsManager>(
        this, EventsManager::Config{
                  [this] { WhenLevelChanged(); },
                  {&_level->Level, &SettingController::Data().LevelUpCount, &CurrencyController::Data().LevelPoint},
                  {}});
    _badgeEvents = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenBadgeChanged(); }, {&BadgeController::Data().LevelPoint}, {}});
    WhenLevelChanged();
    WhenBadgeChanged();
}

bool UI_LevelPoint_Item::CanLevelUp() const {
    return _level && _level->CanLevelUp(SettingController::Data().LevelUpCount.Value(), true) > 0;
}

bool UI_LevelPoint_Item::CanReset() const { return _level && _level->CanReset(); }

void UI_LevelPoint_Item::LevelUp() {
    // The batch is read at the moment of the call, so a long press picks up a newly chosen size.
    if (_level)
        LevelPointController::I().BuyLevels(_level->GetStatType(), SettingController::Data().LevelUpCount.Value());
}

void UI_LevelPoint_Item::OpenReset() {
    // The popup opens without a stat and learns it through Set, which takes a reference, so _level
    // is checked first.
    if (_level) Manager::UI().ShowPopupUI<UI_ResetLevelPoint>()->Set(*_level);
}

void UI_LevelPoint_Item::ShowPreview() {
    if (_level) UI_StatPreview::Show(*_level);
}

void UI_LevelPoint_Item::OnEnable() {
    if (_levelEvents) _levelEvents->Reconnect();
    if (_badgeEvents) _badgeEvents->Reconnect();
}

void UI_LevelPoint_Item::OnDisable() {
    // The watchers are kept after Dispose, so that OnEnable can reconnect them.
    if (_levelEvents) _levelEvents->Dispose();
    if (_badgeEvents) _badgeEvents->Dispose();
}

void UI_LevelPoint_Item::WhenLevelChanged() {
    if (!_level) return;
    if (auto* t = Get<Engine::Text>(Texts::LevelText)) t->SetText(StatDisplay::Level(_level->Level.Value()));
    if (auto* t = Get<Engine::Text>(Texts::StatText))
        t->SetText(StatDisplay::Value(_level->Value(), _level->Multiply, _level->Form));
    SetLevelUpBlock();
    // The reset cover is redrawn only here, since it does not depend on the badge.
    if (Engine::GameObject* block = Get<Engine::GameObject>(Objects::ResetBlock)) block->SetActive(!CanReset());
}

void UI_LevelPoint_Item::WhenBadgeChanged() {
    if (Engine::GameObject* badge = Get<Engine::GameObject>(Objects::Badge))
        badge->SetActive(BadgeController::Data().LevelPoint.Value());
    SetLevelUpBlock();
}

// Called from both redraws, so whichever watcher fires last leaves the cover in step with the
// current state.
void UI_LevelPoint_Item::SetLevelUpBlock() {
    if (Engine::GameObject* block = Get<Engine::GameObject>(Objects::LevelUpBlock)) block->SetActive(!CanLevelUp());
}
