/*
 * Setters only store a value and mark the element dirty; the rectangle and the layout-to-canvas
 * map are worked out when something reads them. Each read goes through Validate, which brings the
 * parents up to date first, then compares its inputs with the cached ones. Children are not told
 * of a change: they notice that their parent's version number has moved on.
 */
#include "engine/UI/RectTransform.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"

namespace Engine {

namespace {
std::uint64_t g_recomputations = 0;

// Reports whether the value really changed, so that writing the same value again every frame does
// not undo the cache.
template <typename T>
bool Assign(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}
} // namespace

std::uint64_t RectTransform::Recomputations() { return g_recomputations; }

void RectTransform::Awake() { MarkDirty(); }

void RectTransform::SetAnchorMin(Vec2 v) {
    if (Assign(_anchorMin, v)) MarkDirty();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    if (Assign(_anchorMax, v)) MarkDirty();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vec2 v) {
    if (Assign(_pivot, v)) MarkDirty();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (Assign(_anchoredPosition, v)) MarkDirty();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (Assign(_sizeDelta, v)) MarkDirty();
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetAnchoredPosition({0, 0});
    SetSizeDelta({0, 0});
}

// With anchors spanning a parent 300 wide, a width of 200 gives a size delta of -100. The result
// holds for the parent's present size; a stretched element still follows later parent changes.
void RectTransform::SetSize(Vec2 size) {
    RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->LayoutRect().Size() : Vec2{};
    SetSizeDelta(
        {size.X - (_anchorMax.X - _anchorMin.X) * parentSize.X, size.Y - (_anchorMax.Y - _anchorMin.Y) * parentSize.Y});
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = Owner()->GetTransform()->Parent();
    return parent ? parent->Owner()->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Validate() {
    RectTransform* parent = ParentRect();
    Rect box;
    Map parentMap;
    std::uint64_t parentVersion = 0;
    if (parent) {
        parent->Validate();
        box = parent->_layout;
        parentMap = parent->_map;
        parentVersion = parent->_version;
    } else {
        // A canvas root covers its canvas whatever its own values say.
        Canvas* canvas = Owner()->GetComponentInParent<Canvas>();
        Vec2 size = canvas ? canvas->Size() : Canvas::ScreenSize();
        box = Rect(0, 0, size.X, size.Y);
    }
    // The scale belongs to the Transform, whose changes do not set _dirty, so it is read and
    // compared on each call.
    Vec3 local = Owner()->GetTransform()->LocalScale();
    Vec2 scale{local.X, local.Y};
    if (!_dirty && parent == _cachedParent && parentVersion == _cachedParentVersion && box == _cachedParentBox &&
        scale == _cachedScale)
        return;
    ++g_recomputations;
    _dirty = false;
    _cachedParent = parent;
    _cachedParentVersion = parentVersion;
    _cachedParentBox = box;
    _cachedScale = scale;
    // Raised even when the rectangle comes out the same, because a new scale changes only the map
    // and the children must still follow it.
    ++_version;

    if (!parent) {
        _layout = box;
        _map = {};
        return;
    }
    // In a parent 400 wide at x 0, with anchors and pivot at 0.5, anchored position 20 and size
    // delta 100: x0 and x1 are 200, the pivot lands at 220 and the left edge at 170.
    float x0 = box.X + _anchorMin.X * box.Width, x1 = box.X + _anchorMax.X * box.Width;
    float y0 = box.Y + _anchorMin.Y * box.Height, y1 = box.Y + _anchorMax.Y * box.Height;
    float w = x1 - x0 + _sizeDelta.X, h = y1 - y0 + _sizeDelta.Y;
    float px = x0 + (x1 - x0) * _pivot.X + _anchoredPosition.X;
    float py = y0 + (y1 - y0) * _pivot.Y + _anchoredPosition.Y;
    _layout = Rect(px - w * _pivot.X, py - h * _pivot.Y, w, h);
    // Own scale about the pivot, then the parent's map: canvas = Op + Sp * (p + s * (x - p)).
    _map.Sx = parentMap.Sx * scale.X;
    _map.Sy = parentMap.Sy * scale.Y;
    // The offset keeps the pivot still: under an unscaled parent, a pivot at 220 with scale 0.5
    // gives an offset of 110, and 110 + 0.5 * 220 is 220 again.
    _map.Ox = parentMap.Ox + parentMap.Sx * px * (1 - scale.X);
    _map.Oy = parentMap.Oy + parentMap.Sy * py * (1 - scale.Y);
}

Rect RectTransform::LayoutRect() {
    Validate();
    return _layout;
}

Rect RectTransform::CanvasRect() {
    Validate();
    return Rect(_map.Ox + _map.Sx * _layout.X, _map.Oy + _map.Sy * _layout.Y, _map.Sx * _layout.Width,
                _map.Sy * _layout.Height);
}

Vec2 RectTransform::ToCanvas(Vec2 p) {
    Validate();
    return {_map.Ox + _map.Sx * p.X, _map.Oy + _map.Sy * p.Y};
}

Vec2 RectTransform::ToLayout(Vec2 p) {
    Validate();
    // An element scaled to zero on an axis has no inverse map; the origin is returned instead of
    // dividing by zero.
    if (_map.Sx == 0 || _map.Sy == 0) return {};
    return {(p.X - _map.Ox) / _map.Sx, (p.Y - _map.Oy) / _map.Sy};
}

float RectTransform::CanvasScale() {
    Validate();
    return _map.Sy;
}

} // namespace Engine
