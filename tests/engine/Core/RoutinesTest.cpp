/*
 * Runs small coroutines on the engine's frame loop and checks when they resume, in what order, and
 * how they end: by finishing, by being killed through handle, tag or owner, by an exception, or by
 * a reset. Routines::Run carries a routine to its first suspension at once; after that Frames
 * resumes it. The routines write to journals, counters and frame lists that belong to the test, so
 * one that is still running must be ended before those locals go out of scope.
 */
#include "engine/EngineFixture.h"

#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"
#include "engine/Core/Time.h"

#include <stdexcept>

using namespace Engine;

using Routines_ = EngineTest;

namespace {

// Free functions only: routines take their state by pointer (no references, no captures).
Routine WaitThenRecord(float seconds, std::vector<std::uint64_t>* frames) {
    co_await WaitSeconds(seconds);
    frames->push_back(Time::FrameCount());
}

// The name is taken by value so that it is kept in the coroutine's frame across suspensions.
// Steps("b", 1, j) writes "b0" inside Run and "b-end" in the next frame: count suspensions in all.
Routine Steps(std::string name, int count, Journal* j) {
    for (int i = 0; i < count; ++i) {
        j->push_back(name + std::to_string(i));
        co_await WaitFrame();
    }
    j->push_back(name + "-end");
}

// Counts its living instances. Held as a local of a coroutine, it shows whether the coroutine's
// frame was really destroyed and not just left unresumed.
struct Tracker {
    explicit Tracker(int* alive) : Alive(alive) { ++*Alive; }
    ~Tracker() { --*Alive; }
    int* Alive;
};

// Never ends by itself. The first tick happens inside Run, so ticks is 1 before any frame, and t
// stays alive until the routine is killed.
Routine Forever(int* alive, int* ticks) {
    Tracker t(alive);
    for (;;) {
        ++*ticks;
        co_await WaitFrame();
    }
}

// A routine gets its own handle this way: Run returns it only after the body has reached its first
// suspension, so the body may read this only after its first co_await.
RoutineHandle g_self;
Routine KillsItself(Journal* j) {
    j->push_back("before");
    co_await WaitFrame();
    j->push_back("resumed");
    // Kill cannot stop code that is running, so the next line still executes; the routine ends at
    // the co_await after it.
    Routines::Kill(g_self);
    j->push_back("after-kill");
    co_await WaitFrame();
    j->push_back("never");
}

// The victim's handle is read through the pointer only after the first suspension. A test can
// therefore start the killer first, giving it the earlier turn, and fill in the handle afterwards.
Routine KillsOthers(RoutineHandle* victim, std::string tag, Journal* j) {
    co_await WaitFrame();
    j->push_back("killer");
    Routines::Kill(*victim);
    Routines::KillTag(tag);
    co_await WaitFrame();
    j->push_back("killer-again");
}

Routine Outer(Journal* j) {
    j->push_back("outer-start");
    // Run is nested here: it writes "inner0" and returns at the inner routine's first suspension,
    // before the outer one goes on.
    RoutineHandle inner = Routines::Run(Steps("inner", 2, j));
    j->push_back("outer-after-run");
    co_await WaitRoutine(inner.Id);
    j->push_back("outer-after-inner");
}

Routine Throws(Journal* j) {
    j->push_back("throws");
    co_await WaitFrame();
    // Thrown after a suspension, so the exception arises while a frame resumes the routine and not
    // inside Run.
    throw std::runtime_error("routine failure");
}

} // namespace

TEST_F(Routines_, WaitSecondsResumesInTheFirstFrameWhoseTimeReachesTheTarget) {
    // Frame N sees Now() == N / 60. From time t, WaitSeconds(s) resumes in the first frame
    // with time >= t + s, never in the frame it was awaited in.
    struct Case {
        float Seconds;
        int StartFrame; // 0: before the first frame
        std::uint64_t Expected;
    };
    // Two seconds from frame 10 end at 10 + 120 = 130. For 0.02 s, frame 1 is at 0.0167, too
    // early, and frame 2 at 0.0333. Zero and negative waits still take one frame.
    const Case cases[] = {
        {1.0f, 0, 60}, {1.0f, 1, 61}, {0.5f, 0, 30}, {0.1f, 0, 6},  {0.0f, 0, 1},
        {0.0f, 3, 4},  {-1.0f, 0, 1}, {0.01f, 0, 1}, {0.02f, 0, 2}, {2.0f, 10, 130},
    };
    for (const auto& c : cases) {
        // Puts the clock and frame count back, since the expected frames are counted from zero in
        // each case.
        ResetForTests();
        std::vector<std::uint64_t> frames;
        Frames(c.StartFrame);
        Routines::Run(WaitThenRecord(c.Seconds, &frames));
        // Runs well past the latest expected frame, 130, so the size check also shows that the
        // routine resumed once only.
        Frames(200);
        ASSERT_EQ(frames.size(), 1u) << c.Seconds;
        EXPECT_EQ(frames[0], c.Expected) << "WaitSeconds(" << c.Seconds << ") from frame " << c.StartFrame;
    }
}

