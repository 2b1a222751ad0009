#pragma once

#include "engine/UI/LayoutGroup.h"

namespace Engine {

// Children in a row (horizontal) or a column (vertical), Spacing apart. ChildControlWidth /
// Height let the group set the children's sizes: across the line they then take the whole inner
// size, along it (with ChildForceExpand) an equal share; otherwise each keeps its own.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ChildControlWidth = false;
    bool ChildControlHeight = false;
    bool ChildForceExpandWidth = false;
    bool ChildForceExpandHeight = false;

    bool IsVertical() const { return _vertical; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    Vec2 Arrange(const std::vector<RectTransform*>& children, const Rect& inner) override;

private:
    bool _vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace Engine
