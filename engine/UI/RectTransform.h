#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vec2.h"

#include <cstdint>

namespace Engine {

// The box of a UI element inside its parent's box, in canvas units with the origin at the top
// left and y down (as the screen and the pointer): anchors are fractions of the parent's box
// ((0, 0) its top-left corner), the pivot a fraction of the element's own box, the anchored
// position the pivot's offset from the anchors' reference point, and the size delta what the
// element adds to the distance between its anchors. The object's local scale (x and y apart)
// scales the element and its children about the pivot (press effects tween it, a cool-down mask
// shrinks in y); position and rotation of the Transform are not used.
//
// The computed rectangle is cached: it is worked out again only when a value here, the parent's
// rectangle, the scale or the canvas size changed.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Stretches over the whole parent.
    void Stretch();
    // Size along each axis when both anchors sit at one point: the size delta. Sets the size
    // keeping anchors and pivot (the size delta takes what the anchors do not give).
    void SetSize(Vec2 size);

    // The element's rectangle before its own scale, in the layout space of its parent (where
    // its children are laid out as well).
    Rect LayoutRect();
    // Where it is drawn, in canvas units.
    Rect CanvasRect();
    // Maps a point of this element's layout space to canvas units (scale of every ancestor).
    Vec2 ToCanvas(Vec2 layoutPoint);
    Vec2 ToLayout(Vec2 canvasPoint);
    // Canvas units per layout unit for the children of this element (vertical; texts size by it).
    float CanvasScale();

    // The nearest RectTransform above (direct parent only, as a UI tree is made of them).
    RectTransform* ParentRect() const;

    // Rectangles worked out since start (a frame where nothing moved adds none).
    static std::uint64_t Recomputations();

protected:
    void Awake() override;

private:
    struct Map {
        float Ox = 0, Oy = 0, Sx = 1, Sy = 1; // canvas = O + S * layout, per axis
        bool operator==(const Map&) const = default;
    };
    void Validate();
    void MarkDirty() { _dirty = true; }

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100, 100};

    bool _dirty = true;
    Rect _layout;
    Map _map; // this element's own scale included
    std::uint64_t _version = 0;
    const RectTransform* _cachedParent = nullptr;
    std::uint64_t _cachedParentVersion = 0;
    Rect _cachedParentBox;
    Vec2 _cachedScale{1, 1};
    Map _cachedParentMap;
};

} // namespace Engine
