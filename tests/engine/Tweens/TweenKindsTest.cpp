/*
 * Runs colour, shake and sequence tweens through the engine's frame loop and checks what they
 * write to sprites and transforms. Each test builds its objects, starts a tween, steps time with
 * Frames at 60 frames per second, and then reads the target back. Durations therefore translate to
 * frame counts: 0.5 s is 30 frames. Tweens are stopped through their handle, through a target
 * pointer, or by destroying the object they drive.
 */
#include "engine/EngineFixture.h"

#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Tweens/ColorTween.h"
#include "engine/Tweens/ShakeTween.h"
#include "engine/Tweens/TweenSequence.h"
#include "engine/Tweens/Tweens.h"

#include <cmath>

using namespace Engine;

namespace {

class TweenKinds : public EngineTest {
protected:
    SpriteRenderer* Sprite() { return GameObject::Create("S")->AddComponent<SpriteRenderer>(); }
};

TEST_F(TweenKinds, ColourAndFadeMoveFromTheValueAtTheStart) {
    auto* sprite = Sprite();
    sprite->SetColor(Color(0, 0, 0, 1));
    bool done = false;
    // Made between frames, it advances from the next frame on.
    ColorTween::Tint(sprite, Color(1, 0.5f, 0, 0), 1.0f).OnComplete([&] { done = true; });
    Frames(30);
    // Halfway between the start (0, 0, 0, 1) and the end (1, 0.5, 0, 0). No ease is set, so only
    // the midpoint and the end are checked, not the path between them.
    EXPECT_NEAR(sprite->GetColor().R, 0.5f, 1e-3);
    EXPECT_NEAR(sprite->GetColor().G, 0.25f, 1e-3);
    EXPECT_NEAR(sprite->GetColor().A, 0.5f, 1e-3);
    EXPECT_FALSE(done);
    Frames(30);
    EXPECT_EQ(sprite->GetColor(), Color(1, 0.5f, 0, 0));
    EXPECT_TRUE(done);

    // A fade moves only alpha, even while something else changes the colour.
    sprite->SetColor(Color(1, 1, 1, 1));
    ColorTween::Fade(sprite, 0.0f, 0.5f);
    Frames(15);
    // Passes the current alpha back in, so this write changes only the colour channels and leaves
    // the running fade undisturbed.
    sprite->SetColor(Color(0, 1, 0, sprite->GetColor().A));
    Frames(15);
    EXPECT_EQ(sprite->GetColor(), Color(0, 1, 0, 0));

    // Generic targets, killed by target.
    Color value = Color::White();
    int marker = 0;
    // The marker serves only as an address to find the tween by; its value is never read. The
    // getter supplies the start colour and the setter receives each new one.
    ColorTween::Tint([&] { return value; }, [&](Color c) { value = c; }, Color::Black(), 1.0f, &marker);
    Frames(30);
    EXPECT_EQ(Tweens::KillTarget(&marker), 1u);
    Color stopped = value;
    Frames(10);
    EXPECT_EQ(value, stopped);
    EXPECT_NEAR(stopped.R, 0.5f, 0.02f);
}

TEST_F(TweenKinds, ATweenOnADestroyedSpriteEndsQuietly) {
    auto* sprite = Sprite();
    auto handle = ColorTween::Fade(sprite, 0.0f, 1.0f);
    Frames(5);
    // Only 5 of the fade's 60 frames have run, so the handle going inactive below comes from the
    // destruction and not from the tween reaching its end.
    GameObject::Destroy(sprite->Owner());
    Frames(3);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenKinds, ShakeStaysWithinStrengthFadesAndReturnsExactly) {
    auto* t = GameObject::Create("Camera")->GetTransform();
    t->SetLocalPosition({3, 4, -10});
    Random::Seed(7);
    // Notes the first number seed 7 yields, then seeds again. If the shake drew from the same
    // generator, the draw after it would give a different number.
    uint64_t before = static_cast<uint64_t>(Random::Range(0, 1 << 30));
    Random::Seed(7);

    auto handle = ShakeTween::Position(t, 0.5f, 0.3f, 20, 90, true);
    // The raw pointer is good only while the tween lives, so LargestOffset is read after frame 29,
    // before the 0.5 s shake ends at frame 30.
    auto* shake = static_cast<ShakeTween*>(handle.Get());
    float farthest = 0;
    float lateFarthest = 0;
    for (int frame = 0; frame < 29; ++frame) {
        Frames(1);
        Vec3 off = t->LocalPosition() - Vec3(3, 4, -10);
        EXPECT_EQ(off.Z, 0.0f);
        farthest = std::max(farthest, off.Length());
        // Covers the last four sampled frames, 25 to 28, where the fade should have shrunk the
        // offset to under half of the peak.
        if (frame > 24) lateFarthest = std::max(lateFarthest, off.Length());
    }
    EXPECT_GT(farthest, 0.05f);                  // it moved
    EXPECT_LE(farthest, 0.3f * std::sqrt(2.0f)); // within strength on each axis
    EXPECT_LE(shake->LargestOffset(), 0.3f * std::sqrt(2.0f));
    EXPECT_LT(lateFarthest, farthest * 0.5f); // faded towards the end
    Frames(2);
    EXPECT_EQ(t->LocalPosition(), Vec3(3, 4, -10));
    EXPECT_FALSE(handle.IsActive());
    // The game's seeded numbers are untouched by shakes.
    EXPECT_EQ(static_cast<uint64_t>(Random::Range(0, 1 << 30)), before);

    // A scale shake keeps the shape (all axes together) and ends at the start scale.
    t->SetLocalScale(Vec3(1, 2, 1));
    ShakeTween::Scale(t, 0.3f, 0.2f);
    Frames(6);
    Vec3 s = t->LocalScale();
    // The same amount is added to both axes. Scaling in proportion would move Y twice as far as X
    // from a start of (1, 2, 1).
    EXPECT_NEAR(s.X - 1, s.Y - 2, 1e-5);
    Frames(20);
    EXPECT_EQ(t->LocalScale(), Vec3(1, 2, 1));
}

TEST_F(TweenKinds, SequencesRunStepsOnOneTimeline) {
    auto* t = GameObject::Create("Button")->GetTransform();
    std::vector<std::string> log;
    // Takes ownership of the step and hands it back, so it can wrap a Make call inside Append.
    // Linear easing makes the quarter-second values below easy to work out.
    auto linear = [](std::unique_ptr<Tween> step) {
        step->SetEase(Ease::Linear);
        return step;
    };
    auto seq = std::make_unique<TweenSequence>();
    seq->Append(linear(TweenSequence::MakeScale(t, {0.5f, 0.5f, 1}, 0.5f)));
    float value = 0;
    // Join starts this step together with the one appended before it, at 0 s, and being shorter it
    // adds nothing to the length.
    seq->Join(TweenSequence::MakeFloat(0, 10, 0.25f, [&](float v) { value = v; }));
    seq->AppendCallback([&] { log.push_back("half"); });
    auto back = linear(TweenSequence::MakeScale(t, {1, 1, 1}, 0.5f));
    back->SetOnComplete([&] { log.push_back("back"); });
    seq->Append(std::move(back));
    // Placed by absolute time, so it fires halfway through the second scale, which spans 0.5 s to
    // 1.0 s, although it is added after that step.
    seq->InsertCallback(0.75f, [&] { log.push_back("0.75"); });
    seq->AppendInterval(0.25f);
    // 0.5 + 0.5 + 0.25; the joined step and the callbacks add no time. It has to be read before
    // Play, which takes the sequence away.
    EXPECT_FLOAT_EQ(seq->Length(), 1.25f);
    bool done = false;
    TweenSequence::Play(std::move(seq)).OnComplete([&] { done = true; });

    Frames(15); // 0.25 s
    EXPECT_NEAR(t->LocalScale().X, 0.75f, 1e-3);
    EXPECT_FLOAT_EQ(value, 10.0f); // the joined step ran alongside and ended
    Frames(15);                    // 0.5 s
    EXPECT_NEAR(t->LocalScale().X, 0.5f, 1e-3);
    EXPECT_EQ(log, (std::vector<std::string>{"half"}));
    Frames(15); // 0.75 s: the second scale began from where the first ended
    // From 0.5 halfway to 1. Had the second scale taken its start value when it was built, at
    // scale 1, it would show 1 here.
    EXPECT_NEAR(t->LocalScale().X, 0.75f, 1e-3);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "0.75"}));
    Frames(15); // 1.0 s
    EXPECT_EQ(t->LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"half", "0.75", "back"}));
    EXPECT_FALSE(done); // the interval is still running
    Frames(15);
    EXPECT_TRUE(done);
}