TEST_F(Routines_, TimeScaleStretchesGameSeconds) {
    std::vector<std::uint64_t> frames;
    // At half speed a frame adds 0.5 / 60 game seconds, so one second takes 120 frames instead of
    // 60.
    Time::SetTimeScale(0.5f);
    Routines::Run(WaitThenRecord(1.0f, &frames));
    Frames(130);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], 120u);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f / 60.0f);
}

TEST_F(Routines_, RunsSynchronouslyToFirstSuspensionThenOncePerFrameInStartOrder) {
    Journal j;
    Routines::Run(Steps("a", 2, &j));
    Routines::Run(Steps("b", 1, &j));
    EXPECT_EQ(j, (Journal{"a0", "b0"}));
    Frames(1);
    EXPECT_EQ(j, (Journal{"a0", "b0", "a1", "b-end"}));
    Frames(1);
    EXPECT_EQ(j.back(), "a-end");
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(Routines_, RoutineStartedFromARoutineRunsAtOnceAndCanBeAwaited) {
    Journal j;
    Routines::Run(Outer(&j));
    EXPECT_EQ(j, (Journal{"outer-start", "inner0", "outer-after-run"}));
    Frames(1); // outer still waiting
    EXPECT_EQ(j.back(), "inner1");
    Frames(1); // inner ends; outer was earlier in the pass, so it sees the end next frame
    EXPECT_EQ(j.back(), "inner-end");
    Frames(1);
    EXPECT_EQ(j.back(), "outer-after-inner");
}

TEST_F(Routines_, KillingItselfWhileResumedEndsAtTheNextSuspension) {
    Journal j;
    g_self = Routines::Run(KillsItself(&j));
    // Two more frames than the kill needs, to show that "never" is not written later either.
    Frames(3);
    EXPECT_EQ(j, (Journal{"before", "resumed", "after-kill"}));
    EXPECT_FALSE(Routines::IsRunning(g_self));
}

TEST_F(Routines_, KillingOthersAndATagDuringAPass) {
    Journal j;
    int alive = 0;
    int ticksA = 0;
    int ticksB = 0;
    RoutineHandle victim;
    RoutineHandle killer = Routines::Run(KillsOthers(&victim, "group", &j));
    // Started after the killer, so in frame 1 the killer's turn comes first and both Forever
    // routines are dead before theirs; each keeps the single tick from Run.
    victim = Routines::Run(Forever(&alive, &ticksA));
    RoutineHandle tagged = Routines::Run(Forever(&alive, &ticksB), "group");
    RoutineHandle untagged = Routines::Run(Steps("free", 3, &j), "other");
    EXPECT_EQ(alive, 2);
    Frames(1);
    EXPECT_EQ(ticksA, 1) << "killed before its turn in the same pass: not resumed";
    EXPECT_EQ(ticksB, 1);
    EXPECT_EQ(alive, 0) << "the frames are released, their locals destroyed";
    EXPECT_FALSE(Routines::IsRunning(victim));
    EXPECT_FALSE(Routines::IsRunning(tagged));
    EXPECT_TRUE(Routines::IsRunning(killer));
    EXPECT_TRUE(Routines::IsRunning(untagged));
    Frames(3);
    // Searched for instead of compared as a list, because the lines of the killer and the "free"
    // routine interleave.
    EXPECT_NE(std::find(j.begin(), j.end(), "killer-again"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "free-end"), j.end());
    ResetForTests(); // the routines point at this test's locals
}

TEST_F(Routines_, TagKillFromInsideTheTaggedRoutineItself) {
    int alive = 0;
    int ticks = 0;
    Journal j;
    RoutineHandle none;
    // The default handle names no routine, so only the tag does anything. It ends the running
    // killer at its next co_await, before "killer-again", and the other member of the group.
    Routines::Run(KillsOthers(&none, "self", &j), "self"); // kills its own tag
    Routines::Run(Forever(&alive, &ticks), "self");
    Frames(3);
    EXPECT_EQ(j, (Journal{"killer"}));
    EXPECT_EQ(Routines::Count(), 0u);
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines_, OwnerInactivePausesAndOwnerDestroyedKills) {
    int alive = 0;
    int ticks = 0;
    auto* parent = GameObject::Create("Parent");
    auto* owner = GameObject::Create("Owner", parent);
    RoutineHandle h = Routines::Run(Forever(&alive, &ticks), "", owner);
    EXPECT_EQ(ticks, 1);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    parent->SetActive(false);
    // Frames spent paused are not made up: ticks goes 1 in Run, 3 after two frames, still 3 after
    // these five, then 4.
    Frames(5);
    EXPECT_EQ(ticks, 3) << "not resumed while the owner is inactive in hierarchy";
    EXPECT_TRUE(Routines::IsRunning(h));
    parent->SetActive(true);
    Frames(1);
    EXPECT_EQ(ticks, 4);
    GameObject::Destroy(parent);
    EXPECT_TRUE(Routines::IsRunning(h)) << "dies with the owner, at the end of the frame";
    Frames(1);
    EXPECT_EQ(ticks, 4) << "an owner being destroyed no longer runs its routines";
    EXPECT_FALSE(Routines::IsRunning(h));
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines_, KillOwnerEndsOnlyThatOwnersRoutines) {
    int alive = 0;
    int ticks = 0;
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    RoutineHandle ha = Routines::Run(Forever(&alive, &ticks), "", a);
    RoutineHandle hb = Routines::Run(Forever(&alive, &ticks), "", b);
    RoutineHandle hn = Routines::Run(Forever(&alive, &ticks));
    // Three routines were alive; hb has another owner and hn has none, so alive drops to 2 only.
    Routines::KillOwner(a);
    EXPECT_FALSE(Routines::IsRunning(ha));
    EXPECT_TRUE(Routines::IsRunning(hb));
    EXPECT_TRUE(Routines::IsRunning(hn));
    EXPECT_EQ(alive, 2);
    ResetForTests(); // the routines point at this test's locals
}

TEST_F(Routines_, CallDelayedTimingAndOwnership) {
    std::vector<std::uint64_t> calls;
    // Half a second from time 0 is frame 30. The values 1000 and 2000 below are markers that would
    // show in calls if a cancelled call still ran.
    Routines::CallDelayed(0.5f, [&] { calls.push_back(Time::FrameCount()); });
    auto* owner = GameObject::Create("Owner");
    Routines::CallDelayed(
        0.25f, [&] { calls.push_back(1000); }, owner);
    // The owner goes at the end of frame 1, long before its call would be due at 0.25 s, in frame
    // 15.
    GameObject::Destroy(owner);
    RoutineHandle killed = Routines::CallDelayed(0.1f, [&] { calls.push_back(2000); });
    Routines::Kill(killed);
    Frames(60);
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{30}));
}

