#include "UIs/Skill/UI_Skill.h"

#include "Controller/BadgeController.h"
#include "Controller/CurrencyController.h"
#include "Controller/EquipController.h"
#include "Controller/SkillController.h"
#include "Data/DbDefinition/DbGrade.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "UIs/Skill/SkillScreenRules.h"
#include "UIs/Skill/UI_SkillInventory.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/GradeColors.h"
#include "UIs/Utils/StringMaker.h"
#include "Utils/Define.h"
#include "Utils/NumberFormat.h"
#include "Utils/Util.h"

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {

const std::string& Lang(int32_t id) { return DbLanguage::Get(id).Value; }

// Ids count from 1 and the badge list from 0, so id 3 reads entry 2. An id below 1 or past the end
// of the list has no badge.
bool BadgeOn(int32_t id) {
    auto& badges = BadgeController::Data().Skills.Value();
    const size_t at = static_cast<size_t>(id - 1);
    return id >= 1 && at < badges.size() && badges[at]->Value();
}

// Relies on the five awakening texts standing next to each other in Texts: level 3 is two past
// Awakening1Text.
constexpr UI_Skill::Texts AwakeningText(int32_t level) {
    return static_cast<UI_Skill::Texts>(static_cast<int32_t>(UI_Skill::Texts::Awakening1Text) + level - 1);
}

} // namespace

UI_Skill::UI_Skill() = default;
UI_Skill::~UI_Skill() = default;

void UI_Skill::Init() {
    // A second call would bind the buttons again and replace the subscriptions.
    if (_isInitiated) return;
    _isInitiated = true;
    UI_Popup::Init();
    Bind<Engine::Text, Texts>();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Image, Images>();
    BindEvent(Util::FindChild(Owner(), "BackButton", true), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });
    BindEvent(
        Util::FindChild(Owner(), "PrevSkillButton", true), Functions::TrueCondition,
        [this](const UIPointerEvent&) { Page(false); }, Define::UIEffect::Bounce);
    BindEvent(
        Util::FindChild(Owner(), "NextSkillButton", true), Functions::TrueCondition,
        [this](const UIPointerEvent&) { Page(true); }, Define::UIEffect::Bounce);
    // Held, it grows again every repeat until the stones or the cap run out.
    BindEvent(
        Util::FindChild(Owner(), "GrowthButton", true), [this] { return ConditionGrowth(); },
        [this](const UIPointerEvent&) { Grow(); }, Define::UIEffect::Bounce, Define::UIEvent::LongClick);
    BindEvent(
        Util::FindChild(Owner(), "AwakeningButton", true), [this] { return ConditionAwakening(); },
        [this](const UIPointerEvent&) { Awaken(); }, Define::UIEffect::Bounce);
    BindEvent(
        Util::FindChild(Owner(), "EquipButton", true), Functions::TrueCondition,
        [this](const UIPointerEvent&) { Equip(); }, Define::UIEffect::Bounce);
    if (Engine::GameObject* tab = Util::FindChild(Owner(), "TAB_Awakening", true)) tab->SetActive(false);

    // Both stone balances share one handler, since either can change what the player can afford.
    // The skill's own subscription is not made here, because no skill is known yet.
    DbUserCurrency& currency = CurrencyController::Data();
    _currencyEventsManager = std::make_unique<EventsManager>(
        this, EventsManager::Config{
                  [this] { WhenCurrencyChanged(); }, {&currency.AwakeningStone, &currency.SkillGrowthStone}, {}});
    _equipEventsManager = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenEquipChanged(); }, {&EquipController::Data().Skills}, {}});
    // Stays hidden until SetInfo has filled it.
    Owner()->SetActive(false);
}

void UI_Skill::OnEnable() {
    // Each manager may still be missing: two are made in Init, and this one by the first SetInfo.
    if (_skillEventsManager) _skillEventsManager->Reconnect();
    if (_currencyEventsManager) _currencyEventsManager->Reconnect();
    if (_equipEventsManager) _equipEventsManager->Reconnect();
}

// The managers are kept and not destroyed, so that OnEnable can connect the same ones again.
void UI_Skill::OnDisable() {
    if (_skillEventsManager) _skillEventsManager->Dispose();
    if (_currencyEventsManager) _currencyEventsManager->Dispose();
    if (_equipEventsManager) _equipEventsManager->Dispose();
}

