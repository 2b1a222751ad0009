/*
 * Extends the base joystick with a pad that is hidden at rest, moved under the finger on a press
 * and hidden again on release.
 */
#include "UIs/Scene/UI_FloatingJoystick.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

void UI_FloatingJoystick::Start() {
    UI_Joystick::Start();
    if (_background) _background->Owner()->SetActive(false);
    if (auto* canvas = GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(-1);
}

void UI_FloatingJoystick::StartUse(Engine::Vec2 point) {
    if (_background && _baseRect) {
        // The pad centred under the finger: moved by the distance from its centre, in its
        // parent's units.
        _background->Owner()->SetActive(true);
        const Engine::Rect pad = _background->CanvasRect();
        // Canvas distances are divided by the scale to get the parent's units: a finger 30 right
        // of the centre at scale 2 shifts the pad by 15.
        const float scale = _baseRect->CanvasScale();
        const Engine::Vec2 at = _background->AnchoredPosition();
        if (scale > 0)
            _background->SetAnchoredPosition({at.X + (point.X - (pad.X + pad.Width * 0.5f)) / scale,
                                              at.Y + (point.Y - (pad.Y + pad.Height * 0.5f)) / scale});
    }
    // Comes after the move because the base measures the direction from the pad's current
    // rectangle; the old place would give a false first push.
    UI_Joystick::StartUse(point);
}

void UI_FloatingJoystick::EndUse() {
    if (_background) _background->Owner()->SetActive(false);
    UI_Joystick::EndUse();
}
