/*
 * Checks the tween registry and its handles frame by frame: timing, delay, loops, killing,
 * callbacks, time scale and setters that throw. Tests start tweens, advance with Frames at 60
 * frames per second, and compare recorded setter values with hand-worked ones. A tween made
 * between frames first advances in the next frame, while one made inside a frame's update applies
 * its start value in that frame, which shifts the expected indices by one. Tweens::Count shows
 * whether ended tweens have left the registry.
 */
#include "engine/EngineFixture.h"

#include "engine/Core/Ref.h"
#include "engine/Tweens/Tweens.h"

using namespace Engine;

using TweenFrames = EngineTest;

namespace {
// Compares each axis separately, so a failure names the axis as well as the step given in what.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.X, b.X, 1e-4f) << what;
    EXPECT_NEAR(a.Y, b.Y, 1e-4f) << what;
    EXPECT_NEAR(a.Z, b.Z, 1e-4f) << what;
}
} // namespace

TEST_F(TweenFrames, FloatTweenTimingValuesAndCompletion) {
    // Made before frame 1 at time 0: frame N sees N/60 s elapsed; over 1 s it ends at frame 60.
    std::vector<float> values;
    int completions = 0;
    std::uint64_t completedAt = 0;
    TweenHandle h =
        Tweens::Float(0.0f, 10.0f, 1.0f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear).OnComplete([&] {
            ++completions;
            completedAt = Time::FrameCount();
        });
    EXPECT_TRUE(h.IsActive());
    Frames(30);
    // The setter runs once per frame, so values[i] belongs to frame i + 1: values[0] is 10/60 and
    // values[29] is 10 * 30/60 = 5.
    ASSERT_EQ(values.size(), 30u);
    EXPECT_NEAR(values[0], 10.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(values[29], 5.0f, 1e-4f);
    Frames(40);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedAt, 60u);
    EXPECT_EQ(values.back(), 10.0f) << "ends on exactly the end value";
    // 70 frames have run by now, so a size of 60 shows that the setter is not called again after
    // the end.
    EXPECT_EQ(values.size(), 60u);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenFrames, MadeDuringAFrameAppliesItsStartThereAndAdvancesFromTheNext) {
    std::vector<float> values;
    auto* obj = GameObject::Create("A")->AddComponent<Recorder>(&j, "a");
    obj->OnUpdateDo = [&](Recorder*) {
        // The frame check makes the update start a single tween, not a new one every frame.
        if (Time::FrameCount() == 1)
            Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    };
    Frames(31);
    // One start value from frame 1 plus 30 advancing frames, so values[i] is i/30.
    ASSERT_EQ(values.size(), 31u);
    EXPECT_EQ(values[0], 0.0f);
    EXPECT_EQ(values[30], 1.0f) << "0.5 s after frame 1 is frame 31";
    EXPECT_LT(values[29], 1.0f);
}

TEST_F(TweenFrames, KillByHandleOrTargetWithOrWithoutCompleting) {
    struct Case {
        const char* Name;
        bool ByTarget;
        bool Complete;
        float ExpectedValue;
        int ExpectedCompletions;
    };
    const Case cases[] = {
        {"handle, no complete", false, false, 2.5f, 0},
        {"handle, complete", false, true, 10.0f, 1},
        {"target, no complete", true, false, 2.5f, 0},
        {"target, complete", true, true, 10.0f, 1},
    };
    for (const auto& c : cases) {
        // The cases share one test body, so each begins from a reset engine and no tween is left
        // over from the case before.
        ResetForTests();
        float value = -1.0f;
        int completions = 0;
        int target = 0;
        TweenHandle h = Tweens::Float(
                            0.0f, 10.0f, 1.0f, [&](float v) { value = v; }, &target)
                            .SetEase(Ease::Linear)
                            .OnComplete([&] { ++completions; });
        // 15 of 60 frames bring the value to 2.5, which is what a kill without completing must
        // leave behind.
        Frames(15);
        EXPECT_NEAR(value, 2.5f, 1e-4f) << c.Name;
        if (c.ByTarget) {
            EXPECT_EQ(Tweens::KillTarget(&target, c.Complete), 1u) << c.Name;
        } else {
            h.Kill(c.Complete);
        }
        EXPECT_FALSE(h.IsActive()) << c.Name;
        // Long enough for a tween that was still running to reach 10 and complete, which would
        // show up in both checks below.
        Frames(70);
        EXPECT_NEAR(value, c.ExpectedValue, 1e-4f) << c.Name;
        EXPECT_EQ(completions, c.ExpectedCompletions) << c.Name;
        h.Kill(true); // a dead handle does nothing
        EXPECT_EQ(completions, c.ExpectedCompletions) << c.Name;
    }
}

