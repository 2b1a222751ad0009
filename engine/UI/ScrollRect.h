#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Ref.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/RectTransform.h"

#include <string>

namespace Engine {

class RectTransform;

// Drags a content rectangle inside a viewport (put a RectMask2D on the viewport to clip it).
// Elastic lets the content go past its bounds while dragged and springs it back (Elasticity is
// the spring's time in seconds); Clamped never lets it past; Unrestricted leaves it anywhere.
// With Inertia the content glides on after a drag, slowing by DecelerationRate per second.
// A press on a button inside that turns into a drag goes to the list, not to the button.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool Horizontal = false;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    float Elasticity = 0.1f;
    bool Inertia = true;
    float DecelerationRate = 0.135f;
    // Paths from this object (templates); empty viewport: this object.
    std::string ContentPath = "Viewport/Content";
    std::string ViewportPath = "Viewport";

    // Hears the content's position (its anchored position) whenever the list moved it.
    Event<Vec2> OnValueChanged;

    RectTransform* Content() const;
    RectTransform* Viewport() const;
    void SetContent(RectTransform* content) { _content = content; }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }

    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool Dragging() const { return _dragging; }

    // The viewport in the content's parent space (where the content's position lives).
    Rect ViewBounds() const;
    // 0 at the start (top or left) .. 1 at the end, per axis.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // How far the content must move to sit within the viewport if it moved by delta.
    Vec2 Offset(Vec2 delta) const;
    Vec2 PointerInContentSpace(Vec2 referencePos) const;
    void SetContentPosition(Vec2 position);

    mutable Ref<RectTransform> _content;
    mutable Ref<RectTransform> _viewport;
    Vec2 _velocity;
    bool _dragging = false;
    int _dragPointer = -1;
    Vec2 _pointerStart;
    Vec2 _contentStart;
    Vec2 _lastPosition;
};

} // namespace Engine
