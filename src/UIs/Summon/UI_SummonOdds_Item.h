#pragma once

#include "UIBases/UI_Base.h"

#include <string>
#include <string_view>

// One line of the odds panel: a grade frame (grade lines only), a name and a chance.
class UI_SummonOdds_Item : public UI_Base {
public:
    UI_BINDING(Images, GradeImage);
    UI_BINDING(Texts, NameText, ChanceText);

    void Init() override;
    // An empty grade hides the frame.
    void Set(std::string_view grade, const std::string& name, const std::string& chance);
    std::string ChanceShown() const;
};
