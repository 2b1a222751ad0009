#pragma once

namespace Engine {
class GameObject;
}

// The field's screens: the joystick under everything, then the six HUD screens in their order.
class FieldHud {
public:
    static constexpr const char* Screens[] = {"UI_MainBottom", "UI_MainTop",  "UI_MainStage",
                                              "UI_MainRight",  "UI_MainLeft", "UI_MainSkill"};
    static void Register();
    // Opens them under parent and gives the joystick to the hero (when there is one).
    static void Open(Engine::GameObject* parent);
};
