#pragma once

#include "Utils/Define.h"

#include "engine/Core/Event.h"

// Back key and pointer polling outside the UI.
class InputManager {
public:
    Engine::Event<Define::MouseEvent> MouseAction;

    void OnUpdate();
    void Clear();

    bool Pressed() const { return _pressed; }
    float PressedTime() const { return _pressedTime; }

private:
    bool _pressed = false;
    float _pressedTime = 0;
};
