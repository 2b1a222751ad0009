#pragma once

#include "UIBases/UI_Base.h"

#include <string_view>

// One slot of the summon result: the grade's frame and the item's picture.
class UI_SummonResult_Item : public UI_Base {
public:
    static constexpr float GrowSeconds = 0.15f;
    static constexpr float SettleSeconds = 0.5f;

    UI_BINDING(Images, GradeImage, EquipmentImage);

    void Init() override;

    // Sets the pictures (sprite names: the grade's member name, the item's resource), then shows
    // the slot from scale 0, growing to 1.5 and settling at 1.
    void PopIn(std::string_view grade, std::string_view picture);
    // Hidden at once, its pop-in stopped.
    void Hide();
};
