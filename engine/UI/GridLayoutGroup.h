#pragma once

#include "engine/UI/LayoutGroup.h"

namespace Engine {

// Children in cells of one size, row by row from the top left: as many columns as fit the
// width (Flexible), or a fixed number of columns or rows. The block of cells sits in the inner
// box by ChildAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    Constraint Fixed = Constraint::Flexible;
    int ConstraintCount = 2;

    // Columns for n children in an inner width.
    int Columns(int n, float innerWidth) const;

protected:
    Vec2 Arrange(const std::vector<RectTransform*>& children, const Rect& inner) override;
};

} // namespace Engine
