/*
 * Puts boxes under layout groups, runs the layouts by calling Collect on the canvas and compares
 * the children's canvas rectangles with sums done by hand. The collected items are never looked
 * at. Settings are written straight into the groups' fields, so a group that has already arranged
 * its children is told with SetDirty before the next Collect.
 */
#include "engine/UI/UIFixture.h"

#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "engine/UI/LayoutGroup.h"

using namespace Engine;

namespace {
std::vector<GameObject*> Children(GameObject* parent, int n, Vec2 size) {
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(UITest::MakeBox("C" + std::to_string(i), parent, {0, 0, size.X, size.Y}));
    return out;
}
} // namespace

TEST_F(UITest, VerticalAndHorizontalGroupsLineChildrenUp) {
    auto* canvas = MakeCanvas("Canvas");
    auto* column = MakeBox("Column", canvas, {100, 100, 300, 600});
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->PaddingLeft = 10;
    v->PaddingTop = 20;
    v->Spacing = 5;
    auto kids = Children(column, 3, {100, 50});
    // The third child starts at 120 + 50 + 5 = 175; if the hidden one kept its place it would be
    // 230.
    kids[1]->SetActive(false);
    std::vector<CanvasItem> items;
    canvas->GetComponent<Canvas>()->Collect(items); // runs the layouts
    ExpectRect(RectOf(kids[0]), {110, 120, 100, 50}, "first");
    ExpectRect(RectOf(kids[2]), {110, 175, 100, 50}, "hidden children take no place");

    // The width is 300 less the padding of 10, and the bottom edge is 100 + 600 = 700, so a child
    // 50 high starts at 650.
    v->ChildAlignment = TextAnchor::LowerCenter;
    v->ChildControlWidth = true;
    v->SetDirty();
    canvas->GetComponent<Canvas>()->Collect(items);
    ExpectRect(RectOf(kids[2]), {110, 650, 290, 50}, "bottom, widths set by the group");

    auto* row = MakeBox("Row", canvas, {0, 1000, 900, 100});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->Spacing = 10;
    h->ChildControlWidth = true;
    // Two gaps of 10 leave 880, a third of which is 293.33, and the second cell starts at 293.33 +
    // 10.
    h->ChildForceExpandWidth = true;
    auto cells = Children(row, 3, {50, 100});
    canvas->GetComponent<Canvas>()->Collect(items);
    ExpectRect(RectOf(cells[1]), {303.33f, 1000, 293.33f, 100}, "equal shares");
}

TEST_F(UITest, GroupsFitThemselvesAndArrangeOnlyWhenSomethingChanged) {
    auto* canvas = MakeCanvas("Canvas");
    auto* list = MakeBox("List", canvas, {0, 0, 400, 10});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->FitHeight = true;
    v->PaddingBottom = 8;
    auto kids = Children(list, 4, {400, 100});
    std::vector<CanvasItem> items;
    Canvas* c = canvas->GetComponent<Canvas>();
    c->Collect(items);
    // A second pass, so that whatever the first one sets off is done before the counters are read.
    c->Collect(items);
    EXPECT_NEAR(RectOf(list).Height, 408, 0.01f);
    // Rectangles are worked out on demand, so they are read once here; otherwise the first reading
    // below would raise the counter.
    for (auto* k : kids) RectOf(k);
    auto arranged = LayoutGroup::Arrangements();
    auto rects = RectTransform::Recomputations();
    for (int i = 0; i < 3; ++i) c->Collect(items);
    for (auto* k : kids) RectOf(k);
    EXPECT_EQ(LayoutGroup::Arrangements(), arranged) << "nothing changed: nothing arranged";
    EXPECT_EQ(RectTransform::Recomputations(), rects) << "and nothing laid out";

    MakeBox("Late", list, {0, 0, 400, 50});
    c->Collect(items);
    EXPECT_GT(LayoutGroup::Arrangements(), arranged) << "a new child is seen";
    c->Collect(items);
    EXPECT_NEAR(RectOf(list).Height, 458, 0.01f);
}

TEST_F(UITest, GridFillsRowsByColumnsThatFitOrAreFixed) {
    auto* canvas = MakeCanvas("Canvas");
    auto* grid = MakeBox("Grid", canvas, {0, 0, 500, 800});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->CellSize = {100, 120};
    g->Spacing = {20, 10};
    auto kids = Children(grid, 7, {1, 1});
    std::vector<CanvasItem> items;
    canvas->GetComponent<Canvas>()->Collect(items);
    EXPECT_EQ(g->Columns(7, 500), 4) << "4 * 100 + 3 * 20 = 460 fits 500";
    ExpectRect(RectOf(kids[5]), {120, 130, 100, 120}, "second row, second column");

    // Two columns are 2 * 100 + 20 = 220 wide, which leaves (500 - 220) / 2 = 140 on the left.
    // Child 3 is in the second column, at 140 + 120 = 260.
    g->Fixed = GridLayoutGroup::Constraint::FixedColumnCount;
    g->ConstraintCount = 2;
    g->ChildAlignment = TextAnchor::UpperCenter;
    g->SetDirty();
    canvas->GetComponent<Canvas>()->Collect(items);
    ExpectRect(RectOf(kids[3]), {260, 130, 100, 120}, "two columns, centred");
    EXPECT_EQ(g->Columns(7, 500), 2);
    g->Fixed = GridLayoutGroup::Constraint::FixedRowCount;
    // Seven items in three rows need three columns, as two would hold only six.
    g->ConstraintCount = 3;
    EXPECT_EQ(g->Columns(7, 500), 3);
}
