#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Vec2.h"
#include "engine/UI/EventHandlers.h"

namespace Engine {
class RectTransform;
}

// The touch joystick: a press on its area starts it, every move gives a direction (each axis in
// -1..1, length at most 1, up positive) and the release ends it. Only the pointer that pressed
// drives it, so another finger can tap the HUD meanwhile.
class UI_Joystick : public Engine::Component,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler {
public:
    float HandleRange = 1;
    float DeadZone = 0;

    Engine::Event<> JoystickStartAction;
    // (vertical, horizontal)
    Engine::Event<float, float> JoystickAction;
    Engine::Event<> JoystickEndAction;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData& e) override;

    Engine::Vec2 Input() const { return _input; }
    bool InUse() const { return _pointer >= 0; }

protected:
    void Start() override;
    virtual void StartUse(Engine::Vec2 point);
    void Using(Engine::Vec2 point);
    virtual void EndUse();

    Engine::RectTransform* _background = nullptr;
    Engine::RectTransform* _handle = nullptr;
    Engine::RectTransform* _baseRect = nullptr;

private:
    Engine::Vec2 _input;
    int _pointer = -1;
};
