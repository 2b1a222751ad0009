#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vec2.h"
#include "engine/UI/TextAnchor.h"

#include <cstdint>
#include <vector>

namespace Engine {

class RectTransform;

// Places the active children of its object (those with a RectTransform) inside its rectangle
// less the padding, in child order; the canvas runs it before drawing and hit tests, and it
// arranges again only when its rectangle or a child (added, removed, shown, hidden, resized)
// changed. FitWidth / FitHeight size the object itself to what its children need.
class LayoutGroup : public Component {
public:
    float PaddingLeft = 0, PaddingRight = 0, PaddingTop = 0, PaddingBottom = 0;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;
    bool FitWidth = false;
    bool FitHeight = false;

    // Arranges when something changed since the last time.
    void Refresh();
    // Forces the next Refresh to arrange (a property changed).
    void SetDirty() { _settled = false; }

    // Arrangements made since start (a frame where nothing changed adds none).
    static std::uint64_t Arrangements();

protected:
    // Places the children in the inner box (the parent's layout space, padding taken off) and
    // returns the size the content takes.
    virtual Vec2 Arrange(const std::vector<RectTransform*>& children, const Rect& inner) = 0;
    // A child's own size: its size delta where its anchors meet, else what its anchors give.
    static Vec2 OwnSize(RectTransform* child);
    // Puts a child's top-left corner at `at` (relative to this object's top-left) with a size.
    static void Place(RectTransform* child, Vec2 at, Vec2 size);

    void Awake() override;

private:
    // What an arrangement depended on: when it is the same, nothing needs placing.
    struct Settled {
        std::vector<RectTransform*> Children;
        std::vector<float> Values;
    };
    Settled Signature(const std::vector<RectTransform*>& children);
    Settled _signature;
    bool _settled = false;
};

} // namespace Engine
