#include "UIs/Summon/UI_SummonResult.h"

#include "Controller/CurrencyController.h"
#include "Data/DbEquipment/DbAccessory.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbSummon/DbSummonProduct.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Base/SoundManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Summon/GradePulse.h"
#include "UIs/Summon/SummonPurchase.h"
#include "UIs/Summon/UI_SummonResult_Item.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/StringMaker.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr int32_t SummonCountTextId = 1001;

// The table row of the weapon or accessory of a full grade (one item per full grade).
template <typename Row>
const Row& ItemOfFullGrade(FullGradeType fullGrade) {
    const Row* found = nullptr;
    Row::ForEach([&](const Row& row) {
        // The first matching row wins; ForEach still visits the rest, so `found` guards against
        // later rows replacing it.
        if (!found && row.FullGrade == fullGrade) found = &row;
    });
    // A full grade without a row is an error in the data, so it stops here with the grade's name
    // instead of showing an empty slot.
    if (!found) throw std::runtime_error("summon result: no item of full grade " + std::string(EnumName(fullGrade)));
    return *found;
}

// What a slot shows: the grade (its frame) and the item's picture.
template <typename Row>
std::pair<GradeType, std::string> Pictures(const Row& row) {
    return {row.Grade, row.Resource};
}

} // namespace

UI_SummonResult::UI_SummonResult() = default;
UI_SummonResult::~UI_SummonResult() = default;

void UI_SummonResult::Init() {
    UI_Popup::Init();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Text, Texts>();
    _repeatLook.Attach(Get<Engine::GameObject>(Objects::RepeatButton), {"RepeatCostText"});
    _diaEvents = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenDiaChanged(); }, {&CurrencyController::Data().Dia}, {}});
    // A tap anywhere on the panel while the slots come in shows them all.
    if (Engine::GameObject* panel = ChildByName(Owner(), "Panel"))
        BindEvent(panel, Functions::TrueCondition, [this](const UIPointerEvent&) { SkipReveal(); },
                  Define::UIEffect::None);
    BindEvent(Get<Engine::GameObject>(Objects::CloseButton), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });
    BindEvent(
        Get<Engine::GameObject>(Objects::RepeatButton), [this] { return SummonPurchase::CanBuy(_type, _isFirst); },
        [this](const UIPointerEvent&) { SummonPurchase::Buy(_type, _isFirst); }, Define::UIEffect::Bounce);
    Engine::Transform* parent = ChildByName<Engine::Transform>(Owner(), "Summoned");
    for (int32_t i = 0; i < DbSummonProduct::GetMaxCount(); ++i) {
        auto* slot = Manager::UI().MakeSubItem<UI_SummonResult_Item>(parent);
        slot->EnsureInit(); // bound while shown: a slot waits hidden for its turn
        _slots.emplace_back(slot);
    }
}

void UI_SummonResult::WhenPopupClosed() {
    StopTimers();
    _drawn.clear();
}

void UI_SummonResult::SetOffer(SummonType type, bool isFirst) {
    EnsureInit();
    _type = type;
    _isFirst = isFirst;
    const DbSummonProduct& product = DbSummonProduct::Get(type, isFirst);
    if (auto* text = Get<Engine::Text>(Texts::RepeatCountText))
        text->SetText(StringMaker::Fill(DbLanguage::Get(SummonCountTextId).Value, NumberFormat::Count(product.Counts)));
    if (auto* text = Get<Engine::Text>(Texts::RepeatCostText)) text->SetText(NumberFormat::Format(product.Cost, "N0"));
}

void UI_SummonResult::SetResult(bool isWeapon, const std::vector<FullGradeType>& drawn) {
    std::vector<std::pair<GradeType, std::string>> shown;
    for (FullGradeType fullGrade : drawn)
        shown.push_back(isWeapon ? Pictures(ItemOfFullGrade<DbWeapon>(fullGrade))
                                 : Pictures(ItemOfFullGrade<DbAccessory>(fullGrade)));
    Reveal(std::move(shown));
}

void UI_SummonResult::SetResult(const std::vector<const DbSkill*>& drawn) {
    std::vector<std::pair<GradeType, std::string>> shown;
    for (const DbSkill* skill : drawn) shown.push_back(Pictures(*skill));
    Reveal(std::move(shown));
}

void UI_SummonResult::Reveal(std::vector<std::pair<GradeType, std::string>> drawn) {
    EnsureInit();
    StopTimers();
    ShowButtons(false);
    if (drawn.size() > _slots.size()) drawn.resize(_slots.size());
    _drawn = std::move(drawn);
    _revealSounded = false;
    const int n = static_cast<int>(_drawn.size());
    for (int i = 0; i < n; ++i) PopIn(i);
    Disabling(n);
}

