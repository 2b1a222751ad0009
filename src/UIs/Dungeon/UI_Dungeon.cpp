#include "UIs/Dungeon/UI_Dungeon.h"

#include "Controller/CurrencyController.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Dungeon/DungeonScreenRules.h"
#include "UIs/Dungeon/UI_DungeonStage.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Utils/Functions.h"
#include "Utils/Util.h"

#include "engine/UI/Text.h"

// Constructor and destructor sit here because EventsManager is incomplete in the header, and the
// unique_ptr members need its full definition to delete it.
UI_Dungeon::UI_Dungeon() = default;
UI_Dungeon::~UI_Dungeon() = default;

void UI_Dungeon::Init() {
    UI_Popup::Init();
    Bind<Engine::Text, Texts>();
    BindEvent(
        Util::FindChild(Owner(), "CloseButton", true), Functions::TrueCondition,
        [](const UIPointerEvent&) { Manager::UI().ClosePopupUI(); }, Define::UIEffect::Bounce);
    BindEvent(
        Util::FindChild(Owner(), "AwakeningStoneEntranceButton", true), Functions::TrueCondition,
        [this](const UIPointerEvent&) { OpenStages(Define::DungeonType::AwakeningStone); }, Define::UIEffect::Bounce);
    BindEvent(
        Util::FindChild(Owner(), "SkillGrowthStoneEntranceButton", true), Functions::TrueCondition,
        [this](const UIPointerEvent&) { OpenStages(Define::DungeonType::SkillGrowthStone); }, Define::UIEffect::Bounce);
    DbUserCurrency& currency = CurrencyController::Data();
    _awakeningTicketEventsManager = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenAwakeningTicketChanged(); }, {&currency.AwakeningDungeonTicket}, {}});
    _skillGrowthTicketEventsManager = std::make_unique<EventsManager>(
        this,
        EventsManager::Config{[this] { WhenSkillGrowthTicketChanged(); }, {&currency.SkillGrowthDungeonTicket}, {}});
    // Writes both counts at once, so the texts do not wait for the first ticket change.
    WhenAwakeningTicketChanged();
    WhenSkillGrowthTicketChanged();
}

// The bottom bar ends its inner-popup state (its close button gives way to the menu button).
void UI_Dungeon::WhenPopupClosed() {
    // The scene may have no bottom bar, in which case there is no state to end.
    if (auto* bottom = Manager::UI().GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
}

// The null checks cover being enabled before Init has created the managers.
void UI_Dungeon::OnEnable() {
    if (_awakeningTicketEventsManager) _awakeningTicketEventsManager->Reconnect();
    if (_skillGrowthTicketEventsManager) _skillGrowthTicketEventsManager->Reconnect();
}

void UI_Dungeon::OnDisable() {
    if (_awakeningTicketEventsManager) _awakeningTicketEventsManager->Dispose();
    if (_skillGrowthTicketEventsManager) _skillGrowthTicketEventsManager->Dispose();
}

// The chooser starts on the awakening dungeon by itself, so SetDungeonType must follow to move it
// to the requested type, its opening stage and its title.
void UI_Dungeon::OpenStages(Define::DungeonType type) {
    Manager::UI().ShowPopupUI<UI_DungeonStage>()->SetDungeonType(type);
}

// The text is rebuilt from the current holdings, so repeated calls do no harm: 3 tickets show as
// "3/10".
void UI_Dungeon::WhenAwakeningTicketChanged() {
    if (auto* t = Get<Engine::Text>(Texts::AwakeningTicketCountText))
        t->SetText(DungeonScreenRules::TicketText(DungeonScreenRules::Tickets(Define::DungeonType::AwakeningStone)));
}

void UI_Dungeon::WhenSkillGrowthTicketChanged() {
    if (auto* t = Get<Engine::Text>(Texts::SkillGrowthTicketCountText))
        t->SetText(DungeonScreenRules::TicketText(DungeonScreenRules::Tickets(Define::DungeonType::SkillGrowthStone)));
}
