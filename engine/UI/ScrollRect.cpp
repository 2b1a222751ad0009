/*
 * A drag moves the content's anchored position with the pointer, and LateUpdate carries it on
 * after release by inertia or springs it back inside the view. Offset is the shared bounds rule:
 * it gives the correction that would bring the content back in, which dragging softens, the spring
 * aims at and clamping applies in full. Bounds, pointer and content are all compared in the layout
 * space of the content's parent. Position changes made here pass through SetContentPosition, which
 * guards locked axes and raises OnValueChanged.
 */
#include "engine/UI/ScrollRect.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Selectable.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

float Axis(Vec2 v, int a) { return a == 0 ? v.X : v.Y; }
void SetAxis(Vec2& v, int a, float value) { (a == 0 ? v.X : v.Y) = value; }

// How far past its bounds a drag pulls the content: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    // In a view of 550, pulling 100 too far shows as 50: (1 - 1 / 1.1) * 550. The result
    // approaches the view's size without reaching it.
    if (viewSize <= 0) return 0;
    float sign = overStretch < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards target (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Kept above zero because it divides the next line.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Never past the target.
    if ((target - current > 0) == (out > target)) {
        // Landing on the target also ends the motion: the speed becomes 0.
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

} // namespace

void ScrollRect::Awake() { GetOrAddComponent<RectTransform>(); }

// Looks the path up only while no live content is held, so a content that appears later is still
// found. Callers must expect null.
RectTransform* ScrollRect::Content() const {
    if (!_content && !ContentPath.empty())
        if (GameObject* obj = ResolveUIPath(Owner(), ContentPath)) _content = obj->GetComponent<RectTransform>();
    return _content.Get();
}

// A path that finds nothing falls back to this object's own rectangle.
RectTransform* ScrollRect::Viewport() const {
    if (!_viewport) {
        GameObject* obj = ViewportPath.empty() ? Owner() : ResolveUIPath(Owner(), ViewportPath);
        if (!obj) obj = Owner();
        _viewport = obj->GetComponent<RectTransform>();
    }
    return _viewport.Get();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* content = Content();
    RectTransform* view = Viewport();
    if (!content || !view) return {};
    Rect box = view->CanvasRect();
    RectTransform* parent = content->ParentRect();
    if (!parent) return box;
    // The viewport may lie elsewhere in the tree, so its corners go through canvas units to reach
    // the content's space.
    Vec2 a = parent->ToLayout(box.Min()), b = parent->ToLayout(box.Max());
    return Rect::FromMinMax(a, b);
}

// Takes the move about to be made and returns what to add to it; zero on an axis means the content
// stays in bounds. With a view of 0 to 300 and content of 0 to 1000, a move of 50 gives -50 (gap
// at the start) and a move of -800 gives 100 (gap at the end).
Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset;
    RectTransform* content = Content();
    if (!content || Movement == MovementType::Unrestricted) return offset;
    Rect c = content->LayoutRect();
    Rect v = ViewBounds();
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? Horizontal : Vertical)) continue;
        float cMin = Axis(c.Min(), a) + Axis(delta, a), size = Axis(c.Size(), a);
        float vMin = Axis(v.Min(), a), vSize = Axis(v.Size(), a);
        float o = 0;
        if (size < vSize)
            o = vMin + (vSize - size) * Axis(content->Pivot(), a) - cMin; // a short list sits by its pivot
        else if (cMin > vMin)
            o = vMin - cMin;
        else if (cMin + size < vMin + vSize)
            o = vMin + vSize - (cMin + size);
        SetAxis(offset, a, o);
    }
    return offset;
}

// Reference pixels become canvas units, then the parent's layout units. The parent's space is used
// because moving the content does not alter it, so differences add straight to the anchored
// position.
Vec2 ScrollRect::PointerInContentSpace(Vec2 referencePos) const {
    RectTransform* content = Content();
    RectTransform* parent = content ? content->ParentRect() : nullptr;
    Canvas* canvas = Owner()->GetComponentInParent<Canvas>();
    float k = canvas ? canvas->ReferencePerUnit() : 1.0f;
    Vec2 canvasPoint = referencePos / (k > 0 ? k : 1.0f);
    return parent ? parent->ToLayout(canvasPoint) : canvasPoint;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* content = Content();
    if (!content) return;
    Vec2 current = content->AnchoredPosition();
    if (!Horizontal) position.X = current.X;
    if (!Vertical) position.Y = current.Y;
    // Leaving here keeps listeners quiet while the list is at rest, as LateUpdate calls this each
    // time.
    if (position == current) return;
    content->SetAnchoredPosition(position);
    OnValueChanged.Invoke(position);
}

