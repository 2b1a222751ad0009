#pragma once

#include "Data/Enums/SummonType.h"
#include "UIBases/UI_Popup.h"
#include "UIs/Utils/TabStrip.h"

#include "engine/Core/Ref.h"

#include <string>
#include <vector>

class UI_SummonOdds_Item;

// The draw chances of a summon type, one tab per type: each grade, then (weapons and accessories) each sub-grade
// inside the drawn grade, with a total under each list; for skills a note that the skills of the
// drawn grade are equally likely. Figures come from SummonOdds.
class UI_SummonOdds : public UI_Popup {
public:
    UI_BINDING(Objects, StepSection, SkillNote, CloseButton);
    UI_BINDING(Texts, TitleText, GradeTotalText, StepTotalText);
    UI_BINDING(Transforms, SelectedTab, TabParent);
    // One tab per summon type, in type order.
    UI_BINDING(TabButtons, WeaponTab, AccessoryTab, SkillTab);
    UI_BINDING(TabTexts, WeaponTab, AccessoryTab, SkillTab);

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}

    // Shows the type's figures with its tab open (the panels open it on their own type).
    void SetType(SummonType type);
    SummonType Type() const { return _type; }
    // The figures shown, in row order ("50.00%").
    std::vector<std::string> GradeTexts() const;
    std::vector<std::string> StepTexts() const;

private:
    void Clear();
    void ShowLines();

    TabStrip _tabs;
    SummonType _type = SummonType::Weapon;
    std::vector<Engine::Ref<UI_SummonOdds_Item>> _gradeRows;
    std::vector<Engine::Ref<UI_SummonOdds_Item>> _stepRows;
};
