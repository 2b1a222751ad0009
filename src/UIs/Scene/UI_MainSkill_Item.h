#pragma once

#include "engine/Core/Component.h"

#include <cstdint>
#include <string>

class UI_MainSkill;

// One item of the skill bar: the skill's icon, the darkening mask whose height shows the
// cool-down left, and the seconds left ("4.9"). A tap fires the skill when it may.
class UI_MainSkill_Item : public Engine::Component {
public:
    void Init(UI_MainSkill* bar, int32_t slot);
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
