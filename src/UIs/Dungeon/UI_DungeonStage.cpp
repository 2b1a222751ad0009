#include "UIs/Dungeon/UI_DungeonStage.h"

#include "Controller/CurrencyController.h"
#include "Controller/Ports/StageResultPort.h"
#include "Data/DbDungeon/DbAwakeningDungeonLevel.h"
#include "Data/DbDungeon/DbSkillGrowthDungeonLevel.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Dungeon/DungeonScreenRules.h"
#include "UIs/Dungeon/UI_DungeonStage_Item.h"
#include "UIs/Utils/Functions.h"
#include "Utils/Util.h"

#include "engine/Tweens/Tweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Text.h"

#include <nlohmann/json.hpp>

// Kept out of the header, where EventsManager is only declared and unique_ptr could not delete it.
UI_DungeonStage::UI_DungeonStage() = default;
UI_DungeonStage::~UI_DungeonStage() = default;

void UI_DungeonStage::Init() {
    UI_Popup::Init();
    Bind<Engine::Text, Texts>();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::ScrollRect, ScrollViews>();
    // Both lists are filled once, so switching dungeons later only changes which one Entries
    // returns.
    DbAwakeningDungeonLevel::ForEach(
        [this](const DbAwakeningDungeonLevel& row) { _awakeningEntries.push_back({row.Id}); });
    DbSkillGrowthDungeonLevel::ForEach(
        [this](const DbSkillGrowthDungeonLevel& row) { _skillGrowthEntries.push_back({row.Id}); });

    // A starting state for the list built below; SetDungeonType replaces the stage with one inside
    // the table.
    _type = Define::DungeonType::AwakeningStone;
    CurStage = DungeonScreenRules::Record(_type);
    if (auto* view = Get<Engine::ScrollRect>(ScrollViews::StageView)) {
        _list = view->Owner()->GetOrAddComponent<Engine::RecyclingList>();
        // Lines are made here without a stage. The binder gives them one, and may do so repeatedly
        // as the list reuses its rows.
        _list->SetFactory([this](Engine::GameObject* content) {
            auto* line = Manager::UI().MakeSubItem<UI_DungeonStage_Item>(content->GetTransform());
            line->Setup(this);
            return line->Owner();
        });
        _list->SetBinder([this](Engine::GameObject* row, int index) {
            // Entries is asked at every bind, not captured, so the same binder serves either
            // dungeon. The size check skips an index the current list does not have.
            const auto& entries = Entries();
            if (auto* line = row->GetComponent<UI_DungeonStage_Item>();
                line && index < static_cast<int>(entries.size()))
                line->Show(entries[static_cast<size_t>(index)]);
        });
        _list->SetItemCount(static_cast<int>(Entries().size()));
    }

    BindEvent(
        Util::FindChild(Owner(), "CloseButton"), Functions::TrueCondition,
        [this](const UIPointerEvent&) { ClosePopupUI(); }, Define::UIEffect::Bounce);
    BindEvent(
        Util::FindChild(Owner(), "EnterButton"), [this] { return HasTicket(); },
        [this](const UIPointerEvent&) { EnterStage(); }, Define::UIEffect::Bounce);
    BindEvent(
        Get<Engine::GameObject>(Objects::ClearButton), [this] { return HasTicket(); },
        [this](const UIPointerEvent&) { ClearStage(); }, Define::UIEffect::Bounce);
    // Both ticket fields are watched because the type can change after Init; WhenTicketChanged
    // shows the one that matches _type.
    DbUserCurrency& currency = CurrencyController::Data();
    _ticketEventsManager = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenTicketChanged(); },
                                    {&currency.AwakeningDungeonTicket, &currency.SkillGrowthDungeonTicket},
                                    {}});
}

void UI_DungeonStage::OnEnable() {
    if (_ticketEventsManager) _ticketEventsManager->Reconnect();
}

void UI_DungeonStage::OnDisable() {
    if (_ticketEventsManager) _ticketEventsManager->Dispose();
}

const std::vector<DungeonStageItem>& UI_DungeonStage::Entries() const {
    return _type == Define::DungeonType::AwakeningStone ? _awakeningEntries : _skillGrowthEntries;
}

int32_t UI_DungeonStage::Record() const { return DungeonScreenRules::Record(_type); }

bool UI_DungeonStage::HasTicket() const { return DungeonScreenRules::Tickets(_type) >= 1; }

// Init must have run first, since the list, texts and buttons are used here. The type is set
// before the stage, because Record, StageCount and Entries all depend on it.
void UI_DungeonStage::SetDungeonType(Define::DungeonType type) {
    EnsureInit();
    if (type != _type) {
        _type = type;
        // The two dungeons may differ in stage count, so the list is resized on a switch; for the
        // same type the count already fits.
        if (_list) _list->SetItemCount(static_cast<int>(Entries().size()));
    }
    // A record past the last stage (every stage cleared) opens on the last one.
    CurStage = DungeonScreenRules::OpeningStage(Record(), DungeonScreenRules::StageCount(_type));
    if (auto* t = Get<Engine::Text>(Texts::TitleText))
        t->SetText(DbLanguage::Get(DungeonScreenRules::TitleId(_type)).Value);
    if (auto* ticket = Util::FindChild<Engine::Image>(Owner(), "TicketImage", true))
        ticket->SetSprite(Manager::Resource().LoadSprite(
            _type == Define::DungeonType::AwakeningStone ? "AwakeningDungeonTicket" : "SkillGrowthDungeonTicket"));
    // No line's marker is known yet, hence null: this hides the old marker and leaves none held.
    SetStage(CurStage, nullptr);
    if (_list) ScrollToLine(CurStage - 1);
    const bool blocked = !HasTicket();
    if (auto* obj = Get<Engine::GameObject>(Objects::EnterBlock)) obj->SetActive(blocked);
    if (auto* obj = Get<Engine::GameObject>(Objects::ClearBlock)) obj->SetActive(blocked);
    WhenTicketChanged();
}

