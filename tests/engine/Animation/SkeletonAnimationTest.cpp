/*
 * Plays animations on a SkeletonAnimation frame by frame and checks which callbacks fire, in what
 * order and at which frame, and the pose the bones end in. The fixture's handlers on the
 * component's Complete and End events write to a shared journal, and Note adds the frame number
 * for callbacks set on a single entry. Events fired by the clip itself are read from log instead.
 * The frame counts rest on a step of 1/60 s, under which Attack takes 30 frames.
 */
#include "engine/Animation/AnimationFixture.h"

#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/SkeletonAnimation.h"
#include "engine/Resources/Resources.h"

using namespace Engine;

namespace {

class SkeletonAnimationTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        skeleton = hero->AddComponent<SkeletonAnimation>();
        skeleton->SetController(Resources::Load<AnimatorController>("Anim/Hero/Hero"));
        // The callback set on an entry runs before this one, so the entry's own line comes first
        // in the journal.
        skeleton->Complete.Subscribe([this](TrackEntry& e) { journal.push_back("complete " + e.Name); });
        skeleton->End.Subscribe([this](TrackEntry& e) { journal.push_back("end " + e.Name); });
    }
    // Journal entries with the frame they were written in.
    std::function<void(TrackEntry&)> Note(std::string what) {
        return [this, what](TrackEntry&) { journal.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    }

    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> journal;
};

TEST_F(SkeletonAnimationTest, AOneShotCompletesOnceAndHoldsItsLastPose) {
    auto& entry = skeleton->SetAnimation(0, "Attack", false);
    entry.Complete = Note("entry complete");
    Frames(60);
    EXPECT_EQ(journal, (std::vector<std::string>{"entry complete@30", "complete Attack"}));
    EXPECT_EQ(log->Heard, (std::vector<std::string>{"Hit", "Done"})) << "clip events reach the object";
    EXPECT_FLOAT_EQ(Arm()->LocalRotation(), 90.0f);
    ASSERT_TRUE(skeleton->GetCurrent(0));
    EXPECT_EQ(skeleton->GetCurrent(0)->Name, "Attack");
}

TEST_F(SkeletonAnimationTest, AQueuedAnimationFollowsWhenThePreviousEndsAndLoopsCompleteEachLoop) {
    skeleton->SetAnimation(0, "Attack", false);
    auto& walk = skeleton->AddAnimation(0, "Walk", true, 0);
    walk.Complete = Note("walk loop");
    Frames(30);
    EXPECT_EQ(skeleton->GetCurrent(0)->Name, "Walk") << "takes over when Attack ends";
    EXPECT_EQ(journal, (std::vector<std::string>{"complete Attack", "end Attack"}));
    journal.clear();
    // Walk took over at frame 30 and 0.4 s is 24 frames, hence 54 and 78; the 49th frame is one to
    // spare.
    Frames(49); // 0.8 s of a 0.4 s loop, counted from the frame after the hand-over
    EXPECT_EQ(journal, (std::vector<std::string>{"walk loop@54", "complete Walk", "walk loop@78", "complete Walk"}));
    EXPECT_FLOAT_EQ(Arm()->LocalRotation(), 0.0f) << "Walk leaves the arm at rest";
}

TEST_F(SkeletonAnimationTest, APositiveDelayCountsFromThePreviousStartAndANegativeOneCutsItsEnd) {
    struct Case {
        float delay;
        int framesBefore; // frames until Idle has taken over
    };
    // Attack lasts 0.5 s: 0.1 s after its start is frame 6, 0.25 s before its end is frame 15, and
    // 0 means its end, frame 30. SetAnimation in the loop throws out the Idle of the case before.
    for (Case c : {Case{0.1f, 6}, Case{-0.25f, 15}, Case{0.0f, 30}}) {
        SCOPED_TRACE(c.delay);
        skeleton->SetAnimation(0, "Attack", false);
        skeleton->AddAnimation(0, "Idle", true, c.delay);
        Frames(c.framesBefore - 1);
        EXPECT_EQ(skeleton->GetCurrent(0)->Name, "Attack");
        Frames(1);
        EXPECT_EQ(skeleton->GetCurrent(0)->Name, "Idle");
    }
}