void UI_SummonResult::SkipReveal() {
    if (!Revealing()) return;
    StopTimers();
    for (size_t i = 0; i < _drawn.size(); ++i) {
        if (UI_SummonResult_Item* slot = _slots[i].Get()) slot->ShowNow(_drawn[i].first, _drawn[i].second);
        SoundHighGrade(_drawn[i].first);
    }
    _drawn.clear();
    ShowButtons(true);
}

void UI_SummonResult::SoundHighGrade(GradeType grade) {
    if (_revealSounded || !GradePulse::StandsOut(grade)) return;
    _revealSounded = true;
    Manager::Sound().PlayEffect(SoundManager::EffectSound::Reveal);
}

float UI_SummonResult::CloseDelay(int n) { return static_cast<float>(n - 1) * SlotInterval + CloseAfterLastSlot; }

void UI_SummonResult::Disabling(int n) {
    Engine::Ref<UI_SummonResult> self(this);
    _timers.push_back(Engine::Routines::CallDelayed(
        CloseDelay(n),
        [self] {
            if (UI_SummonResult* popup = self.Get()) {
                popup->_drawn.clear();
                popup->ShowButtons(true);
            }
        },
        Owner()));
    for (size_t i = static_cast<size_t>(std::max(n, 0)); i < _slots.size(); ++i)
        if (UI_SummonResult_Item* slot = _slots[i].Get()) slot->Hide();
}

void UI_SummonResult::PopIn(int index) {
    UI_SummonResult_Item* slot = _slots[static_cast<size_t>(index)].Get();
    if (!slot) return;
    slot->Hide();
    Engine::Ref<UI_SummonResult> self(this);
    _timers.push_back(Engine::Routines::CallDelayed(
        static_cast<float>(index) * SlotInterval,
        [self, index] {
            UI_SummonResult* popup = self.Get();
            if (popup == nullptr || static_cast<size_t>(index) >= popup->_drawn.size()) return;
            const auto& [grade, picture] = popup->_drawn[static_cast<size_t>(index)];
            if (UI_SummonResult_Item* s = popup->_slots[static_cast<size_t>(index)].Get()) s->PopIn(grade, picture);
            popup->SoundHighGrade(grade);
        },
        Owner()));
}

void UI_SummonResult::ShowButtons(bool shown) {
    if (auto* close = Get<Engine::GameObject>(Objects::CloseButton)) close->SetActive(shown);
    if (auto* repeat = Get<Engine::GameObject>(Objects::RepeatButton)) repeat->SetActive(shown);
    // Refreshed on hiding and on showing, since the offer or the dia may have changed since the
    // last run.
    WhenDiaChanged();
}

// Dia can come in while the popup is open (a grant, an ad's reward): the repeat button follows.
void UI_SummonResult::WhenDiaChanged() {
    const bool canBuy = SummonPurchase::CanBuy(_type, _isFirst);
    if (auto* block = Get<Engine::GameObject>(Objects::RepeatBlock)) block->SetActive(!canBuy);
    // Both arguments are the same because an offer that can't be bought here is shown as one whose
    // price is not met, with the cost in red.
    _repeatLook.Show(canBuy, canBuy);
}

void UI_SummonResult::OnEnable() {
    // Null until Init has run, so enabling and disabling before that do nothing here.
    if (_diaEvents) _diaEvents->Reconnect();
}

void UI_SummonResult::OnDisable() {
    if (_diaEvents) _diaEvents->Dispose();
}

void UI_SummonResult::StopTimers() {
    // Handles stay in the list after their timers have run, so Kill is also called on finished
    // ones. Closing the popup comes through here too, which keeps a pending pop-in from acting on
    // it.
    for (const auto& timer : _timers) Engine::Routines::Kill(timer);
    _timers.clear();
}

int UI_SummonResult::ShownSlots() const {
    int n = 0;
    for (const auto& slot : _slots)
        if (slot && slot->Owner()->ActiveSelf()) ++n;
    return n;
}

bool UI_SummonResult::CloseShown() const {
    auto* close = Get<Engine::GameObject>(Objects::CloseButton);
    return close && close->ActiveSelf();
}

bool UI_SummonResult::RepeatBlocked() const {
    auto* block = Get<Engine::GameObject>(Objects::RepeatBlock);
    return block && block->ActiveSelf();
}

bool UI_SummonResult::RepeatShown() const {
    auto* repeat = Get<Engine::GameObject>(Objects::RepeatButton);
    return repeat && repeat->ActiveSelf();
}
