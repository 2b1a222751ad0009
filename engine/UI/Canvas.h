#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vec2.h"
#include "engine/Graphics/Graphics.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Graphic;
class LayoutGroup;
class Renderer;

// One element to draw or hit, in drawing order, with what its ancestors impose on it.
struct CanvasItem {
    Graphic* Item = nullptr;
    Rect Clip;            // canvas units; meaningful only when Clipped
    bool Clipped = false; // under a RectMask2D
    float Alpha = 1;      // the canvas groups' alphas multiplied
    bool BlocksRaycasts = true;
};

// A drawing layer for UI, in screen space over the world: its tree is drawn after the cameras,
// canvases by sorting order (equal orders in the order they were shown), each tree depth first
// in child order, so a later sibling covers an earlier one. A canvas below another canvas draws
// within it unless it overrides the sorting. Raycast says whether pointers hit it at all; a
// canvas that does not take them neither receives nor blocks them.
class Canvas : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    bool Raycast() const { return _raycast; }
    void SetRaycast(bool value) { _raycast = value; }

    // The canvas's size in canvas units: its scaler's, or the reference size without one.
    Vec2 Size() const;
    // Reference pixels per canvas unit (pointer positions and query rectangles are in those).
    float ReferencePerUnit() const;
    // Draws on its own (a root, or overriding the sorting of the canvas above).
    bool IsRoot() const;
    // Order among canvases of the same sorting order: later shown, later drawn.
    std::uint64_t Sequence() const { return _sequence; }

    // The elements of this canvas's tree in drawing order (its own nested canvases that draw
    // on their own left out). Layout groups found on the way are run first.
    void Collect(std::vector<CanvasItem>& out);
    void Draw(Renderer& renderer, float referenceScale);

    // Live root canvases, in drawing order (lowest sorting order first).
    static std::vector<Canvas*> InDrawOrder();
    // The reference area the canvases are laid over.
    static Vec2 ScreenSize();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _raycast = true;
    std::uint64_t _sequence = 0;
    Graphics::OverlayId _overlay = 0;
    std::vector<CanvasItem> _items; // reused each frame
    std::vector<LayoutGroup*> _layouts;
};

} // namespace Engine