// Glides to the line in ScrollSeconds; the lines in sight are bound again at once.
void UI_DungeonStage::ScrollToLine(int index) {
    auto* view = Get<Engine::ScrollRect>(ScrollViews::StageView);
    if (!view) return;
    // The target position is found by jumping there: note the start, let ScrollTo move the view,
    // read where it landed, then put the view back and animate between the two.
    const Engine::Vec2 from = view->NormalizedPosition();
    _list->ScrollTo(index);
    const Engine::Vec2 to = view->NormalizedPosition();
    _list->Refresh();
    // Stops a glide still running on this view, which would otherwise fight the new one over the
    // position.
    Engine::Tweens::KillTarget(view);
    // Already in place, so there is nothing to animate.
    if (from.Y == to.Y) return;
    view->SetNormalizedPosition(from);
    // The tween holds a Ref rather than the raw pointer and checks it at each step, because the
    // popup can close before the glide ends.
    Engine::Ref<Engine::ScrollRect> ref(view);
    Engine::Tweens::Float(
        from.Y, to.Y, ScrollSeconds,
        [ref](float y) {
            if (Engine::ScrollRect* v = ref.Get()) v->SetNormalizedPosition({0, y});
        },
        view);
}

// Hides the previous marker unless it is the same object, so at most one held marker stays lit.
// The new one is only remembered here, not switched on.
void UI_DungeonStage::TakeSelection(Engine::GameObject* marker) {
    if (Engine::GameObject* shown = _selected.Get(); shown && shown != marker) shown->SetActive(false);
    _selected = Engine::Ref<Engine::GameObject>(marker);
}

// Hides the marker held so far before taking prevSelected, even when they are the same object, and
// does not switch it on. The texts and the sweep button then follow the new stage; the button
// shows only below the record, so with record 5 it appears for stage 4 but not for stage 5.
void UI_DungeonStage::SetStage(int32_t stage, Engine::GameObject* prevSelected) {
    if (Engine::GameObject* shown = _selected.Get()) shown->SetActive(false);
    _selected = Engine::Ref<Engine::GameObject>(prevSelected);
    CurStage = stage;
    const int32_t record = Record();
    if (auto* t = Get<Engine::Text>(Texts::FirstClearRewardText))
        t->SetText(DungeonScreenRules::FirstClearRewardText(_type, stage, record));
    if (auto* t = Get<Engine::Text>(Texts::RewardText)) t->SetText(DungeonScreenRules::RewardText(_type, stage));
    if (auto* obj = Get<Engine::GameObject>(Objects::ClearButton))
        obj->SetActive(DungeonScreenRules::IsCleared(stage, record));
}

void UI_DungeonStage::WhenTicketChanged() {
    if (auto* t = Get<Engine::Text>(Texts::TicketCountText))
        t->SetText(DungeonScreenRules::TicketText(DungeonScreenRules::Tickets(_type)));
}

void UI_DungeonStage::EnterStage() {
    // Repeats the button's condition, so a direct call without a ticket does nothing either.
    if (!HasTicket()) return;
    // The ticket is paid when the dungeon stage is cleared, not here.
    Manager::Field().EnterDungeon(_type, CurStage);
    Manager::UI().CloseAllPopupUI();
}

void UI_DungeonStage::ClearStage() {
    // Sweep checks the stage, takes the ticket and pays the stones. An empty result means nothing
    // was spent, and no result is shown.
    if (auto reward = DungeonScreenRules::Sweep(_type, CurStage)) StageResultPort::Current().ShowStageClear({*reward});
}

// Reports the texts and active flags as the widgets hold them, not recomputed, so a script sees
// what the screen shows. Missing widgets read as false or an empty string.
std::string UI_DungeonStage::StateJson() const {
    auto shown = [this](Objects o) {
        auto* obj = Get<Engine::GameObject>(o);
        return obj && obj->ActiveSelf();
    };
    auto text = [this](Texts t) {
        auto* c = Get<Engine::Text>(t);
        return c ? c->GetText() : std::string();
    };
    nlohmann::json lines = nlohmann::json::array();
    // Only the rows the list currently shows are reported, so the array is usually shorter than
    // the stage count.
    if (_list)
        for (const auto& [index, row] : _list->VisibleRows())
            if (auto* line = row->GetComponent<UI_DungeonStage_Item>())
                lines.push_back({{"stage", line->Stage()}, {"selected", line->Selected()}, {"locked", line->Locked()}});
    return nlohmann::json{{"dungeon", std::string(EnumName(_type))},
                          {"stage", CurStage},
                          {"record", Record()},
                          {"tickets", text(Texts::TicketCountText)},
                          {"reward", text(Texts::RewardText)},
                          {"firstClear", text(Texts::FirstClearRewardText)},
                          {"sweep", shown(Objects::ClearButton)},
                          {"enterBlock", shown(Objects::EnterBlock)},
                          {"lines", lines}}
        .dump();
}
