#include "Field/DamageTextArea.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Engine::Rect;
using Engine::Vec2;

constexpr Vec2 Screen{922, 2048};
constexpr float M = DamageTextArea::Margin;

} // namespace

TEST(DamageTextAreaTest, PlacesABoxOnTheScreenAndOffTheKeptOutRectangles) {
    const std::vector<Rect> hud = {
        {0, 0, 922, 196},    // a top bar
        {16, 420, 116, 116}, // a side button
        {0, 1816, 922, 232}, // a bottom bar
    };
    struct Case {
        const char* what;
        Vec2 centre, size;
        std::optional<Rect> placed;
    };
    const Case cases[] = {
        {"in the open: where asked", {461, 1000}, {200, 100}, Rect{361, 950, 200, 100}},
        {"at the right edge: moved in whole", {900, 1000}, {200, 100}, Rect{922 - M - 200, 950, 200, 100}},
        {"at the left edge, clear of the side button below it", {10, 1000}, {120, 60}, Rect{M, 970, 120, 60}},
        {"under the top bar: pushed below it", {461, 180}, {200, 100}, Rect{361, 196 + M, 200, 100}},
        {"on the side button: pushed to its nearer side", {120, 478}, {100, 60}, Rect{16 + 116 + M, 448, 100, 60}},
        {"over the bottom bar: pushed above it", {461, 1830}, {200, 100}, Rect{361, 1816 - M - 100, 200, 100}},
        {"off the screen: not shown", {1000, 1000}, {200, 100}, std::nullopt},
        {"larger than the screen: not shown", {461, 1000}, {1000, 100}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Rect> got = DamageTextArea::Place(c.centre, c.size, Screen, hud);
        ASSERT_EQ(got.has_value(), c.placed.has_value());
        if (!got) continue;
        EXPECT_NEAR(got->X, c.placed->X, 0.01f);
        EXPECT_NEAR(got->Y, c.placed->Y, 0.01f);
        EXPECT_EQ(got->Width, c.size.X);
        EXPECT_EQ(got->Height, c.size.Y);
    }
}

TEST(DamageTextAreaTest, ABoxWedgedBetweenRectanglesIsNotShown) {
    // A gap narrower than the box on every side.
    const std::vector<Rect> walls = {{0, 0, 922, 995}, {0, 1025, 922, 1023}};
    EXPECT_FALSE(DamageTextArea::Place({461, 1010}, {200, 100}, Screen, walls).has_value());
}

TEST(DamageTextAreaTest, TheKeptOutRectanglesAreAskedOnceAFrameAndForgottenWithTheirSource) {
    DamageTextArea area;
    int asked = 0;
    area.SetKeepOut([&](std::vector<Rect>& out) {
        ++asked;
        out.push_back({1, 2, 3, 4});
    });
    ASSERT_EQ(area.KeepOutRects().size(), 1u);
    area.KeepOutRects();
    EXPECT_EQ(asked, 1);
    area.SetKeepOut({});
    EXPECT_TRUE(area.KeepOutRects().empty());
}
