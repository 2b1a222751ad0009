#include "engine/EngineFixture.h"

#include "engine/Input/Input.h"

using namespace Engine;

using InputFrames = EngineTest;

TEST_F(InputFrames, InjectedPointerTakesEffectAtTheNextPollAndEdgesLastOneFrame) {
    Input::InjectPointer(true, {100, 200});
    EXPECT_FALSE(Input::PointerHeld()) << "nothing changes before the next poll";
    struct Expect {
        bool Held, Down, Up;
    };
    auto check = [](Expect e, const char* when) {
        EXPECT_EQ(Input::PointerHeld(), e.Held) << when;
        EXPECT_EQ(Input::PointerDown(), e.Down) << when;
        EXPECT_EQ(Input::PointerUp(), e.Up) << when;
    };
    Frames(1);
    check({true, true, false}, "pressed");
    EXPECT_EQ(Input::PointerPosition(), (Vec2{100, 200}));
    Frames(1);
    check({true, false, false}, "still held");
    Input::InjectPointer(false, {110, 210});
    Frames(1);
    check({false, false, true}, "released");
    EXPECT_EQ(Input::PointerPosition(), (Vec2{110, 210}));
    Frames(1);
    check({false, false, false}, "idle");
}

TEST_F(InputFrames, DevicePressAndReleaseBetweenPollsStillMakesAClick) {
    Input::DeviceState quick;
    quick.PointerPressed = true;
    quick.PointerHeld = false;
    quick.PointerPosition = {5, 6};
    Input::Poll(quick);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (Vec2{5, 6}));
    Input::Poll(Input::DeviceState{});
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputFrames, BackKeyIsDownForOneFrame) {
    Input::InjectBackKey();
    Frames(1);
    EXPECT_TRUE(Input::BackKeyDown());
    Frames(1);
    EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(InputFrames, PointerOverUiAsksTheInstalledQuery) {
    EXPECT_FALSE(Input::IsPointerOverUI()) << "no UI layer: never over UI";
    bool over = true;
    Input::SetPointerOverUIQuery([&] { return over; });
    EXPECT_TRUE(Input::IsPointerOverUI());
    over = false;
    EXPECT_FALSE(Input::IsPointerOverUI());
    ResetForTests();
    EXPECT_FALSE(Input::IsPointerOverUI());
}