// Also used for paging, so it has to replace everything the previous skill left on the screen. The
// popup is activated after its texts are written.
void UI_Skill::SetInfo(DbUserSkill& skill, UI_SkillInventory* inventory) {
    EnsureInit();
    // A flag of its own marks the first call. Later calls from Page pass null, which must not wipe
    // out the grid remembered here.
    if (!_inventoryKept) {
        _inventoryKept = true;
        _inventory = Engine::Ref<UI_SkillInventory>(inventory);
    }
    _skill = &skill;
    const DbSkill& row = skill.Meta();
    if (auto* image = Get<Engine::Image>(Images::SkillImage))
        image->SetSprite(Manager::Resource().LoadSprite(row.Resource));
    if (auto* image = Get<Engine::Image>(Images::GradeImage))
        image->SetSprite(Manager::Resource().LoadSprite(std::string(EnumName(row.Grade))));
    if (auto* t = Get<Engine::Text>(Texts::GradeText)) {
        t->SetText(Lang(DbGrade::Get(row.Grade).NameId));
        t->SetColor(GradeColors::Of(row.Grade));
    }
    if (auto* t = Get<Engine::Text>(Texts::NameText)) t->SetText(Lang(row.NameId));
    // -1 marks an end of the chain; Page makes the same test before it moves.
    if (auto* obj = Get<Engine::GameObject>(Objects::PrevSkillButton)) obj->SetActive(row.PrevSkill != -1);
    if (auto* obj = Get<Engine::GameObject>(Objects::NextSkillButton)) obj->SetActive(row.NextSkill != -1);
    // The option lines depend on the table row alone, so they are written once per skill. Their
    // colours follow the awakening reached and are set in WhenSkillChanged.
    const DbSkillAwakening& awakening = row.AwakeningMeta();
    for (int32_t level = 1; level <= SkillController::MaxAwakening; ++level)
        if (auto* t = Get<Engine::Text>(AwakeningText(level)))
            t->SetText(SkillScreenRules::AwakeningLine(awakening, level));

    // The subscription is tied to one skill, so the old one is let go and a new one made for the
    // skill now shown.
    if (_skillEventsManager) _skillEventsManager->Dispose();
    _skillEventsManager =
        std::make_unique<EventsManager>(this, EventsManager::Config{[this] { WhenSkillChanged(); }, {}, {_skill}});
    // The first fill is done by hand, without waiting for a change. _skill must be set by now,
    // because WhenSkillChanged returns at once without it.
    WhenSkillChanged();
    WhenCurrencyChanged();
    Owner()->SetActive(true);
    // Seeing a new skill clears its red dot.
    if (BadgeOn(skill.Id())) BadgeController::I().CheckSkill(skill.Id());
}

void UI_Skill::WhenSkillChanged() {
    if (!_skill) return;
    const SkillController& rules = SkillController::I();
    const DbSkill& row = _skill->Meta();
    const int32_t growth = _skill->Growth.Value();
    const int32_t awakening = _skill->Awakening.Value();
    if (auto* t = Get<Engine::Text>(Texts::GrowthLevelText)) t->SetText(SkillScreenRules::LevelText(growth));
    if (auto* t = Get<Engine::Text>(Texts::AwakeningLevelText))
        t->SetText(SkillScreenRules::AwakeningLevelText(awakening));
    WhenEquipChanged();
    if (auto* t = Get<Engine::Text>(Texts::GrowthCountText))
        t->SetText(NumberFormat::Format(rules.GetGrowthStoneCount(*_skill), "N0"));
    if (auto* t = Get<Engine::Text>(Texts::AwakeningStoneCountText))
        t->SetText(NumberFormat::Format(rules.GetAwakeningStoneCount(*_skill), "N0"));
    if (auto* t = Get<Engine::Text>(Texts::AwakeningEquipCountText))
        t->SetText(NumberFormat::Count(_skill->Count.Value()) + "/" +
                   NumberFormat::Format(rules.GetAwakeningEquipCount(*_skill), "N0"));
    if (auto* t = Get<Engine::Text>(Texts::EquipAttackText)) t->SetText(row.GetDescriptionString());
    if (auto* t = Get<Engine::Text>(Texts::OwnAttackText))
        t->SetText(StringMaker::GetIncreaseString(
            StatType::Attack, SkillScreenRules::OwnValue(row.OwnAttack, row.OwnGrowthAttack, growth),
            SkillScreenRules::OwnValue(row.OwnAttack, row.OwnGrowthAttack, growth + 1)));
    if (auto* t = Get<Engine::Text>(Texts::OwnHpText))
        t->SetText(StringMaker::GetIncreaseString(StatType::Hp,
                                                  SkillScreenRules::OwnValue(row.OwnHp, row.OwnGrowthHp, growth),
                                                  SkillScreenRules::OwnValue(row.OwnHp, row.OwnGrowthHp, growth + 1)));
    for (int32_t level = 1; level <= SkillController::MaxAwakening; ++level)
        if (auto* t = Get<Engine::Text>(AwakeningText(level)))
            t->SetColor(level <= awakening ? Engine::Color{1, 1, 1, 1} : Define::DisableTextColor);
    SetBlocks();
}