TEST_F(SkeletonAnimationTest, SettingReplacesTheTrackAndDropsItsQueue) {
    auto& first = skeleton->SetAnimation(0, "Walk", true);
    first.End = Note("walk end");
    skeleton->AddAnimation(0, "Attack", false, 0.1f);
    // Walk ends inside this call, before a frame has run, hence walk end@0. Had the queue
    // survived, Attack would have begun at frame 6 and reached its Hit by frame 30.
    skeleton->SetAnimation(0, "Idle", true);
    Frames(30);
    EXPECT_EQ(skeleton->GetCurrent(0)->Name, "Idle");
    EXPECT_EQ(journal, (std::vector<std::string>{"walk end@0", "end Walk"}));
    EXPECT_TRUE(log->Heard.empty()) << "the queued attack never played";
}

TEST_F(SkeletonAnimationTest, AnEmptyTrackWaitsOutTheDelay) {
    skeleton->AddAnimation(1, "Attack", false, 0.5f);
    Frames(30);
    EXPECT_TRUE(log->Heard.empty());
    Frames(31);
    EXPECT_EQ(log->Heard, (std::vector<std::string>{"Hit", "Done"}));
}

TEST_F(SkeletonAnimationTest, AnUnknownAnimationCompletesAtOnceSoWaitersGoOn) {
    auto& entry = skeleton->SetAnimation(0, "NoSuchAnimation", false);
    entry.Complete = Note("done");
    // The entry completes in the first frame, not inside SetAnimation, so a callback set after
    // that call is still heard.
    Frames(1);
    EXPECT_EQ(journal.front(), "done@1");
}

TEST_F(SkeletonAnimationTest, CallbacksMaySetAnimationsOrDestroyTheObject) {
    auto& start = skeleton->SetAnimation(0, "Attack", false);
    start.Complete = [this](TrackEntry&) {
        // Replacing Attack from its own callback ends it at once, so end Attack is written before
        // the component's complete Attack. The old entry must stay readable until that second
        // handler has used its name.
        auto& end = skeleton->SetAnimation(0, "Fade", false);
        end.Complete = [this](TrackEntry&) { GameObject::Destroy(hero); };
    };
    Ref<GameObject> alive(hero);
    Frames(60);
    EXPECT_FALSE(alive);
    EXPECT_EQ(journal, (std::vector<std::string>{"end Attack", "complete Attack", "complete Fade"}))
        << "the object goes at the end of the Fade's frame";
}

TEST_F(SkeletonAnimationTest, TimeScaleZeroFreezesEveryTrack) {
    skeleton->SetAnimation(0, "Attack", false);
    Frames(5);
    float pose = Arm()->LocalRotation();
    skeleton->SetTimeScale(0);
    Frames(60);
    EXPECT_FLOAT_EQ(Arm()->LocalRotation(), pose);
    EXPECT_TRUE(log->Heard.empty());
    skeleton->SetTimeScale(2);
    // Eight frames at double speed add 16 to the 5 already played: 21 frames, or 0.35 s, past Hit
    // but short of Done.
    Frames(8);
    EXPECT_EQ(log->Heard, std::vector<std::string>{"Hit"});
}

TEST_F(SkeletonAnimationTest, HigherTracksApplyOverLowerOnes) {
    skeleton->SetAnimation(0, "Idle", true);
    skeleton->SetAnimation(1, "Attack", false);
    Frames(30);
    EXPECT_FLOAT_EQ(Arm()->LocalRotation(), 90.0f);
    EXPECT_NEAR(Body()->LocalPosition().Y, 0.5f, 1e-3f) << "track 0 still moves the body";
    // No frame runs before the next check, so ClearTrack itself must put the arm back to what
    // track 0 gives.
    skeleton->ClearTrack(1);
    EXPECT_FLOAT_EQ(Arm()->LocalRotation(), 0.0f);
    EXPECT_EQ(journal.back(), "end Attack");
}

} // namespace