TEST_F(TweenKinds, KillingASequenceStopsItsStepsOrCompletesThemInOrder) {
    auto* t = GameObject::Create("Panel")->GetTransform();
    std::vector<std::string> log;
    // Builds and plays a fresh two-second sequence on each call, since Play consumes the one it is
    // given. SetTarget lets KillTarget find the sequence through the transform.
    auto make = [&] {
        auto seq = std::make_unique<TweenSequence>();
        seq->Append(TweenSequence::MakeLocalMove(t, {1, 0, 0}, 1.0f));
        seq->AppendCallback([&] { log.push_back("moved"); });
        seq->Append(TweenSequence::MakeLocalMove(t, {1, 1, 0}, 1.0f));
        seq->SetTarget(t);
        return TweenSequence::Play(std::move(seq));
    };
    auto first = make();
    Frames(30);
    first.Kill();
    Vec3 at = t->LocalPosition();
    Frames(60);
    EXPECT_EQ(t->LocalPosition(), at);
    // The kill came at 0.5 s and the callback sits at 1 s, so a plain kill must not fire it.
    EXPECT_TRUE(log.empty());

    t->SetLocalPosition({0, 0, 0});
    make();
    Frames(30);
    // Counts the sequence as one tween, not its steps. Completing runs the remaining timeline in
    // order: the first move ends, the callback logs, and the second move ends at (1, 1, 0).
    EXPECT_EQ(Tweens::KillTarget(t, true), 1u);
    EXPECT_EQ(t->LocalPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"moved"}));
}

} // namespace
