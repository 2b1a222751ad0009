#pragma once

namespace Engine {
class GameObject;
}

// The field's screens: the joystick under everything, then the six HUD screens in their order.
class FieldHud {
public:
    static void Register();
    // The joystick under parent, the HUD as scene UIs; gives the joystick to the hero (when there is one).
    static void Open(Engine::GameObject* parent);
};
