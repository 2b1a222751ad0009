/*
 * Scrolls a 600 high list with simulated pointers and checks the content's position, the speed
 * after release and, for a recycling list, which rows exist and what they show. The content hangs
 * from the top of the viewport, so its Y is 0 at the start and goes negative as the list scrolls
 * down. Gliding and springing back happen over time and need Frames to run.
 */
#include "engine/UI/UIFixture.h"

#include "engine/UI/Button.h"
#include "engine/UI/RectMask2D.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/ScrollRect.h"

using namespace Engine;

namespace {

// A list 400 x 600 at (100, 100): a viewport with a mask and a content anchored at its top.
struct ListParts {
    ScrollRect* Scroll;
    RectTransform* Content;
};

// The list carries an image, so a press that hits no row still lands on it. The content is as wide
// as the viewport and has its pivot at the top, which makes position 0 the start and 600 - 2000 =
// -1400 the end.
ListParts MakeList(GameObject* canvas) {
    auto* list = UITest::MakeImage("List", canvas, {100, 100, 400, 600})->Owner();
    auto* viewport = GameObject::Create("Viewport", list);
    viewport->AddComponent<RectTransform>()->Stretch();
    viewport->AddComponent<RectMask2D>();
    auto* content = GameObject::Create("Content", viewport);
    auto* rt = content->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, 2000});
    auto* scroll = list->AddComponent<ScrollRect>();
    return {scroll, rt};
}

} // namespace

TEST_F(UITest, ScrollRectDragsSpringsBackAndGlides) {
    auto* canvas = MakeCanvas("Canvas");
    auto parts = MakeList(canvas);
    Frames(1);
    using Phase = Input::PointerPhase;
    // Drag up by 300 over 10 frames: the content follows the finger.
    Input::InjectPointerEvent(0, Phase::Down, {300, 600});
    Frames(1);
    // One move per frame gives a steady 30 a frame for the glide to start from. The total is the
    // full 300: the drag threshold takes nothing off it.
    for (int i = 1; i <= 10; ++i) {
        Input::InjectPointerEvent(0, Phase::Move, {300, 600 - 30.0f * i});
        Frames(1);
    }
    EXPECT_NEAR(parts.Content->AnchoredPosition().Y, -300, 0.01f);
    Input::InjectPointerEvent(0, Phase::Up, {300, 300});
    Frames(1);
    float released = parts.Content->AnchoredPosition().Y;
    Frames(10);
    EXPECT_LT(parts.Content->AnchoredPosition().Y, released - 50) << "inertia carries it on";
    Frames(600);
    // Exactly zero: the speed must be cut off at some point, not only fade.
    EXPECT_EQ(parts.Scroll->Velocity().Y, 0) << "and it comes to rest";

    // Pulled past the top, it stretches less than the finger moved and springs back.
    parts.Scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(parts.Content->AnchoredPosition().Y, 0, 0.01f);
    Input::InjectPointerEvent(0, Phase::Down, {300, 300});
    Frames(1);
    Input::InjectPointerEvent(0, Phase::Move, {300, 500});
    Frames(1);
    float pulled = parts.Content->AnchoredPosition().Y;
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 200) << "elastic: resisting";
    Input::InjectPointerEvent(0, Phase::Up, {300, 500});
    Frames(120);
    EXPECT_NEAR(parts.Content->AnchoredPosition().Y, 0, 0.01f) << "back at the top";
    EXPECT_NEAR(parts.Scroll->NormalizedPosition().Y, 0, 1e-4f);

    parts.Scroll->Movement = ScrollRect::MovementType::Clamped;
    parts.Scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(parts.Content->AnchoredPosition().Y, -1400, 0.01f) << "the end: 2000 - 600";
    Input::InjectPointerEvent(0, Phase::Down, {300, 300});
    Frames(1);
    Input::InjectPointerEvent(0, Phase::Move, {300, 100});
    Frames(1);
    EXPECT_NEAR(parts.Content->AnchoredPosition().Y, -1400, 0.01f) << "clamped: never past the end";
    Input::InjectPointerEvent(0, Phase::Up, {300, 100});
    Frames(1);
}

