#include "UIs/Quest/UI_Quest.h"

#include "Controller/BadgeController.h"
#include "Data/DbRecord/DbQuest.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Quest/UI_Quest_Item.h"
#include "UIs/Utils/BadgeSources.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/RepeatingScale.h"

#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"

#include <utility>

UI_Quest::UI_Quest() = default;
UI_Quest::~UI_Quest() = default;

void UI_Quest::Init() {
    UI_Popup::Init();
    BadgeController::I(); // the quest badges exist once the controller does
    Bind<Engine::Transform, Transforms>();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::GameObject, TabButtons>();
    Bind<Engine::Text, Texts>();
    for (Objects badge : {Objects::RepeatBadge, Objects::DailyBadge, Objects::WeeklyBadge})
        if (Engine::GameObject* obj = Get<Engine::GameObject>(badge)) obj->GetOrAddComponent<RepeatingScale>();

    const std::pair<TabButtons, Objects> pages[] = {{TabButtons::RepeatTab, Objects::RepeatView},
                                                    {TabButtons::DailyTab, Objects::DailyView},
                                                    {TabButtons::WeeklyTab, Objects::WeeklyView}};
    std::vector<TabStrip::Tab> tabs;
    for (const auto& page : pages) {
        // Named copies, not a structured binding: a lambda may not capture one before C++20's
        // rule reached clang 14 (the fuzz build).
        const TabButtons tab = page.first;
        const Objects view = page.second;
        tabs.push_back(
            {Get<Engine::GameObject>(tab), Get<Engine::Text>(static_cast<Texts>(tab)), Get<Engine::GameObject>(view)});
        const TabButtons clicked = tab; // a copy: not every compiler captures a structured binding
        BindEvent(Get<Engine::GameObject>(tab), Functions::TrueCondition,
                  [this, clicked](const UIPointerEvent&) { OnTabClicked(clicked); });
    }
    _tabs = TabStrip(Get<Engine::Transform>(Transforms::SelectedTab), Get<Engine::Transform>(Transforms::TabParent),
                     std::move(tabs));

    const std::pair<QuestCycleType, const char*> parents[] = {{QuestCycleType::Repeat, "RepeatParent"},
                                                              {QuestCycleType::Daily, "DailyParent"},
                                                              {QuestCycleType::Weekly, "WeeklyParent"}};
    std::vector<std::pair<QuestCycleType, Engine::Transform*>> containers;
    for (auto [cycle, name] : parents) containers.emplace_back(cycle, ChildByName<Engine::Transform>(Owner(), name));
    for (Objects view : {Objects::DailyView, Objects::WeeklyView})
        if (Engine::GameObject* obj = Get<Engine::GameObject>(view)) obj->SetActive(false);
    BindEvent(ChildByName(Owner(), "CloseButton"), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });

    for (auto [cycle, parent] : containers)
        DbQuest::ForEach([&, cycle = cycle, parent = parent](const DbQuest& row) {
            if (row.Cycle != cycle) return;
            auto* item = Manager::UI().MakeSubItem<UI_Quest_Item>(parent);
            item->SetInfo(row);
            _items.push_back(item);
        });

    _badgeEventManager = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { UpdateBadge(); }, BadgeSources(BadgeController::Data().Quests), {}});
    OnTabClicked(TabButtons::RepeatTab);
    UpdateBadge();
}

void UI_Quest::OnTabClicked(TabButtons tab) { _tabs.Open(static_cast<int>(tab)); }

void UI_Quest::OnEnable() {
    // Null until Init has made the watcher, so an earlier enable is harmless.
    if (_badgeEventManager) _badgeEventManager->Reconnect();
}

void UI_Quest::OnDisable() {
    if (_badgeEventManager) _badgeEventManager->Dispose();
}

// The callback is not told which badge changed, so all three cycles are worked out again each
// time.
void UI_Quest::UpdateBadge() {
    const std::pair<Objects, QuestCycleType> badges[] = {{Objects::RepeatBadge, QuestCycleType::Repeat},
                                                         {Objects::DailyBadge, QuestCycleType::Daily},
                                                         {Objects::WeeklyBadge, QuestCycleType::Weekly}};
    for (auto [badge, cycle] : badges)
        if (Engine::GameObject* obj = Get<Engine::GameObject>(badge))
            obj->SetActive(BadgeController::IsQuestBadgeOn(cycle));
}
