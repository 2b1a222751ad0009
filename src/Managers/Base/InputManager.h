#pragma once

#include "Utils/Define.h"

#include "engine/Core/Event.h"

// Back key and pointer polling outside the UI.
class InputManager {
public:
    Engine::Event<Define::MouseEvent> MouseAction;
    // The back key, unless a service overlay took it, and the console key on the field. The
    // screens answer them (subscribed once from the top: GameRegistration::Keys); Clear leaves
    // them alone.
    static Engine::Event<>& BackKey();
    static Engine::Event<>& ConsoleKey();

    void OnUpdate();
    void Clear();

    bool Pressed() const { return _pressed; }
    float PressedTime() const { return _pressedTime; }

private:
    bool _pressed = false;
    float _pressedTime = 0;
};
