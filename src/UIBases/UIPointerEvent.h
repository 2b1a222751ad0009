#pragma once

#include "engine/Core/Vec2.h"

// What a UI element learns about a pointer notification.
struct UIPointerEvent {
    Engine::Vec2 Position; // reference-resolution coordinates
};