TEST_F(UITest, RecyclingListKeepsOnlyVisibleRowsAndReusesThem) {
    auto* canvas = MakeCanvas("Canvas");
    auto parts = MakeList(canvas);
    auto* list = parts.Scroll->Owner()->AddComponent<RecyclingList>();
    list->ItemSize = 90;
    list->Spacing = 10;
    int made = 0;
    // Every call is a new row object. The binder below records which item a row shows, so a row
    // used again replaces its old entry.
    list->SetFactory([&](GameObject* content) {
        ++made;
        auto* row = GameObject::Create("Row", content);
        row->AddComponent<RectTransform>();
        row->AddComponent<Image>();
        return row;
    });
    std::map<GameObject*, int> boundTo;
    list->SetBinder([&](GameObject* row, int index) { boundTo[row] = index; });
    list->SetItemCount(1000);
    Frames(1);
    // Items are 90 + 10 apart, with no gap after the last. Rows 0 to 5 start within the 600 in
    // view, and row 6 starts right at its edge.
    EXPECT_NEAR(parts.Content->LayoutRect().Height, 1000 * 100 - 10, 0.01f) << "the content spans every item";
    EXPECT_EQ(list->VisibleRange(), (std::pair<int, int>{0, 5}));
    EXPECT_EQ(made, 7) << "six in sight and a spare below";

    for (int step = 1; step <= 50; ++step) {
        // Each step goes (99990 - 600) / 50, about 1988, or nearly 20 rows, so no item in view
        // stays there and the rows have to be bound again.
        parts.Scroll->SetNormalizedPosition({0, step / 50.0f});
        Frames(1);
        for (auto [index, row] : list->VisibleRows()) {
            EXPECT_EQ(boundTo[row], index) << "every row shows the item at its place";
            Rect box = RectOf(row);
            // Measured from the content's top, so the scroll offset cancels out.
            EXPECT_NEAR(box.Y - RectOf(parts.Content->Owner()).Y, index * 100.0f, 0.01f);
        }
    }
    EXPECT_EQ(list->VisibleRange().second, 999);
    // 600 high, rows 100 apart: at most seven in sight, and one spare at each end.
    EXPECT_LE(made, 9) << "scrolling through a thousand items made no more rows than that";
    EXPECT_EQ(list->CreatedRows(), made);

    list->SetItemCount(3);
    // Three items are 290 high, less than the viewport, so the content has to come back from the
    // far end; the frames give it time.
    Frames(120);
    EXPECT_EQ(list->VisibleRows().size(), 3u);
    EXPECT_EQ(list->VisibleRange(), (std::pair<int, int>{0, 2})) << "a short list sits at the top again";
}

TEST_F(UITest, ATapOnARowClicksButADragScrollsInstead) {
    auto* canvas = MakeCanvas("Canvas");
    auto parts = MakeList(canvas);
    auto* row = MakeImage("Row", parts.Content->Owner(), {0, 0, 400, 100});
    int clicks = 0;
    row->Owner()->AddComponent<Button>()->OnClick.Subscribe([&] { ++clicks; });
    Frames(1);
    TapAt({200, 150});
    EXPECT_EQ(clicks, 1);
    Press(0, {200, 150});
    MoveTo(0, {200, 120});
    MoveTo(0, {200, 100});
    Release(0, {200, 100});
    EXPECT_EQ(clicks, 1) << "the drag went to the list";
    EXPECT_LT(parts.Content->AnchoredPosition().Y, 0);

    // Flung, then touched on a row: the list stops under the finger, and the tap clicks.
    auto* tall = MakeImage("Tall", parts.Content->Owner(), {0, 300, 400, 1000});
    int tallClicks = 0;
    tall->Owner()->AddComponent<Button>()->OnClick.Subscribe([&] { ++tallClicks; });
    Press(0, {200, 400});
    for (int i = 1; i <= 5; ++i) {
        MoveTo(0, {200, 400 - 40.0f * i});
        Frames(1);
    }
    Release(0, {200, 200});
    Frames(1);
    // If the list had already stopped, the next check would prove nothing.
    ASSERT_NE(parts.Scroll->Velocity().Y, 0);
    Press(0, {200, 500});
    EXPECT_EQ(parts.Scroll->Velocity().Y, 0) << "a press on a button in the list stops its glide";
    Release(0, {200, 500});
    // One click in all: the fling that began on the same button gave none.
    EXPECT_EQ(tallClicks, 1);
}