TEST_F(Routines_, AFailingRoutineIsLoggedAndEndsAlone) {
    long long errorsBefore = Log::ErrorCount();
    Journal j;
    RoutineHandle bad = Routines::Run(Throws(&j));
    RoutineHandle good = Routines::Run(Steps("ok", 3, &j));
    // Both routines are resumed in this frame, the failing one first, so good also shows that the
    // pass goes on after an exception.
    Frames(1);
    EXPECT_FALSE(Routines::IsRunning(bad));
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1);
    EXPECT_TRUE(Routines::IsRunning(good));
    Frames(3);
    EXPECT_EQ(j.back(), "ok-end");
}

TEST_F(Routines_, ResetKillsEverythingAndReleasesFrames) {
    int alive = 0;
    int ticks = 0;
    Routines::Run(Forever(&alive, &ticks), "a");
    Routines::Run(Forever(&alive, &ticks));
    EXPECT_EQ(Routines::Count(), 2u);
    ResetForTests();
    EXPECT_EQ(Routines::Count(), 0u);
    EXPECT_EQ(alive, 0);
    // A default Routine holds no coroutine; Run answers with a handle whose Id is 0, the value for
    // no routine.
    EXPECT_FALSE(Routines::Run(Routine{}).Id != 0) << "an empty routine is refused";
}
