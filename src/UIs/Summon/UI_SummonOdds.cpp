#include "UIs/Summon/UI_SummonOdds.h"

#include "Data/DbDefinition/DbGrade.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/Enums/EnumTraits.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Summon/SummonOdds.h"
#include "UIs/Summon/UI_SummonOdds_Item.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/StringMaker.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace {

// Text with a placeholder that ShowLines fills with the step number.
constexpr int32_t StepNameTextId = 24005;

int32_t TitleTextId(SummonType type) {
    switch (type) {
    case SummonType::Weapon: return 1002;
    case SummonType::Accessory: return 1003;
    default: return 1004;
    }
}

} // namespace

void UI_SummonOdds::Init() {
    UI_Popup::Init();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Text, Texts>();
    Bind<Engine::Transform, Transforms>();
    Bind<Engine::Button, TabButtons>();
    Bind<Engine::Text, TabTexts>();
    BindEvent(Get<Engine::GameObject>(Objects::CloseButton), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });
    std::vector<TabStrip::Tab> tabs;
    for (SummonType type : EnumValues<SummonType>()) {
        // The type's number is used directly as the tab's number, so TabButtons and TabTexts must
        // list their members in SummonType order. A type added without a matching tab would break
        // this lookup.
        auto* button = Get<Engine::Button>(static_cast<TabButtons>(type));
        Engine::GameObject* buttonObject = button ? button->Owner() : nullptr;
        tabs.push_back({buttonObject, Get<Engine::Text>(static_cast<TabTexts>(type)), nullptr});
        // The type is captured by value, so each tab keeps its own after the loop moves on.
        BindEvent(buttonObject, Functions::TrueCondition, [this, type](const UIPointerEvent&) { SetType(type); });
    }
    _tabs = TabStrip(Get<Engine::Transform>(Transforms::SelectedTab), Get<Engine::Transform>(Transforms::TabParent),
                     std::move(tabs));
}

// Destroys the row objects, skipping those already gone, and empties both lists so that the text
// getters no longer see the old type's rows.
void UI_SummonOdds::Clear() {
    for (auto* rows : {&_gradeRows, &_stepRows}) {
        for (auto& row : *rows)
            if (row) Engine::GameObject::Destroy(row->Owner());
        rows->clear();
    }
}

void UI_SummonOdds::SetType(SummonType type) {
    // The tab strip is built in Init, so Init must have run before a tab is opened.
    EnsureInit();
    _type = type;
    // Tabs were added in enum order, so the type's value is also its index in the strip.
    _tabs.Open(static_cast<int>(type));
    ShowLines();
}

void UI_SummonOdds::ShowLines() {
    const SummonType type = _type;
    Clear();
    if (auto* title = Get<Engine::Text>(Texts::TitleText)) title->SetText(DbLanguage::Get(TitleTextId(type)).Value);

    int32_t gradeTotal = 0;
    Engine::Transform* gradeParent = ChildByName<Engine::Transform>(Owner(), "GradeRows");
    for (const SummonOdds::GradeLine& line : SummonOdds::Grades(type)) {
        auto* row = Manager::UI().MakeSubItem<UI_SummonOdds_Item>(gradeParent);
        row->Set(EnumName(line.Grade), DbLanguage::Get(DbGrade::Get(line.Grade).NameId).Value,
                 SummonOdds::PercentText(line.Hundredths));
        gradeTotal += line.Hundredths;
        _gradeRows.emplace_back(row);
    }
    if (auto* total = Get<Engine::Text>(Texts::GradeTotalText)) total->SetText(SummonOdds::PercentText(gradeTotal));

    const std::vector<SummonOdds::StepLine> steps = SummonOdds::Steps(type);
    if (auto* section = Get<Engine::GameObject>(Objects::StepSection)) section->SetActive(!steps.empty());
    if (auto* note = Get<Engine::GameObject>(Objects::SkillNote)) note->SetActive(steps.empty());
    int32_t stepTotal = 0;
    Engine::Transform* stepParent = ChildByName<Engine::Transform>(Owner(), "StepRows");
    const std::string& stepName = DbLanguage::Get(StepNameTextId).Value;
    for (const SummonOdds::StepLine& line : steps) {
        auto* row = Manager::UI().MakeSubItem<UI_SummonOdds_Item>(stepParent);
        row->Set("", StringMaker::Fill(stepName, NumberFormat::Count(line.Step)),
                 SummonOdds::PercentText(line.Hundredths));
        stepTotal += line.Hundredths;
        _stepRows.emplace_back(row);
    }
    if (auto* total = Get<Engine::Text>(Texts::StepTotalText)) total->SetText(SummonOdds::PercentText(stepTotal));
}

// Rows whose object is gone are left out, so the list can be shorter than _gradeRows but keeps its
// order.
std::vector<std::string> UI_SummonOdds::GradeTexts() const {
    std::vector<std::string> texts;
    for (const auto& row : _gradeRows)
        if (row) texts.push_back(row->ChanceShown());
    return texts;
}

std::vector<std::string> UI_SummonOdds::StepTexts() const {
    std::vector<std::string> texts;
    for (const auto& row : _stepRows)
        if (row) texts.push_back(row->ChanceShown());
    return texts;
}