TEST_F(TweenFrames, DelayHoldsTheStartAndTransformTweensBeginFromTheCurrentValue) {
    auto* obj = GameObject::Create("Mover");
    Transform* t = obj->GetTransform();
    t->SetLocalPosition({1, 1, 0});
    Tweens::Move(t, {3, 5, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    // One frame short of the 30-frame delay, so the tween has not yet read its start position.
    Frames(29);
    ExpectNear(t->Position(), {1, 1, 0}, "untouched during the delay");
    t->SetLocalPosition({2, 2, 0}); // moved before the tween begins: it starts from here
    // Frame 45 is 0.75 s, or 0.25 s into the 0.5 s move: halfway from (2, 2) to (3, 5) is (2.5,
    // 3.5). A start taken at creation would give (2, 3).
    Frames(16);
    ExpectNear(t->Position(), {2.5f, 3.5f, 0}, "halfway");
    Frames(15);
    ExpectNear(t->Position(), {3, 5, 0}, "done");

    auto* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    // The parent's offset of 10 makes local and world positions differ, so a local move that wrote
    // world space would be caught.
    t->SetParent(parent->GetTransform(), false);
    t->SetLocalPosition({0, 0, 0});
    Tweens::LocalMove(t, {1, 0, 0}, 0.25f);
    Tweens::Scale(t, 2.0f, 0.25f);
    Tweens::LocalRotate(t, 90.0f, 0.25f);
    Frames(15);
    ExpectNear(t->LocalPosition(), {1, 0, 0}, "local move");
    ExpectNear(t->Position(), {11, 0, 0}, "local move in world");
    ExpectNear(t->LocalScale(), {2, 2, 2}, "scale");
    EXPECT_NEAR(t->LocalRotation(), 90.0f, 1e-4f);
}

TEST_F(TweenFrames, TweenOfADestroyedTransformEndsSilently) {
    auto* obj = GameObject::Create("Gone");
    int completions = 0;
    TweenHandle h = Tweens::Scale(obj->GetTransform(), 3.0f, 1.0f).OnComplete([&] { ++completions; });
    Frames(5);
    GameObject::Destroy(obj);
    Frames(1);
    EXPECT_FALSE(h.IsActive());
    // Runs past the tween's original 60 frames, so a completion that was merely late would still
    // be counted.
    Frames(70);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenFrames, LoopsRestartAndYoyo) {
    std::vector<float> restart;
    std::vector<float> yoyo;
    int restartDone = 0;
    Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { restart.push_back(v); })
        .SetEase(Ease::Linear)
        .SetLoops(2)
        .OnComplete([&] { ++restartDone; });
    Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { yoyo.push_back(v); })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    // A loop count of -1 never runs out; this tween has to be killed below before the count can
    // drop to 0.
    TweenHandle forever = Tweens::Float(0.0f, 1.0f, 0.1f, [](float) {}).SetLoops(-1);
    Frames(45);
    // Each loop takes 30 frames, so index 44, frame 45, is halfway through the second. Restart and
    // yoyo agree here and differ only in direction, which the final values 1 and 0 tell apart.
    EXPECT_NEAR(restart[44], 0.5f, 1e-4f) << "second loop, halfway";
    EXPECT_NEAR(yoyo[44], 0.5f, 1e-4f) << "on its way back";
    EXPECT_NEAR(yoyo[29], 1.0f, 1e-4f) << "top of the yoyo";
    Frames(20);
    // SetLoops(2) means two plays in total, ending at frame 60, and completion fires once for the
    // whole run, not once per loop.
    EXPECT_EQ(restartDone, 1);
    EXPECT_EQ(restart.back(), 1.0f);
    EXPECT_EQ(yoyo.back(), 0.0f) << "an even yoyo comes back to the start";
    EXPECT_TRUE(forever.IsActive());
    Tweens::Kill(forever);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenFrames, CallbacksMayKillAndStartTweens) {
    int a = 0;
    // Declared before the callback that captures it by reference and assigned after; the callback
    // does not run until frame 6, when the handle is already filled in.
    TweenHandle other;
    std::vector<float> chained;
    TweenHandle first = Tweens::Float(
        0, 1, 0.1f, [](float) {}, &a);
    first.OnComplete([&] {
        Tweens::Kill(other);
        Tweens::KillTarget(&a, true); // the completing tween itself: already ended, no second call
        Tweens::Float(0, 1, 0.1f, [&](float v) { chained.push_back(v); }).SetEase(Ease::Linear);
    });
    int otherCompletions = 0;
    other = Tweens::Float(0, 1, 10.0f, [](float) {}).OnComplete([&] { ++otherCompletions; });
    // 0.1 s is 6 frames, so the callback runs in the last of these and kills the ten-second tween
    // without completing it.
    Frames(6);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(otherCompletions, 0);
    EXPECT_TRUE(chained.empty()) << "a tween made in a callback starts in the next frame";
    Frames(6);
    ASSERT_FALSE(chained.empty());
    EXPECT_EQ(chained.back(), 1.0f);
}

