/*
 * Lays out the skill table as a scrolling grid of cards and leads from a card to its detail popup
 * or its preview. Init starts the controllers, readies the replacement panel and gives the list a
 * factory that builds rows and a binder that fills them. OpenSkill hides the grid view and
 * CloseSkill, called when the detail popup closes, shows it again. The preview is looked up by
 * name at each use, and its active flag is the one record of whether it is shown. CardsJson
 * describes all this for the state report.
 */
#include "UIs/Skill/UI_SkillInventory.h"

#include "Controller/BadgeController.h"
#include "Controller/SkillController.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Skill/SkillScreenRules.h"
#include "UIs/Skill/UI_EquipSkill.h"
#include "UIs/Skill/UI_Skill.h"
#include "UIs/Skill/UI_Skill_Item.h"
#include "UIs/Utils/Functions.h"
#include "Utils/Util.h"

#include "engine/Core/Transform.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/Text.h"

#include <nlohmann/json.hpp>

namespace {
// Space between neighbouring cards, added to the card width to get the step from one to the next.
constexpr float CardGap = 16;
}

void UI_SkillInventory::Init() {
    UI_Popup::Init();
    // The skill rules start with the first skill screen: copies gained from now on make a skill owned.
    SkillController::I();
    BadgeController::I(); // the skills' new marks exist once the controller does
    Bind<Engine::GameObject, Objects>();
    BindEvent(Util::FindChild(Owner(), "CloseButton", true), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });

    // A layout without this child gets an empty one, so the component below has an object to sit
    // on.
    Engine::GameObject* equip = Util::FindChild(Owner(), "EquipSkill");
    if (!equip) {
        equip = Engine::GameObject::Create("EquipSkill", Owner());
        equip->AddComponent<Engine::RectTransform>();
    }
    _equipSkill = equip->GetOrAddComponent<UI_EquipSkill>();
    _equipSkill->EnsureInit();

    // The cards of every skill row, four a line, recycled as the grid scrolls.
    _list = Util::FindChild<Engine::RecyclingList>(Owner(), "SkillList", true);
    if (_list) {
        // Builds a row with its full set of cards but no skill in them; the binder decides what
        // they show each time the row is used.
        _list->SetFactory([](Engine::GameObject* content) {
            Engine::GameObject* row = Engine::GameObject::Create("SkillRow", content);
            row->AddComponent<Engine::RectTransform>();
            for (int k = 0; k < Columns; ++k) {
                auto* card = Manager::UI().MakeSubItem<UI_Skill_Item>(row->GetTransform());
                auto* rt = card->Owner()->GetOrAddComponent<Engine::RectTransform>();
                // The width comes from the card itself, so the spacing follows if the card's size
                // is changed.
                const float width = rt->SizeDelta().X;
                rt->SetAnchors({0.5f, 0}, {0.5f, 0});
                rt->SetPivot({0.5f, 0});
                // Centres the cards on the row. With a width of 200 the step is 216, and the four
                // cards stand at -324, -108, 108 and 324.
                rt->SetAnchoredPosition({(static_cast<float>(k) - (Columns - 1) / 2.0f) * (width + CardGap), 0});
            }
            return row;
        });
        _list->SetBinder([this](Engine::GameObject* row, int index) {
            const auto& rows = DbSkill::All();
            // Inactive cards are asked for as well: one hidden when the row last stood at the end
            // of the table must be found again to be shown.
            auto cards = row->GetComponentsInChildren<UI_Skill_Item>(true);
            for (size_t k = 0; k < cards.size(); ++k) {
                // Row 2, card 1 is table entry 9. In a table of 10 skills that is the last, so
                // cards 2 and 3 of the row are hidden and left unfilled.
                const size_t at = static_cast<size_t>(index) * Columns + k;
                const bool shown = at < rows.size();
                cards[k]->Owner()->SetActive(shown);
                if (shown) cards[k]->SetInfo(rows[at], this);
            }
        });
        // Rounds up so that a part-filled last row counts: 10 skills give 13 / 4, which is 3 rows.
        // The count is set last, with the factory and the binder already in place.
        _list->SetItemCount((DbSkill::Count() + Columns - 1) / Columns);
    }
    // The preview stays after the long press that opened it; the next tap anywhere puts it away.
    BindEvent(Util::FindChild(Owner(), "Preview"), Functions::TrueCondition,
              [this](const UIPointerEvent&) { HidePreview(); });
    // Starts hidden, whatever state the layout was saved in.
    HidePreview();
}

