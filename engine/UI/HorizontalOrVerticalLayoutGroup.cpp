/*
 * Lays out a row or a column with the same code by working along a main and a cross axis. A first
 * pass settles every size and the total length, which alignment needs before the second pass can
 * place anything.
 */
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include "engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {

Vec2 HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const Rect& inner) {
    const int main = _vertical ? 1 : 0;
    auto axis = [](Vec2 v, int a) { return a == 0 ? v.X : v.Y; };
    // The inverse of axis: turns an along and across pair back into x and y.
    auto make = [main](float along, float across) { return main == 0 ? Vec2{along, across} : Vec2{across, along}; };
    const float innerMain = axis(inner.Size(), main), innerCross = axis(inner.Size(), 1 - main);
    const bool controlMain = main == 0 ? ChildControlWidth : ChildControlHeight;
    const bool controlCross = main == 0 ? ChildControlHeight : ChildControlWidth;
    const bool expandMain = main == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    const int n = static_cast<int>(children.size());

    std::vector<Vec2> sizes;
    float total = 0;
    for (RectTransform* child : children) {
        Vec2 own = OwnSize(child);
        float along = axis(own, main), across = axis(own, 1 - main);
        // Three children in 320 with gaps of 10 get (320 - 20) / 3 = 100 each. When the gaps alone
        // exceed the space, the share stops at 0.
        if (controlMain && expandMain && n > 0) along = std::max(0.0f, (innerMain - Spacing * (n - 1)) / n);
        if (controlCross) across = innerCross;
        sizes.push_back(make(along, across));
        total += along;
    }
    if (n > 1) total += Spacing * (n - 1);
    float alignMain = main == 0 ? AnchorX(ChildAlignment) : AnchorY(ChildAlignment);
    float alignCross = main == 0 ? AnchorY(ChildAlignment) : AnchorX(ChildAlignment);
    float pos = axis(inner.Min(), main) + (innerMain - total) * alignMain;
    float crossMax = 0;
    for (int i = 0; i < n; ++i) {
        float along = axis(sizes[i], main), across = axis(sizes[i], 1 - main);
        // Each child is aligned across the line by its own size, not as a block.
        float crossPos = axis(inner.Min(), 1 - main) + (innerCross - across) * alignCross;
        Place(children[i], make(pos, crossPos), sizes[i]);
        pos += along + Spacing;
        crossMax = std::max(crossMax, across);
    }
    return make(total, crossMax);
}

} // namespace Engine