TEST_F(TweenFrames, UnscaledTweensIgnoreTimeScale) {
    float scaled = 0;
    float unscaled = 0;
    Time::SetTimeScale(0.0f);
    Tweens::Float(0, 1, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Float(0, 1, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled(true);
    // With scaled time standing still, only the unscaled tween gathers these 0.5 s.
    Frames(30);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(TweenFrames, AKillToTheEndSurvivesAThrowingSetterAndCompletesOnce) {
    int completions = 0;
    bool fail = false;
    TweenHandle h;
    // The setter captures h by reference because the handle is assigned only once Float returns.
    // The exact comparison with 1 works because a tween ends on exactly its end value.
    h = Tweens::Float(0, 1, 1.0f, [&](float v) {
        if (fail) throw std::runtime_error("setter failed");
        if (v == 1.0f) Tweens::Kill(h, true); // killed again from inside its own end
    });
    Tweens::Find(h)->SetOnComplete([&] { ++completions; });
    Frames(1);
    // Applies the end value, which calls the setter, which kills the same tween again. The nested
    // kill must neither recurse nor add a second completion.
    Tweens::Kill(h, true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsActive(h));

    // A setter that throws at the end: the tween still ends, and the registry keeps sweeping.
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    TweenHandle bad = Tweens::Float(0, 1, 1.0f, [&fail, held](float) {
        if (fail) throw std::runtime_error("setter failed");
    });
    // Leaves the copy inside the setter as the only owner, so the weak pointer expires exactly
    // when the tween's setter is destroyed.
    held.reset();
    Frames(1);
    fail = true;
    // The setter throws while the end value is applied. The exception must not reach this test,
    // and the tween must still count as ended.
    Tweens::Kill(bad, true);
    EXPECT_FALSE(Tweens::IsActive(bad));
    // Gives the registry a frame to sweep out the ended tween; only then are the setter and its
    // captured pointer expected to be gone.
    Frames(1);
    EXPECT_TRUE(watch.expired()) << "an ended tween was never released";
    EXPECT_EQ(Tweens::Count(), 0u);
}
