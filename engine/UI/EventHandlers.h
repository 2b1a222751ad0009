#pragma once

namespace Engine {

struct PointerEventData;

// Components implement these to hear pointers. The event system gives each notification to the
// first object, from the hit element up through its parents, with an enabled component that
// implements it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
// Goes to whatever took the down, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// After the up, when the release is over the element that was pressed and no drag took it.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// At the down, to whatever would take a drag of that press (a list stops gliding under a finger
// even when the press lands on a button in it).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
// Once a pressed pointer moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Once per press, when it was held still (no drag) for the long-press time.
class ILongPressHandler {
public:
    virtual ~ILongPressHandler() = default;
    virtual void OnLongPress(PointerEventData& e) = 0;
};

} // namespace Engine
