#pragma once

#include "UIBases/UI_Base.h"

#include <cstdint>
#include <string>

class UI_MainSkill;

// One item of the skill bar: the skill's icon, the darkening mask whose height shows the
// cool-down left, and the seconds left ("4.9"). A tap fires the skill when it may.
class UI_MainSkill_Item : public UI_Base {
public:
    UI_BINDING(Images, SkillImage);
    UI_BINDING(Texts, SkillCoolTimeText);
    UI_BINDING(Transforms, SkillCoolTimeImage);

    // The bar and the slot shown, before the item's own set-up.
    void SetUp(UI_MainSkill* bar, int32_t slot);
    void Init() override;
    // The mask's y scale and the text as shown now.
    float MaskScale() const { return _maskScale; }
    const std::string& CoolTimeText() const { return _coolTimeText; }

protected:
    void LateUpdate() override;

private:
    void Show();

    UI_MainSkill* _bar = nullptr;
    int32_t _slot = 0;
    int32_t _shownSkill = -2;
    float _maskScale = -1;
    std::string _coolTimeText = "?";
};
