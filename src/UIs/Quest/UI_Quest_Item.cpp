#include "UIs/Quest/UI_Quest_Item.h"

#include "Controller/BadgeController.h"
#include "Controller/QuestController.h"
#include "Data/DbDefinition/DbCurrency.h"
#include "Data/DbRecord/DbQuest.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserQuest.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Utils/EventsManager.h"
#include "UIs/Quest/QuestProgressText.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/LanguageText.h"
#include "UIs/Utils/RepeatingScale.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/Transform.h"
#include "engine/Graphics/Atlas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <algorithm>

UI_Quest_Item::UI_Quest_Item() = default;
UI_Quest_Item::~UI_Quest_Item() = default;

void UI_Quest_Item::SetInfo(const DbQuest& row) {
    BadgeController::I(); // the quest badges exist once the controller does
    _quest = &DbUserQuest::Get(row.Id);
    _questEventManager =
        std::make_unique<EventsManager>(this, EventsManager::Config{[this] { WhenQuestChanged(); }, {}, {_quest}});
    _badgeEventManager = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { UpdateBadge(); }, {&BadgeController::Data().Quests.At(row.Id)}, {}});
    if (auto* icon = ChildByName<Engine::Image>(Owner(), "RewardIcon"))
        icon->SetSprite(Engine::Atlas::LoadSprite("UI", EnumName(row.Reward)));
}

void UI_Quest_Item::Init() {
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Transform, Transforms>();
    Bind<Engine::Text, Texts>();
    BindEvent(
        ChildByName(Owner(), "GetButton"), [this] { return Condition(); },
        [this](const UIPointerEvent&) { OnGetButtonClicked(); }, Define::UIEffect::Bounce);
    if (Engine::GameObject* badge = Get<Engine::GameObject>(Objects::Badge)) badge->GetOrAddComponent<RepeatingScale>();
    WhenQuestChanged();
    UpdateBadge();
}

// The id is checked against the list's size before it is used as an index: with 5 entries, ids 0
// to 4 are looked up and id 5 simply counts as not collectable.
bool UI_Quest_Item::Condition() const {
    if (!_quest) return false;
    auto& quests = BadgeController::Data().Quests;
    return _quest->Id() < quests.Count() && quests.At(_quest->Id()).Value();
}

void UI_Quest_Item::OnGetButtonClicked() {
    // Tests the record itself instead of the badge entry, so a claimed or unfinished quest never
    // reaches GetReward, whatever the badge shows.
    if (!_quest || _quest->IsRewarded.Value()) return;
    if (_quest->Count.Value() >= _quest->Meta().Goal) QuestController::I().GetReward(*_quest);
}

float UI_Quest_Item::Progress() const {
    if (!_quest) return 0;
    // The casts come before the division, as whole numbers would give 0 until the goal is met: 3
    // of 10 fills 0.3, and 15 of 10 is capped at 1.
    return std::min(static_cast<float>(_quest->Count.Value()) / static_cast<float>(_quest->Meta().Goal), 1.0f);
}

void UI_Quest_Item::OnEnable() {
    // Both managers are null until SetInfo has run, so a line enabled before that has nothing to
    // reconnect.
    if (_questEventManager) _questEventManager->Reconnect();
    if (_badgeEventManager) _badgeEventManager->Reconnect();
}

void UI_Quest_Item::OnDisable() {
    if (_questEventManager) _questEventManager->Dispose();
    if (_badgeEventManager) _badgeEventManager->Dispose();
}

void UI_Quest_Item::WhenQuestChanged() {
    if (!_quest || !Initialized()) return;
    const DbQuest& meta = _quest->Meta();
    const int32_t count = _quest->Count.Value();
    if (auto* bar = Get<Engine::Transform>(Transforms::ProcessImage)) bar->SetLocalScale({Progress(), 1, 1});
    auto set = [this](Texts which, std::string value) {
        if (auto* t = Get<Engine::Text>(which)) t->SetText(std::move(value));
    };
    set(Texts::QuestText, LanguageText(meta.NameId));
    const int getText = count < meta.Goal ? InProgressTextId : _quest->IsRewarded.Value() ? ClaimedTextId : ClaimTextId;
    set(Texts::GetText, LanguageText(getText));
    set(Texts::RewardText, NumberFormat::Format(meta.RewardCount, "N0"));
    set(Texts::ProgressText, QuestProgressText::Of(meta.ToDo, count, meta.Goal));
}

void UI_Quest_Item::UpdateBadge() {
    if (!Initialized()) return;
    // Read once so that badge and cover are always opposites: the cover goes exactly when the
    // badge lights.
    const bool on = Condition();
    if (Engine::GameObject* badge = Get<Engine::GameObject>(Objects::Badge)) badge->SetActive(on);
    if (Engine::GameObject* block = Get<Engine::GameObject>(Objects::GetBlock)) block->SetActive(!on);
}
