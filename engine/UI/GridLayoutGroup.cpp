/*
 * Lays out equal cells as one block: Columns picks the column count, and Arrange derives the rows,
 * aligns the block in the inner box and returns its size.
 */
#include "engine/UI/GridLayoutGroup.h"

#include "engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int GridLayoutGroup::Columns(int n, float innerWidth) const {
    switch (Fixed) {
    case Constraint::FixedColumnCount: return std::max(1, ConstraintCount);
    case Constraint::FixedRowCount: {
        int rows = std::max(1, ConstraintCount);
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        return std::max(1, (n + rows - 1) / rows);
    }
    case Constraint::Flexible: break;
    }
    float step = CellSize.X + Spacing.X;
    // The last column needs no gap, hence the added spacing: width 320 with cells of 100 and gaps
    // of 10 gives 330 / 110 = 3.
    return step > 0 ? std::max(1, static_cast<int>(std::floor((innerWidth + Spacing.X) / step))) : 1;
}

Vec2 GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const Rect& inner) {
    const int n = static_cast<int>(children.size());
    const int cols = Columns(n, inner.Width);
    // Fewer children than columns narrow the block, so alignment goes by the cells in use.
    const int usedCols = std::min(cols, std::max(1, n));
    const int rows = n > 0 ? (n + cols - 1) / cols : 0;
    Vec2 block(usedCols * CellSize.X + (usedCols - 1) * Spacing.X,
               rows > 0 ? rows * CellSize.Y + (rows - 1) * Spacing.Y : 0);
    Vec2 origin(inner.X + (inner.Width - block.X) * AnchorX(ChildAlignment),
                inner.Y + (inner.Height - block.Y) * AnchorY(ChildAlignment));
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        Place(children[i], {origin.X + col * (CellSize.X + Spacing.X), origin.Y + row * (CellSize.Y + Spacing.Y)},
              CellSize);
    }
    return block;
}

} // namespace Engine
