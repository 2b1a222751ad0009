/*
 * Checks how a RectTransform turns anchors, pivot, position, size and scale into a rectangle in
 * canvas units, when it does that work again, and how CanvasScaler picks the canvas size for a
 * screen. Rectangles are computed when asked for and kept until something they depend on changes,
 * which one test follows through a counter.
 */
#include "engine/UI/UIFixture.h"

using namespace Engine;

TEST_F(UITest, RectFromAnchorsPivotPositionAndSize) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeBox("Panel", canvas, {100, 200, 400, 600});
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected; // canvas units
    };
    // The size is the parent's size times the anchor span, plus the size given: stretched over 400
    // with -20 it is 380. The pivot point of the box is then put at the anchor plus the position.
    // In the last case the anchor is the panel's centre (300, 500) and the pivot is the bottom
    // left, so a box 60 high starts at 440.
    const Case cases[] = {
        {"centre, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 475, 100, 50}},
        {"top-left corner, pivot top-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {110, 220, 30, 40}},
        {"bottom-right, pivot bottom-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {445, 745, 50, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220, 380, 560}},
        {"full width bar at the top", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {100, 200, 400, 80}},
        {"pivot offsets the box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {40, 60}, {300, 440, 40, 60}},
    };
    for (const auto& c : cases) {
        auto* go = GameObject::Create(c.what, panel);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.size);
        ExpectRect(rt->CanvasRect(), c.expected, c.what);
    }
}

TEST_F(UITest, CanvasRootCoversTheCanvasAndScaleShrinksAboutThePivot) {
    auto* canvas = MakeCanvas("Canvas");
    ExpectRect(RectOf(canvas), {0, 0, 922, 2048}, "root");
    auto* button = MakeBox("Button", canvas, {100, 100, 200, 100});
    auto* rt = button->GetComponent<RectTransform>();
    rt->SetPivot({0.5f, 0.5f});
    // Halving 200 x 100 about the point (200, 150) gives x 200 - 50 and y 150 - 25.
    rt->SetAnchoredPosition({200, 150}); // the pivot's place
    auto* label = GameObject::Create("Label", button);
    label->AddComponent<RectTransform>()->Stretch();
    button->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(RectOf(button), {150, 125, 100, 50}, "scaled button");
    ExpectRect(RectOf(label), {150, 125, 100, 50}, "its child scales with it");
    EXPECT_NEAR(label->GetComponent<RectTransform>()->CanvasScale(), 0.5f, 1e-6f);
}

TEST_F(UITest, AScaleInYAloneShrinksAMaskTowardsItsPivot) {
    auto* canvas = MakeCanvas("Canvas");
    auto* slot = MakeBox("Slot", canvas, {100, 100, 120, 120});
    auto* mask = MakeBox("CoolTime", slot, {0, 0, 120, 120});
    mask->GetComponent<RectTransform>()->SetPivot({0.5f, 1}); // shrinks down to its bottom edge
    mask->GetComponent<RectTransform>()->SetAnchoredPosition({60, 120});
    // The bottom edge stays at 100 + 120 = 220 on the canvas, so a quarter of the height, 30,
    // starts at 190.
    mask->GetTransform()->SetLocalScale({1, 0.25f, 1});
    ExpectRect(RectOf(mask), {100, 190, 120, 30}, "a quarter of the cool-down left");
    auto* icon = MakeBox("Icon", mask, {0, 0, 120, 120});
    ExpectRect(RectOf(icon), {100, 190, 120, 30}, "a child squeezed the same way");
}

TEST_F(UITest, RectsAreWorkedOutOnlyWhenSomethingChanged) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeBox("Panel", canvas, {0, 0, 500, 500});
    auto* child = MakeBox("Child", panel, {10, 10, 50, 50});
    child->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 0});
    child->GetComponent<RectTransform>()->SetSizeDelta({-20, 50});
    // Has the rectangle worked out before the counter is read, so that the readings below can be
    // free.
    RectOf(child);
    auto before = RectTransform::Recomputations();
    for (int i = 0; i < 5; ++i) RectOf(child);
    panel->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0}); // the same value
    RectOf(child);
    EXPECT_EQ(RectTransform::Recomputations(), before) << "nothing changed: nothing recomputed";

    // The child's width is the panel's less 20, so the change has to travel down: 300 - 20 = 280.
    panel->GetComponent<RectTransform>()->SetSizeDelta({300, 500});
    ExpectRect(RectOf(child), {10, 10, 280, 50}, "the parent's change reaches the child");
    EXPECT_EQ(RectTransform::Recomputations(), before + 2) << "the parent and the child, once each";

    panel->GetTransform()->SetLocalScale(2.0f);
    panel->GetComponent<RectTransform>()->SetPivot({0, 0});
    EXPECT_NEAR(RectOf(child).Width, 560, 0.01f) << "a scale change is seen too";
}

TEST_F(UITest, ScalerKeepsTheReferenceWidthOnEveryScreenShape) {
    struct Case {
        Vec2 screen;
        float match;
        Vec2 canvas;
    };
    // Match 0 keeps the width of 922, so 1080 x 1920 gets 1920 * 922 / 1080 = 1639.11 in height.
    // Match 1 keeps the height of 2048, and the same screen is 1080 * 2048 / 1920 = 1152 wide.
    const Case cases[] = {
        {{922, 2048}, 0, {922, 2048}},   {{1080, 1920}, 0, {922, 1639.11f}}, {{461, 1024}, 0, {922, 2048}},
        {{1080, 1920}, 1, {1152, 2048}}, {{1844, 2048}, 0, {922, 1024}},
    };
    CanvasScaler scaler;
    for (const auto& c : cases) {
        scaler.Match = c.match;
        Vec2 size = scaler.CanvasSize(c.screen);
        EXPECT_NEAR(size.X, c.canvas.X, 0.1f) << c.screen.X << "x" << c.screen.Y << " match " << c.match;
        EXPECT_NEAR(size.Y, c.canvas.Y, 0.1f) << c.screen.X << "x" << c.screen.Y << " match " << c.match;
    }
}
