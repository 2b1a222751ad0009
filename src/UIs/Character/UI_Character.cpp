#include "UIs/Character/UI_Character.h"

#include "Controller/BadgeController.h"
#include "Data/DbCharacter/DbLevelPoint.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Character/UI_Level.h"
#include "UIs/Character/UI_LevelPoint_Item.h"
#include "UIs/Character/UI_Stat_Item.h"
#include "UIs/Character/UI_UpCount.h"
#include "UIs/Etc/UI_Toast.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Utils/BadgeSources.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/RepeatingScale.h"

#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"

UI_Character::UI_Character() = default;
// Defaulted here because the unique_ptr members need the full EventsManager type to be destroyed,
// and the class only has a forward declaration.
UI_Character::~UI_Character() = default;

namespace {
// EnsureInit runs at once, so the component is set up before the rest of Init goes on; a missing
// child is skipped.
template <typename T>
void Attach(Engine::GameObject* root, const char* child) {
    if (Engine::GameObject* obj = ChildByName(root, child)) obj->GetOrAddComponent<T>()->EnsureInit();
}
} // namespace

void UI_Character::Init() {
    UI_Popup::Init();
    BadgeController::I(); // the stat badges exist once the controller does
    Attach<UI_Level>(Owner(), "Level");
    Attach<UI_StatUpCount>(Owner(), "UI_StatUpCount");
    Attach<UI_LevelUpCount>(Owner(), "UI_LevelUpCount");

    Bind<Engine::Transform, Transforms>();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::GameObject, TabButtons>();
    Bind<Engine::Text, TabTexts>();
    for (Objects badge : {Objects::StatBadge, Objects::LevelBadge})
        if (Engine::GameObject* obj = Get<Engine::GameObject>(badge)) obj->GetOrAddComponent<RepeatingScale>();

    // OnTabClicked hands the enum value to the strip as an int, so the tabs are pushed in enum
    // order.
    std::vector<TabStrip::Tab> tabs;
    for (TabButtons tab : {TabButtons::StatTab, TabButtons::LevelTab, TabButtons::TitleTab, TabButtons::PromoteTab,
                           TabButtons::TraitTab}) {
        Engine::GameObject* view = tab == TabButtons::StatTab    ? Get<Engine::GameObject>(Objects::StatView)
                                   : tab == TabButtons::LevelTab ? Get<Engine::GameObject>(Objects::LevelView)
                                                                 : nullptr;
        // The cast relies on TabTexts listing the same names in the same order as TabButtons;
        // changing one alone would pair a button with another tab's text.
        tabs.push_back({Get<Engine::GameObject>(tab), Get<Engine::Text>(static_cast<TabTexts>(tab)), view});
        if (view)
            BindEvent(Get<Engine::GameObject>(tab), Functions::TrueCondition,
                      [this, tab](const UIPointerEvent&) { OnTabClicked(tab); });
        else // titles, promotion and traits come later
            BindEvent(Get<Engine::GameObject>(tab), Functions::TrueCondition,
                      [](const UIPointerEvent&) { Manager::UI().ShowSingleUI<UI_Toast>(); });
    }
    _tabs = TabStrip(Get<Engine::Transform>(Transforms::SelectedTab), Get<Engine::Transform>(Transforms::TabParent),
                     std::move(tabs));
    BindEvent(ChildByName(Owner(), "CloseButton"), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });

    Engine::Transform* statParent = ChildByName<Engine::Transform>(Owner(), "StatParent");
    Engine::Transform* levelParent = ChildByName<Engine::Transform>(Owner(), "LevelParent");
    // The popup starts on the stat tab, so the level view starts hidden.
    if (Engine::GameObject* levelView = Get<Engine::GameObject>(Objects::LevelView)) levelView->SetActive(false);

    DbStat::ForEach([&](const DbStat& row) {
        // A stat with no gold levels gets no line: a GoldMaxLevel of 0 is skipped, 1 is kept.
        if (row.GoldMaxLevel <= 0) return;
        auto* item = Manager::UI().MakeSubItem<UI_Stat_Item>(statParent);
        item->SetInfo(row);
        _statItems.push_back(item);
    });
    DbLevelPoint::ForEach([&](const DbLevelPoint& row) {
        auto* item = Manager::UI().MakeSubItem<UI_LevelPoint_Item>(levelParent);
        item->SetInfo(row);
        _levelPointItems.push_back(item);
    });

    DbUserBadge& badge = BadgeController::Data();
    // Both configs take addresses of values inside the badge data, so that data must stay in place
    // while the watchers are connected.
    _statBadgeEvents = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenStatBadgeChanged(); }, BadgeSources(badge.Stats), {}});
    _levelBadgeEvents = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenLevelBadgeChanged(); }, {&badge.LevelPoint, &badge.LevelUp}, {}});
    OnTabClicked(TabButtons::StatTab);
    // Drawn once by hand, so the badges are right before the first change arrives.
    WhenStatBadgeChanged();
    WhenLevelBadgeChanged();
}

void UI_Character::OnTabClicked(TabButtons tab) { _tabs.Open(static_cast<int>(tab)); }

void UI_Character::WhenPopupClosed() {
    if (auto* bottom = Manager::UI().GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
}

void UI_Character::OnEnable() {
    // Null until the end of Init, so an enable that comes earlier does nothing.
    if (_statBadgeEvents) _statBadgeEvents->Reconnect();
    if (_levelBadgeEvents) _levelBadgeEvents->Reconnect();
}

void UI_Character::OnDisable() {
    if (_statBadgeEvents) _statBadgeEvents->Dispose();
    if (_levelBadgeEvents) _levelBadgeEvents->Dispose();
}

void UI_Character::WhenStatBadgeChanged() {
    if (Engine::GameObject* badge = Get<Engine::GameObject>(Objects::StatBadge))
        badge->SetActive(BadgeController::IsStatBadgeOn());
}

// Either flag is enough: the level-point flag alone lights the badge, even when no level-up is
// ready.
void UI_Character::WhenLevelBadgeChanged() {
    const DbUserBadge& b = BadgeController::Data();
    if (Engine::GameObject* badge = Get<Engine::GameObject>(Objects::LevelBadge))
        badge->SetActive(b.LevelPoint.Value() || b.LevelUp.Value());
}