// Stops a coasting list without waiting for a drag to begin.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // The first pointer owns the drag; another one cannot take it over until that pointer ends it.
    if (_dragging || !Content()) return;
    _dragging = true;
    _dragPointer = e.PointerId;
    _velocity = {};
    // From where the finger went down, so the content stays under it.
    _pointerStart = PointerInContentSpace(e.PressPosition);
    _contentStart = Content()->AnchoredPosition();
    _lastPosition = _contentStart;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || e.PointerId != _dragPointer) return;
    RectTransform* content = Content();
    if (!content) return;
    // Measured from the start of the drag rather than added up event by event, so rounding does
    // not build up and the rubber pull depends on the whole distance.
    Vec2 position = _contentStart + (PointerInContentSpace(e.Position) - _pointerStart);
    // Offset starts from where the content is now, hence the difference from the current position.
    Vec2 offset = Offset(position - content->AnchoredPosition());
    position += offset;
    if (Movement == MovementType::Elastic) {
        Rect v = ViewBounds();
        // The offset has just put the content on its bound; this lets part of the excess back. An
        // offset of -100 in a view of 550 leaves it 50 past the edge.
        if (offset.X != 0) position.X -= RubberDelta(offset.X, v.Width);
        if (offset.Y != 0) position.Y -= RubberDelta(offset.Y, v.Height);
    }
    SetContentPosition(position);
}

// The speed gathered during the drag is kept for LateUpdate to coast on.
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.PointerId == _dragPointer) _dragging = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (!content) return;
    // Unscaled, so scrolling does not slow down or stop with game time.
    float dt = Time::UnscaledDeltaTime();
    Vec2 current = content->AnchoredPosition();
    if (!_dragging && dt > 0) {
        Vec2 offset = Offset({});
        Vec2 position = current;
        for (int a = 0; a < 2; ++a) {
            float speed = Axis(_velocity, a);
            if (Movement == MovementType::Elastic && Axis(offset, a) != 0) {
                // The coasting speed goes into the spring and comes back changed, so a flung list
                // runs a little past its edge before returning.
                float p = SmoothDamp(Axis(current, a), Axis(current, a) + Axis(offset, a), speed, Elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                // Close enough: settle exactly, so a still list stops changing.
                if (std::fabs(Axis(current, a) + Axis(offset, a) - p) < 0.01f) p = Axis(current, a) + Axis(offset, a);
                SetAxis(position, a, p);
            } else if (Inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half remains after half a second.
                speed *= std::pow(DecelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                SetAxis(position, a, Axis(position, a) + speed * dt);
            } else {
                speed = 0;
            }
            SetAxis(_velocity, a, speed);
        }
        if (Movement == MovementType::Clamped) position += Offset(position - current);
        SetContentPosition(position);
    }
    if (_dragging && Inertia && dt > 0) {
        // Sampled each frame, not on drag events: a finger held still gives zeros that fade the
        // speed, so letting go then does not fling the list. A frame of 0.02 s blends in a fifth
        // of the new value.
        Vec2 fresh = (current - _lastPosition) / dt;
        _velocity = Vec2::Lerp(_velocity, fresh, std::min(1.0f, dt * 10));
    }
    // Read afresh, since the content may have moved after current was taken.
    _lastPosition = content->AnchoredPosition();
}

// 0 shows the content's start and 1 its end. Content of 1000 placed at -300 in a view of 250 at 0
// gives 300 / 750 = 0.4. An axis where the content fits reports 0.
Vec2 ScrollRect::NormalizedPosition() const {
    RectTransform* content = Content();
    if (!content) return {};
    Rect c = content->LayoutRect();
    Rect v = ViewBounds();
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float range = Axis(c.Size(), a) - Axis(v.Size(), a);
        SetAxis(out, a, range > 0 ? std::clamp((Axis(v.Min(), a) - Axis(c.Min(), a)) / range, 0.0f, 1.0f) : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 normalized) {
    RectTransform* content = Content();
    if (!content) return;
    Rect c = content->LayoutRect();
    Rect v = ViewBounds();
    Vec2 position = content->AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
        float range = Axis(c.Size(), a) - Axis(v.Size(), a);
        if (range <= 0) continue;
        float wantMin = Axis(v.Min(), a) - std::clamp(Axis(normalized, a), 0.0f, 1.0f) * range;
        // Shifting by the difference between the wanted and present edge works for any anchors and
        // pivot. For 0.4 in the example above, the wanted edge is -300.
        SetAxis(position, a, Axis(position, a) + wantMin - Axis(c.Min(), a));
    }
    // Otherwise leftover inertia would carry the content away from the position just set.
    _velocity = {};
    SetContentPosition(position);
}

} // namespace Engine
