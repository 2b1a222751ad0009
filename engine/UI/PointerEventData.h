#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Vec2.h"

namespace Engine {

// One pointer's press as the event system follows it from down to up. Positions are in
// reference pixels (as Input gives them); Delta is the move since the last event.
struct PointerEventData {
    int PointerId = 0;
    Vec2 Position;
    Vec2 PressPosition;
    Vec2 Delta;
    float PressTime = 0;     // unscaled seconds at the down
    Ref<GameObject> Hit;     // what the pointer is over (the topmost raycast target)
    Ref<GameObject> Pressed; // took the down (or the click, when nothing took the down)
    Ref<GameObject> Dragged; // takes the drag
    Ref<GameObject> LongPressed;
    bool Dragging = false;
    bool EligibleForClick = false;
    bool LongPressDone = false;
};

} // namespace Engine