// The bottom bar gives the skill button its place back.
void UI_SkillInventory::WhenPopupClosed() {
    if (auto* bottom = Manager::UI().GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
}

// The preview is put away first, so it is not still up when the detail popup closes again.
void UI_SkillInventory::OpenSkill(DbUserSkill& skill) {
    HidePreview();
    if (auto* view = Get<Engine::GameObject>(Objects::SkillView)) view->SetActive(false);
    Manager::UI().ShowPopupUI<UI_Skill>()->SetInfo(skill, this);
}

// The replacement panel closes along with the detail popup, because a slot tapped without that
// popup would have no skill to take.
void UI_SkillInventory::CloseSkill() {
    if (_equipSkill) _equipSkill->CloseEquipChange();
    if (auto* view = Get<Engine::GameObject>(Objects::SkillView)) view->SetActive(true);
}

void UI_SkillInventory::OpenEquipChange() {
    if (_equipSkill) _equipSkill->OpenEquipChange();
}

void UI_SkillInventory::ShowPreview(const DbUserSkill& skill) {
    Engine::GameObject* preview = Util::FindChild(Owner(), "Preview");
    // Without a Preview object in the layout, holding a card shows nothing. The texts inside are
    // looked up one by one, so a missing one is passed over.
    if (!preview) return;
    preview->SetActive(true);
    if (auto* t = Util::FindChild<Engine::Text>(preview, "PreviewLevelText", true))
        t->SetText(SkillScreenRules::NextLevelPreview(skill));
    if (auto* t = Util::FindChild<Engine::Text>(preview, "PreviewAwakeningText", true))
        t->SetText(SkillScreenRules::NextAwakeningPreview(skill));
    if (auto* t = Util::FindChild<Engine::Text>(preview, "PreviewNameText", true))
        t->SetText(DbLanguage::Get(skill.Meta().NameId).Value);
}

void UI_SkillInventory::HidePreview() {
    if (Engine::GameObject* preview = Util::FindChild(Owner(), "Preview")) preview->SetActive(false);
}

// Looks at the preview's own flag, not at whether the grid around it is visible.
bool UI_SkillInventory::PreviewShown() const {
    Engine::GameObject* preview = Util::FindChild(Owner(), "Preview");
    return preview && preview->ActiveSelf();
}

std::string UI_SkillInventory::PreviewText() const {
    Engine::GameObject* preview = Util::FindChild(Owner(), "Preview");
    // A hidden preview still holds the texts of the last skill, so it is reported as empty.
    if (!preview || !preview->ActiveSelf()) return {};
    std::string text;
    // The name is left out; each of the two texts ends with a line break.
    for (const char* name : {"PreviewLevelText", "PreviewAwakeningText"})
        if (auto* t = Util::FindChild<Engine::Text>(preview, name, true)) text += t->GetText() + "\n";
    return text;
}

std::string UI_SkillInventory::CardsJson() const {
    using O = UI_Skill_Item::Objects;
    using T = UI_Skill_Item::Texts;
    // Made an array from the start, so that a grid with no cards in sight is written as [] and not
    // as null.
    nlohmann::json cards = nlohmann::json::array();
    // Just the active cards of the visible rows are listed, which leaves out the hidden ones that
    // pad the last row. A card without a skill is given id 0.
    if (_list)
        for (const auto& [index, row] : _list->VisibleRows())
            for (UI_Skill_Item* card : row->GetComponentsInChildren<UI_Skill_Item>(false))
                cards.push_back({{"id", card->Skill() ? card->Skill()->Id() : 0},
                                 {"level", card->TextOf(T::LevelText)},
                                 {"count", card->TextOf(T::CountText)},
                                 {"equipped", card->Shows(O::Equip)},
                                 {"badge", card->Shows(O::Badge)},
                                 {"owned", !card->Shows(O::DontHave)}});
    // The view entry is false while a skill's detail is open, and also when the layout has no
    // SkillView.
    return nlohmann::json{{"cards", cards},
                          {"view", Get<Engine::GameObject>(Objects::SkillView) &&
                                       Get<Engine::GameObject>(Objects::SkillView)->ActiveSelf()},
                          {"replacing", _equipSkill && _equipSkill->IsOpen()},
                          {"preview", PreviewText()}}
        .dump();
}
