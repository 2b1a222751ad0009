#include "UIs/Skill/UI_Skill_Item.h"

#include "Controller/BadgeController.h"
#include "Controller/EquipController.h"
#include "Data/DbDefinition/DbGrade.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "UIs/Skill/SkillScreenRules.h"
#include "UIs/Skill/UI_SkillInventory.h"
#include "UIs/Utils/CardPress.h"
#include "UIs/Utils/GradeColors.h"
#include "UIs/Utils/RepeatingScale.h"
#include "Utils/Util.h"

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {

// Skill ids count from 1 and the badge list from 0, so id 1 reads badges[0]. An id below 1 or past
// the end gives null, which callers treat as having no badge.
DbField<bool>* SkillBadge(int32_t id) {
    auto& badges = BadgeController::Data().Skills.Value();
    const size_t at = static_cast<size_t>(id - 1);
    return id >= 1 && at < badges.size() ? badges[at].get() : nullptr;
}

void SetDirectImage(Engine::GameObject* root, const char* child, const std::string& sprite) {
    if (auto* image = Util::FindChild<Engine::Image>(root, child))
        image->SetSprite(Manager::Resource().LoadSprite(sprite));
}

} // namespace

UI_Skill_Item::UI_Skill_Item() = default;
UI_Skill_Item::~UI_Skill_Item() = default;

void UI_Skill_Item::SetInfo(const DbSkill& row, UI_SkillInventory* inventory) {
    _inventory = inventory;
    _skill = &DbUserSkill::Get(row.Id);
    SetDirectImage(Owner(), "SkillImage", row.Resource);
    const GradeType grade = row.Grade;
    SetDirectImage(Owner(), "GradeImage", std::string(EnumName(grade)));
    if (auto* gradeText = Util::FindChild<Engine::Text>(Owner(), "GradeText")) {
        gradeText->SetText(DbLanguage::Get(DbGrade::Get(grade).NameId).Value);
        gradeText->SetColor(GradeColors::Of(grade));
    }
    if (auto* button = Util::FindChild(Owner(), "SkillButton")) {
        // A recycled card keeps its one listener; only the skill it points at changes.
        if (!button->GetComponent<CardPress>()) {
            auto* press = button->AddComponent<CardPress>();
            press->Held = [this] {
                if (_inventory && _skill) _inventory->ShowPreview(*_skill);
            };
            if (auto* b = button->GetComponent<Engine::Button>())
                b->OnClick.Subscribe([this, press] {
                    if (!press->TakeLongPress()) OnInfoButtonClicked();
                });
        }
    }

    std::vector<DbField<>*> fields;
    if (DbField<bool>* badge = SkillBadge(row.Id)) fields.push_back(badge);
    EventsManager::Config skillConfig{[this] { WhenSkillChanged(); }, fields, {_skill}};
    if (_skillEventsManager) {
        _skillEventsManager->Dispose();
        _skillEventsManager = std::make_unique<EventsManager>(this, skillConfig);
    } else {
        _skillEventsManager = std::make_unique<EventsManager>(this, skillConfig);
        _equipEventsManager = std::make_unique<EventsManager>(
            this, EventsManager::Config{[this] { WhenEquipChanged(); }, {&EquipController::Data().Skills}, {}});
    }
    if (_isInitiated) {
        WhenSkillChanged();
        WhenEquipChanged();
    }
}

void UI_Skill_Item::Init() {
    Bind<Engine::Text, Texts>();
    Bind<Engine::GameObject, Objects>();
    if (auto* badge = Get<Engine::GameObject>(Objects::Badge)) badge->GetOrAddComponent<RepeatingScale>();
    _countFill = Util::FindChild<Engine::Image>(Owner(), "CountFill", true);
    _isInitiated = true;
    WhenSkillChanged();
    WhenEquipChanged();
}

void UI_Skill_Item::OnEnable() {
    if (_skillEventsManager) _skillEventsManager->Reconnect();
    if (_equipEventsManager) _equipEventsManager->Reconnect();
}

void UI_Skill_Item::OnDisable() {
    if (_skillEventsManager) _skillEventsManager->Dispose();
    if (_equipEventsManager) _equipEventsManager->Dispose();
}

void UI_Skill_Item::WhenSkillChanged() {
    if (!_skill || !_isInitiated) return;
    if (auto* t = Get<Engine::Text>(Texts::LevelText)) t->SetText(SkillScreenRules::LevelText(_skill->Growth.Value()));
    if (auto* t = Get<Engine::Text>(Texts::CountText)) t->SetText(SkillScreenRules::CountText(_skill->Count.Value()));
    if (_countFill) _countFill->SetFillAmount(SkillScreenRules::CountFill(_skill->Count.Value()));
    DbField<bool>* badge = SkillBadge(_skill->Id());
    // A skill without a badge field hides the mark, the same as a badge that is false.
    if (auto* obj = Get<Engine::GameObject>(Objects::Badge)) obj->SetActive(badge && badge->Value());
    if (auto* obj = Get<Engine::GameObject>(Objects::DontHave)) obj->SetActive(!_skill->Have.Value());
}

void UI_Skill_Item::WhenEquipChanged() {
    if (!_skill || !_isInitiated) return;
    if (auto* obj = Get<Engine::GameObject>(Objects::Equip)) obj->SetActive(EquipController::I().IsEquipped(*_skill));
}

void UI_Skill_Item::OnInfoButtonClicked() {
    if (_inventory && _skill) _inventory->OpenSkill(*_skill);
}

// Reads the element's own active flag, so a mark can count as shown while a parent is inactive. An
// unbound element counts as hidden.
bool UI_Skill_Item::Shows(Objects element) const {
    auto* obj = Get<Engine::GameObject>(element);
    return obj && obj->ActiveSelf();
}

std::string UI_Skill_Item::TextOf(Texts element) const {
    auto* t = Get<Engine::Text>(element);
    return t ? t->GetText() : std::string();
}
