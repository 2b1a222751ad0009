#pragma once

#include "Data/Enums/GradeType.h"
#include "UIBases/UI_Base.h"

#include <string_view>

// One slot of the summon result: the grade's frame and the item's picture, with a pulsing halo
// behind a high grade (GradePulse).
class UI_SummonResult_Item : public UI_Base {
public:
    static constexpr float GrowSeconds = 0.15f;
    static constexpr float SettleSeconds = 0.5f;

    UI_BINDING(Images, GradeImage, EquipmentImage, Glow);

    void Init() override;

    // Sets the pictures (the grade's frame, the item's resource) and the halo, then shows the
    // slot from scale 0, growing to 1.5 and settling at 1.
    void PopIn(GradeType grade, std::string_view picture);
    // The same at its final size at once (a skipped reveal).
    void ShowNow(GradeType grade, std::string_view picture);
    bool Glows() const;
    // Hidden at once, its pop-in stopped.
    void Hide();
};
