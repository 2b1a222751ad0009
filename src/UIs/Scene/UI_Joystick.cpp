/*
 * Turns one pointer's presses and moves into direction events. A press stores the pointer's id and
 * goes through StartUse to Using, which computes the direction, places the handle and raises
 * JoystickAction; drags go straight to Using, and the release ends in EndUse. Subclasses can wrap
 * StartUse and EndUse, and the pad and handle found in Start may be absent.
 */
#include "UIs/Scene/UI_Joystick.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"

#include <cmath>

void UI_Joystick::Start() {
    _baseRect = GetComponent<Engine::RectTransform>();
    if (Engine::Transform* bg = GetTransform()->Find("Background")) {
        _background = bg->Owner()->GetComponent<Engine::RectTransform>();
        if (Engine::Transform* handle = bg->Find("Handle"))
            _handle = handle->Owner()->GetComponent<Engine::RectTransform>();
    }
    if (_background) _background->SetPivot({0.5f, 0.5f});
    if (_handle) {
        // With anchors and pivot in the middle, the handle's anchored position is its offset from
        // the pad's centre, so {0, 0} is rest.
        _handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        _handle->SetPivot({0.5f, 0.5f});
        _handle->SetAnchoredPosition({0, 0});
    }
}

void UI_Joystick::OnPointerDown(Engine::PointerEventData& e) {
    // An id of 0 or more means a finger already holds the joystick; further presses are ignored
    // until it lifts.
    if (_pointer >= 0) return;
    _pointer = e.PointerId;
    StartUse(e.Position);
}

void UI_Joystick::OnDrag(Engine::PointerEventData& e) {
    if (e.PointerId == _pointer) Using(e.Position);
}

void UI_Joystick::OnPointerUp(Engine::PointerEventData& e) {
    if (e.PointerId != _pointer) return;
    // Freed before EndUse, so listeners of the end event already see InUse() as false.
    _pointer = -1;
    EndUse();
}

void UI_Joystick::StartUse(Engine::Vec2 point) {
    JoystickStartAction.Invoke();
    Using(point);
}

// Pointer positions and rectangles are both in canvas units here (the reference pixels), so no
// extra scale factor enters.
void UI_Joystick::Using(Engine::Vec2 point) {
    if (_background == nullptr) return;
    const Engine::Rect pad = _background->CanvasRect();
    const float hx = pad.Width * 0.5f, hy = pad.Height * 0.5f;
    if (hx <= 0 || hy <= 0) return;
    // Screen y grows downwards; the hero's up is positive.
    Engine::Vec2 input{(point.X - (pad.X + hx)) / hx, -(point.Y - (pad.Y + hy)) / hy};
    // Longer pushes are cut to length 1 with their direction kept. On a 200 by 200 pad at (0, 0),
    // the point (250, -100) gives (1.5, 2), length 2.5, and so (0.6, 0.8).
    const float length = std::sqrt(input.X * input.X + input.Y * input.Y);
    if (length <= DeadZone)
        input = {0, 0};
    else if (length > 1)
        input = {input.X / length, input.Y / length};
    _input = input;
    if (_handle) {
        // The handle moves in the pad's own units, hence the layout size and not the canvas one. Y
        // is negated again because positions grow downwards.
        const Engine::Rect local = _background->LayoutRect();
        _handle->SetAnchoredPosition(
            {HandleRange * local.Width * 0.5f * input.X, -HandleRange * local.Height * 0.5f * input.Y});
    }
    JoystickAction.Invoke(_input.Y, _input.X);
}

void UI_Joystick::EndUse() {
    _input = {0, 0};
    if (_handle) _handle->SetAnchoredPosition({0, 0});
    // No zero direction is sent through JoystickAction on release, so listeners have to stop on
    // this event.
    JoystickEndAction.Invoke();
}
