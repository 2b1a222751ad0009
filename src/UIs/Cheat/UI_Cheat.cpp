/*
 * Runs the cheat console's screen: it fills the entry drop-down for the chosen category and turns
 * the three selections into one CheatGrant call. Init builds the entry lists once,
 * OnCategoryChanged swaps them in, and OnEnterCheat reads the drop-downs and writes the outcome,
 * or the error text, to the result line.
 */
#include "UIs/Cheat/UI_Cheat.h"

#include "Data/DbEquipment/DbAccessory.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbString/DbLanguage.h"
#include "UIs/Cheat/CheatGrant.h"
#include "UIs/Utils/Functions.h"
#include "Utils/GameLanguages.h"
#include "Utils/Util.h"

#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/Font.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/Text.h"

#include <exception>
#include <iterator>

namespace {

// Gives the displayed names in table order. CheatGrant::Item later searches by the same DbLanguage
// text, so these strings must stay unaltered.
template <typename Table>
std::vector<std::string> Names() {
    std::vector<std::string> names;
    Table::ForEach([&names](const Table& row) { names.push_back(DbLanguage::Get(row.NameId).Value); });
    return names;
}

} // namespace

// The outer list of _fieldOptions is indexed by CheatGrant::Category, from 0 for currencies to 5
// for languages, so a new category needs its entry at the matching place. UseKoreanFont must
// follow the Bind calls, because it looks up the Field drop-down to leave it out.
void UI_Cheat::Init() {
    UI_Popup::Init();
    Bind<Engine::Dropdown, Dropdowns>();
    Bind<Engine::Text, Texts>();
    UseKoreanFont();
    // In CurrencyType order, then in Define::Language order: the option index is the value.
    _fieldOptions = {
        {"다이아", "골드", "무기강화석", "각성석", "장신구강화석", "스킬강화석", "레벨포인트", "스킬강화석던전티켓",
         "각성석던전티켓"},
        Names<DbWeapon>(),
        Names<DbAccessory>(),
        Names<DbSkill>(),
        {"경험치"},
        {"태국어", "중국어", "영어", "프랑스어", "일본어", "한국어"},
    };
    if (auto* category = Get<Engine::Dropdown>(Dropdowns::Category))
        category->OnValueChanged.Subscribe([this](int value) { OnCategoryChanged(value); });
    BindEvent(Util::FindChild(Owner(), "EnterButton", true), Functions::TrueCondition,
              [this](const UIPointerEvent&) { OnEnterCheat(); });
    // Not in the console's own description, but a popup a finger cannot close strands a phone.
    BindEvent(Util::FindChild(Owner(), "CloseButton", true), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });
    // Fills the entry list for category 0 now, without waiting for a first change of the category
    // drop-down.
    OnCategoryChanged(0);
}

// The labels are Korean whatever the language, and a Thai or Latin face has no Hangul. The entries
// keep the language's face: they are the tables' names in the player's language.
void UI_Cheat::UseKoreanFont() {
    auto korean = Engine::Resources::Load<Engine::Font>(GameLanguages::FontPath(Define::Language::Korean));
    // Without the font the labels keep the face they have.
    if (!korean) return;
    auto* field = Get<Engine::Dropdown>(Dropdowns::Field);
    for (Engine::Text* text : Owner()->GetComponentsInChildren<Engine::Text>(true))
        if (!field || !text->Owner()->GetTransform()->IsChildOf(field->Owner()->GetTransform()))
            text->SetFont(std::const_pointer_cast<Engine::Font>(korean));
}

void UI_Cheat::OnCategoryChanged(int category) {
    auto* field = Get<Engine::Dropdown>(Dropdowns::Field);
    if (field == nullptr) return;
    // Resets the choice because the lists differ in length: entry 8 of the currencies would point
    // past the single experience entry.
    field->SetValue(0);
    if (category >= 0 && category < static_cast<int>(_fieldOptions.size())) field->SetOptions(_fieldOptions[category]);
}

void UI_Cheat::OnEnterCheat() {
    auto* categoryList = Get<Engine::Dropdown>(Dropdowns::Category);
    auto* field = Get<Engine::Dropdown>(Dropdowns::Field);
    auto* count = Get<Engine::Dropdown>(Dropdowns::Count);
    if (!categoryList || !field || !count) return;
    const int index = field->Value();
    // An index past the options gives an empty name rather than a read out of bounds. Only items
    // and languages use the name; currencies go by index.
    const std::string name = index < static_cast<int>(field->Options.size()) ? field->Options[index] : "";
    const int countIndex = count->Value();
    // The drop-down's options and Counts are separate lists, so the index is checked before it is
    // used: 3 gives 10 copies, while 11 is past the end and stops here.
    if (countIndex < 0 || countIndex >= static_cast<int>(std::size(CheatGrant::Counts))) return;
    const int32_t amount = CheatGrant::Counts[countIndex];

    std::string result;
    try {
        switch (static_cast<CheatGrant::Category>(categoryList->Value())) {
        case CheatGrant::Category::Currency:
            result = CheatGrant::Currency(static_cast<CurrencyType>(index), amount);
            break;
        case CheatGrant::Category::Weapon:
        case CheatGrant::Category::Accessory:
        case CheatGrant::Category::Skill:
            result = CheatGrant::Item(static_cast<CheatGrant::Category>(categoryList->Value()), name, amount);
            break;
        case CheatGrant::Category::Level:
            // Experience is the one entry of this category, so another index does nothing and
            // leaves the old result line.
            if (index != 0) return;
            result = CheatGrant::Experience(amount);
            break;
        case CheatGrant::Category::Language:
            result = CheatGrant::Language(static_cast<Define::Language>(index), name);
            break;
        default: return;
        }
    } catch (const std::exception& e) {
        // A developer tool: say what failed on the console's own line, grant nothing.
        Engine::Log::Error(std::string("cheat: ") + e.what());
        // The exception stops here, so a failed lookup or a category without items ends as text on
        // the screen.
        result = e.what();
    }
    if (auto* text = Get<Engine::Text>(Texts::ResultText)) text->SetText(result);
}
