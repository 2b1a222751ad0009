#pragma once

#include "UIs/Scene/UI_Joystick.h"

// The field's joystick: the pad appears where the finger goes down and hides when it lifts. It
// lies under every other screen, so touches on the HUD never start it.
class UI_FloatingJoystick : public UI_Joystick {
protected:
    void Start() override;
    void StartUse(Engine::Vec2 point) override;
    void EndUse() override;
};