// Can run without a skill: the balances are still written, and SetBlocks then returns without
// touching anything.
void UI_Skill::WhenCurrencyChanged() {
    const DbUserCurrency& currency = CurrencyController::Data();
    if (auto* t = Get<Engine::Text>(Texts::HaveGrowthStoneCountText))
        t->SetText(NumberFormat::Format(currency.SkillGrowthStone.Value(), "N0"));
    if (auto* t = Get<Engine::Text>(Texts::HaveAwakeningStoneCountText))
        t->SetText(NumberFormat::Format(currency.AwakeningStone.Value(), "N0"));
    SetBlocks();
}

void UI_Skill::WhenEquipChanged() {
    if (!_skill) return;
    const bool equipped = EquipController::I().IsEquipped(*_skill);
    // For a skill neither owned nor equipped, both the button and the equipped mark are hidden.
    if (auto* obj = Get<Engine::GameObject>(Objects::EquipButton)) obj->SetActive(_skill->Have.Value() && !equipped);
    if (auto* obj = Get<Engine::GameObject>(Objects::EquippedText)) obj->SetActive(equipped);
}

// A block is shown exactly when its condition fails. The buttons are bound to the same two
// conditions, so what looks barred and what refuses a tap stay in step.
void UI_Skill::SetBlocks() {
    if (!_skill) return;
    if (auto* obj = Get<Engine::GameObject>(Objects::AwakeningBlock)) obj->SetActive(!ConditionAwakening());
    if (auto* obj = Get<Engine::GameObject>(Objects::GrowthBlock)) obj->SetActive(!ConditionGrowth());
}

// False without a skill. The balance is read afresh at each call, so a held button sees the stones
// left after the previous step.
bool UI_Skill::ConditionGrowth() const {
    return _skill && SkillScreenRules::ConditionGrowth(*_skill, CurrencyController::Data().SkillGrowthStone.Value());
}

bool UI_Skill::ConditionAwakening() const {
    return _skill && SkillScreenRules::ConditionAwakening(*_skill, CurrencyController::Data().AwakeningStone.Value());
}

// CanGrowth has to come before the payment: the && stops there, so no stones are spent on a skill
// that cannot grow. Growth runs after the payment has succeeded. The price is asked for again at
// each call, which matters when the button is held and the level moves between steps.
void UI_Skill::Grow() {
    if (!_skill) return;
    SkillController& rules = SkillController::I();
    if (rules.CanGrowth(*_skill) && CurrencyController::I().TryUseSkillGrowthStone(rules.GetGrowthStoneCount(*_skill)))
        rules.Growth(*_skill);
}

// Same order as Grow: first the rule, then the payment, then the awakening itself. A failure at
// either of the first two leaves the skill as it was.
void UI_Skill::Awaken() {
    if (!_skill) return;
    SkillController& rules = SkillController::I();
    if (rules.CanAwakening(*_skill) &&
        CurrencyController::I().TryUseAwakeningStone(rules.GetAwakeningStoneCount(*_skill)))
        rules.Awakening(*_skill);
}

// An unowned skill stops here even if the button is somehow reached. When TryEquip refuses, the
// grid opens its replacement panel, and the slot tapped there comes back through EquipSkillIn.
void UI_Skill::Equip() {
    if (!_skill || !_skill->Have.Value()) return;
    if (!EquipController::I().TryEquip(*_skill))
        if (UI_SkillInventory* inventory = _inventory.Get()) inventory->OpenEquipChange();
}

// idx is the slot number of the button tapped in the replacement panel.
void UI_Skill::EquipSkillIn(int32_t idx) {
    if (_skill) EquipController::I().ChangeEquip(idx, *_skill);
}

// The neighbour's id is read before SetInfo changes _skill. Passing null is fine here, since the
// grid was kept from the first call.
void UI_Skill::Page(bool next) {
    if (!_skill) return;
    const int32_t id = next ? _skill->Meta().NextSkill : _skill->Meta().PrevSkill;
    if (id != -1) SetInfo(DbUserSkill::Get(id), nullptr);
}

// The grid hid its cards when it opened this popup, so it has to be told to bring them back. The
// reference is checked because there may be no grid to tell.
void UI_Skill::WhenPopupClosed() {
    if (UI_SkillInventory* inventory = _inventory.Get()) inventory->CloseSkill();
}
