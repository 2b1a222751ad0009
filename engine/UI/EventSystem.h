#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/UI/PointerEventData.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {

class Canvas;

// Routes pointers to UI elements. Each frame, right after the input poll, it reads the pointer
// stream (every pointer by id, so one finger may drag while another taps) and for each event
// finds the element under the pointer: canvases from the highest sorting order down (equal
// orders: the one drawn last first), within a canvas the element drawn last first. The first
// raycast target found takes the pointer, handler or not, so nothing behind it is reached.
// Notifications go to the handler interfaces of EventHandlers.h, in the order down, (begin
// drag, drag ..., end drag), up, click, with a long press after LongPressSeconds held still.
class EventSystem {
public:
    static constexpr float DragThreshold = 10;      // reference pixels
    static constexpr float LongPressSeconds = 0.5f; // game time

    struct RaycastHit {
        GameObject* Object = nullptr;
        Canvas* HitCanvas = nullptr;
    };
    // The element under a point in reference pixels, if any.
    static std::optional<RaycastHit> Raycast(Vec2 referencePos);

    // A pointer that is held is over UI when its press began on UI; one that is not, when its
    // last position is. Pointer 0 (the mouse) also counts when it hovers.
    static bool IsPointerOverUI(int pointerId);
    // Any pointer.
    static bool IsPointerOverUI();

    // The press a held pointer is making, or null.
    static const PointerEventData* Pointer(int pointerId);

    // Adds the frame step once (canvases do it when they wake).
    static void EnsureInstalled();
    // One frame's work: the given events, then long presses. The frame step calls it with the
    // input's stream; tests may call it directly.
    static void Process(const std::vector<Input::PointerEvent>& events);
    // Forgets every press (tests; scene changes leave presses of destroyed elements harmless).
    static void Reset();

    // The object from `from` up that has an enabled component implementing H, or null.
    template <typename H>
    static GameObject* FindHandler(GameObject* from) {
        for (GameObject* obj = from; obj;
             obj = obj->GetTransform()->Parent() ? obj->GetTransform()->Parent()->Owner() : nullptr) {
            for (Component* c : obj->Components())
                if (dynamic_cast<H*>(c) && c->IsActiveAndEnabled()) return obj;
        }
        return nullptr;
    }
    // Calls fn on every enabled H of obj (an object may carry several).
    template <typename H>
    static bool Execute(GameObject* obj, const std::function<void(H&)>& fn) {
        if (!obj) return false;
        bool any = false;
        for (Component* c : obj->Components()) {
            auto* h = dynamic_cast<H*>(c);
            if (!h || !c->IsActiveAndEnabled()) continue;
            any = true;
            fn(*h);
        }
        return any;
    }
};

} // namespace Engine
