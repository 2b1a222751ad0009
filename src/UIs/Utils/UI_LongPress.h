#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/EventHandlers.h"

#include <functional>

// Calls Pressed once when its element is held still for the event system's long-press time
// (a drag or an early release calls nothing). Kept apart from the element's tap handler, so a tap
// still taps.
class UI_LongPress : public Engine::Component, public Engine::ILongPressHandler {
public:
    std::function<void()> Pressed;

    void OnLongPress(Engine::PointerEventData& e) override;
};
