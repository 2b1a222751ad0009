/*
 * Feeds made-up input to the engine and checks what the static Input queries answer frame by
 * frame. Input arrives in two ways: Inject calls wait until the next frame picks them up, while a
 * DeviceState handed to Poll counts at once as that frame's input. Presses and releases are edges
 * that last a single poll, whereas held pointers carry over from one to the next. The order of
 * injecting, advancing and checking therefore matters in each test.
 */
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
    // Takes all three answers together, so that a press also proves that no release is reported in
    // the same frame, and the other way round.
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
    // Pressed but no longer held means that the finger went down and up since the last poll. The
    // press is reported now, with the pointer counted as held, and the release is put off to the
    // next poll, so the click spreads over two frames.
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

TEST_F(InputFrames, ConsoleKeyIsDownForOneFrameAndIsNotTheBackKey) {
    Input::InjectConsoleKey();
    Frames(1);
    EXPECT_TRUE(Input::ConsoleKeyDown());
    EXPECT_FALSE(Input::BackKeyDown());
    Frames(1);
    EXPECT_FALSE(Input::ConsoleKeyDown());
}

TEST_F(InputFrames, AnyKeyIsDownForOneFrameTheBackAndConsoleKeysIncluded) {
    EXPECT_FALSE(Input::AnyKeyDown());
    Input::DeviceState space;
    space.KeyPresses = 1;
    Input::Poll(space);
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_FALSE(Input::BackKeyDown()) << "some key, not the back key";
    Input::Poll(Input::DeviceState{});
    EXPECT_FALSE(Input::AnyKeyDown());
    // Back and console key come in consecutive frames, so AnyKeyDown stays true through both and
    // falls only in the third, which has no key.
    Input::InjectBackKey();
    Frames(1);
    EXPECT_TRUE(Input::AnyKeyDown());
    Input::InjectConsoleKey();
    Frames(1);
    EXPECT_TRUE(Input::AnyKeyDown());
    Frames(1);
    EXPECT_FALSE(Input::AnyKeyDown());
}

TEST_F(InputFrames, PointerOverUiAsksTheInstalledQuery) {
    EXPECT_FALSE(Input::IsPointerOverUI()) << "no UI layer: never over UI";
    bool over = true;
    // The lambda reads the local by reference and is asked on each call, so changing the local
    // changes the answer with no new poll.
    Input::SetPointerOverUIQuery([&] { return over; });
    EXPECT_TRUE(Input::IsPointerOverUI());
    over = false;
    EXPECT_FALSE(Input::IsPointerOverUI());
    ResetForTests();
    EXPECT_FALSE(Input::IsPointerOverUI());
}

TEST_F(InputFrames, PointersKeepTheirOwnStreamsAndBadEventsAreDropped) {
    using Phase = Input::PointerPhase;
    Input::InjectPointerEvent(1, Phase::Down, {10, 10});
    Input::InjectPointerEvent(2, Phase::Down, {500, 500});
    Input::InjectPointerEvent(1, Phase::Move, {20, 10});
    Input::InjectPointerEvent(3, Phase::Up, {0, 0});   // never went down
    Input::InjectPointerEvent(2, Phase::Down, {1, 1}); // already down
    // Five events went in and two are dropped, which leaves Down 1, Down 2 and Move 1 in the order
    // of injection. The move is therefore at index 2, and pointers 1 and 2 are held.
    Frames(1);
    const auto& events = Input::PointerEvents();
    // An ASSERT, because the lines below index into the list and must not run when it is too
    // short.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].Id, 1);
    EXPECT_EQ(events[2].Phase, Phase::Move);
    EXPECT_EQ(Input::HeldPointers(), (std::vector<int>{1, 2}));
    Input::InjectPointerEvent(2, Phase::Up, {500, 500});
    Frames(1);
    EXPECT_EQ(Input::HeldPointers(), (std::vector<int>{1}));
    Frames(1);
    EXPECT_TRUE(Input::PointerEvents().empty()) << "a frame without events has none";

    // The primary pointer of InjectPointer is pointer 0 in the stream.
    Input::InjectPointer(true, {7, 8});
    Frames(1);
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents()[0].Id, 0);
    EXPECT_EQ(Input::PointerEvents()[0].Phase, Phase::Down);
    Input::InjectPointer(false, {7, 8});
    Frames(1);
    EXPECT_EQ(Input::PointerEvents().at(0).Phase, Phase::Up);
}
