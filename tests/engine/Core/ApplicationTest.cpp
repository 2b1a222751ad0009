#include "engine/EngineFixture.h"

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/FrameHooks.h"
#include "engine/Core/FramePacer.h"
#include "engine/Core/Routines.h"
#include "engine/Core/SceneManager.h"
#include "engine/Graphics/Letterbox.h"
#include "engine/Graphics/NullRenderer.h"
#include "engine/Tweens/Tweens.h"

#include <cstdlib>
#include <functional>
#include <optional>

using namespace Engine;

using Frame = EngineTest;

namespace {
// Writes one line for each frame it is resumed in and has no end of its own. The journal is held
// by pointer, so it must outlive the routine.
Routine Note(std::vector<std::string>* j) {
    for (;;) {
        co_await WaitFrame();
        j->push_back("routine");
    }
}

// Sets or clears an environment variable for one scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : _name(name) {
        // The value is copied, because the pointer from getenv may no longer be valid once setenv
        // or unsetenv changes the variable.
        if (const char* old = std::getenv(name)) _old = old;
        // A null value means the variable is absent, which is not the same as being set to an
        // empty string.
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvOverride() {
        // A variable that did not exist before is removed again instead of being left empty.
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* _name;
    std::optional<std::string> _old;
};
} // namespace

TEST_F(Frame, PhasesRunInOrder) {
    std::vector<FrameHooks::Id> hooks;
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::BeforeFrame, "before"},       {FramePhase::AfterInput, "input"},
        {FramePhase::AfterUpdate, "after-update"}, {FramePhase::AfterTweens, "after-tweens"},
        {FramePhase::AfterLateUpdate, "triggers"}, {FramePhase::Draw, "draw"},
        {FramePhase::EndOfFrame, "end"},
    };
    for (auto [phase, name] : phases) {
        // The name is copied into the hook as a string of its own, so it does not depend on the
        // loop variable.
        hooks.push_back(FrameHooks::Add(phase, [this, name = std::string(name)] { j.push_back(name); }));
    }
    auto* rec = GameObject::Create("A")->AddComponent<Recorder>(&j, "a");
    rec->OnUpdateDo = [](Recorder* self) {
        // The count has already gone up when Update runs, so this fires in the second frame, the
        // one whose journal is compared.
        if (Time::FrameCount() == 2) GameObject::Destroy(self->Owner());
    };
    Frames(1);
    Routines::Run(Note(&j));
    Tweens::Float(0, 1, 1, [this](float) { j.push_back("tween"); });
    // Drops what the first frame and the setup wrote, leaving the second frame alone in the
    // journal.
    j.clear();
    Frames(1);
    for (auto id : hooks) FrameHooks::Remove(id);
    // The component destroys its object in Update, so it gets no LateUpdate in that frame.
    EXPECT_EQ(j, (Journal{"before", "input", "a:Update", "after-update", "routine", "tween", "after-tweens", "triggers",
                          "draw", "a:OnDisable", "a:OnDestroy", "end"}));
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (Journal{"routine", "tween"})) << "removed hooks are not called again";
    auto& null = dynamic_cast<NullRenderer&>(app->Screen());
    EXPECT_EQ(null.FramesDrawn(), 3);
    // The routine has no end and writes through a pointer to j, so the world is reset while j
    // still exists.
    ResetForTests();
}

TEST_F(Frame, FixedClockAdvancesTimeAndFrameCount) {
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(Time::Now(), 0.0f);
    Frames(120);
    EXPECT_EQ(Time::FrameCount(), 120u);
    // 120 steps of 1/60 s make 2 s. The two steps of 0.5 s below add 1 s, so changing the step
    // keeps the time already counted.
    EXPECT_NEAR(Time::NowDouble(), 2.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60.0f);
    app->SetFixedStep(0.5);
    Frames(2);
    EXPECT_NEAR(Time::NowDouble(), 3.0, 1e-9);
}

TEST_F(Frame, RunStopsOnQuitOrWhenTheCallbackSaysSo) {
    int frames = 0;
    // Asked before each frame: the sixth call sees 6 and returns false, so five frames have run.
    app->Run([&] { return ++frames <= 5; });
    EXPECT_EQ(Time::FrameCount(), 5u);

    auto* quitter = GameObject::Create("Q")->AddComponent<Recorder>(&j, "q");
    quitter->OnUpdateDo = [](Recorder*) {
        // The count goes on from the 5 frames above, so this is the third frame of the second Run,
        // and no ninth one starts.
        if (Time::FrameCount() == 8) Application::RequestQuit();
    };
    app->Run();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Time::FrameCount(), 8u);
    // The request is global and would end the next Run if it stayed set.
    ResetForTests();
    EXPECT_FALSE(Application::QuitRequested());
}

namespace {
// Writes "released" when the coroutine frame that holds it is destroyed.
struct ReleaseNote {
    std::vector<std::string>* j;
    ~ReleaseNote() { j->push_back("released"); }
};
Routine WaitForever(std::vector<std::string>* j) {
    // Lives in the coroutine frame while the routine is suspended, so its destructor shows when
    // that frame is freed.
    ReleaseNote note{j};
    for (;;) co_await WaitSeconds(60.0f);
}
} // namespace

TEST_F(Frame, ShutdownReleasesRoutinesStillWaiting) {
    Routines::Run(WaitForever(&j));
    // Three frames are 0.05 s, far short of the 60 s wait, so the routine is still suspended when
    // Shutdown comes.
    Frames(3);
    ASSERT_TRUE(j.empty());
    app->Shutdown();
    EXPECT_EQ(j, (Journal{"released"}));
    EXPECT_EQ(Routines::Count(), 0u);
}

namespace {
// Notes its destruction, and whether the application still ran at that moment.
class ShutdownWitness : public Component {
public:
    std::vector<std::string>* J = nullptr;
    // Current() must still return the application here, so Shutdown has to destroy the objects
    // before it gives up that pointer.
    void OnDestroy() override { J->push_back(Application::Current() ? "destroyed while running" : "destroyed late"); }
};
} // namespace

// Pooled objects survive scene loads; their components unsubscribe from services that die at
// process exit, so they must go while those still live.
TEST_F(Frame, ShutdownDestroysObjectsKeptAcrossScenes) {
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    keeper->AddComponent<ShutdownWitness>()->J = &j;
    // An ordinary object stands beside the kept one, so both kinds have to go in the same
    // Shutdown.
    GameObject::Create("InScene")->AddComponent<ShutdownWitness>()->J = &j;
    Frames(2);
    app->Shutdown();
    EXPECT_EQ(j, (Journal{"destroyed while running", "destroyed while running"}));
    EXPECT_EQ(GameObject::Find("Keeper"), nullptr);
}

TEST_F(Frame, ResetClearsTheWholeWorld) {
    SceneManager::Register("S", [] { GameObject::Create("InScene"); });
    SceneManager::LoadScene("S");
    // Gives the requested scene time to load, so that the reset has an active scene and its object
    // to clear.
    Frames(3);
    GameObject::DontDestroyOnLoad(GameObject::Create("Survivor"));
    Time::SetTimeScale(2.0f);
    ResetForTests();
    EXPECT_EQ(GameObject::Find("Survivor"), nullptr) << "survivors go too";
    EXPECT_EQ(GameObject::Find("InScene"), nullptr);
    EXPECT_FALSE(SceneManager::IsRegistered("S"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(Frame, AHiddenWindowGetsNoFramesWhileTheGameGoesOn) {
    // Casting to a reference throws if the backend is of another type, so a wrong setup fails here
    // and not at a later check.
    auto& backend = dynamic_cast<HeadlessBackend&>(app->GetBackend());
    int draws = 0;
    int updates = 0;
    const FrameHooks::Id drawHook = FrameHooks::Add(FramePhase::Draw, [&] { ++draws; });
    const FrameHooks::Id updateHook = FrameHooks::Add(FramePhase::AfterUpdate, [&] { ++updates; });
    Frames(3);
    const long long shown = app->FramesPresented();
    const long long drawn = app->Screen().FramesDrawn();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(draws, 3);

    backend.SetVisible(false);
    const float before = Time::Now();
    Frames(5);
    EXPECT_EQ(app->FramesPresented(), shown);
    EXPECT_EQ(app->Screen().FramesDrawn(), drawn) << "nothing drawn while minimised";
    EXPECT_EQ(draws, 3);
    // 3 visible and 5 hidden frames: AfterUpdate hooks run in both, Draw hooks only in the visible
    // ones.
    EXPECT_EQ(updates, 8) << "logic keeps stepping";
    EXPECT_GT(Time::Now(), before);

    backend.SetVisible(true);
    Frames(1);
    EXPECT_EQ(app->FramesPresented(), shown + 1);
    EXPECT_EQ(draws, 4);
    // Both hooks refer to local counters, so they must be gone before the test returns.
    FrameHooks::Remove(drawHook);
    FrameHooks::Remove(updateHook);
}

namespace {
// A frame loop on a fake clock: each frame costs `work` seconds, then waits as the pacer says
// (the sleep overshooting by `overshoot(frame)`) and presents.
struct Loop {
    double work = 0.001;
    double seconds = 3.0;
    double stallAt = -1.0; // one extra 0.5 s of work at this time
    std::function<double(int)> overshoot = [](int) { return 0.0; };
    std::function<void(FramePacer&, double)> beforeFrame = [](FramePacer&, double) {};
};

struct Present {
    double at;
    int cap;       // the cap in force
    int perSecond; // the pacer's counter right after it
};

// Plays frames until the clock reaches loop.seconds and records the state after each present. Time
// moves only by work, stall, wait and overshoot, so a run gives the same numbers on a machine of
// any speed. The end is tested before a frame begins, so the last present may fall a little past
// it.
std::vector<Present> RunLoop(FramePacer& pacer, const Loop& loop) {
    std::vector<Present> presents;
    double now = 0.0;
    bool stalled = false;
    for (int frame = 0; now < loop.seconds; ++frame) {
        // Runs before the work, so a cap set here already applies to this frame's delay.
        loop.beforeFrame(pacer, now);
        now += loop.work;
        // A negative stallAt turns the stall off, and the flag keeps it to a single frame.
        if (loop.stallAt >= 0.0 && !stalled && now >= loop.stallAt) {
            now += 0.5;
            stalled = true;
        }
        const double wait = pacer.Delay(now);
        // The overshoot is added only after a real wait, since a sleep that was not taken cannot
        // wake late.
        if (wait > 0.0) now += wait + loop.overshoot(frame);
        // The pacer is told the time actually reached, late waking included, not the time it asked
        // for.
        pacer.Presented(now);
        presents.push_back({now, pacer.Cap(), pacer.PerSecond()});
    }
    return presents;
}

std::vector<double> Times(const std::vector<Present>& presents) {
    std::vector<double> times;
    for (const auto& p : presents) times.push_back(p.at);
    return times;
}

std::vector<double> PacedLoop(FramePacer& pacer, double work, double seconds, double stallAt = -1.0) {
    Loop loop;
    loop.work = work;
    loop.seconds = seconds;
    loop.stallAt = stallAt;
    return Times(RunLoop(pacer, loop));
}

// The most presents inside any one-second span [t, t + 1) of those from `from` on.
int BusiestSecond(const std::vector<double>& presents, double from = -1e9, double until = 1e9) {
    int most = 0;
    for (size_t i = 0; i < presents.size(); ++i) {
        // Spans start at a present, which is enough to find the busiest one, and must fit whole
        // before until: with until at 2.5, a span from 1.6 is left out.
        if (presents[i] < from || presents[i] + 1.0 > until) continue;
        size_t k = i;
        while (k < presents.size() && presents[k] < presents[i] + 1.0) ++k;
        // k is the first present outside the span, so presents at 0, 0.5 and 1.0 count as 2 for
        // the span from 0.
        most = std::max(most, static_cast<int>(k - i));
    }
    return most;
}
} // namespace

TEST(FramePacerTest, SteadyFramesShorterThanAPeriodGiveExactlyTheCapEverySecond) {
    // All four are shorter than the period of 1/30 s, about 0.0333 s; 0.03 comes closest and
    // leaves some 3 ms to wait.
    for (double work : {0.0005, 1.0 / 144, 1.0 / 60, 0.03}) {
        SCOPED_TRACE(work);
        FramePacer pacer;
        pacer.SetCap(30);
        auto presents = RunLoop(pacer, {.work = work, .seconds = 6.0});
        EXPECT_EQ(BusiestSecond(Times(presents)), 30);
        // Every whole second counted, from the second one on, holds the cap exactly.
        for (const auto& p : presents) {
            if (p.at >= 1.0) {
                EXPECT_EQ(p.perSecond, 30) << "at " << p.at;
            }
        }
        EXPECT_NEAR(static_cast<double>(presents.size()), 6.0 * 30, 1.0);
    }
}

TEST(FramePacerTest, OvershootingSleepsLoseNoFramesAndNeverExceedTheCap) {
    // Sleeps that wake up to 3 ms late, in a fixed irregular pattern, and an odd frame late by
    // most of a period: the grid keeps the rate, the one-second rule keeps any second to the cap.
    Loop loop{.work = 0.004, .seconds = 8.0};
    // Frames 5, 22, 39 and so on wake 25 ms late. The others take 0 to 3 ms from frame * 7 % 4:
    // frames 1 to 4 give 3, 2, 1 and 0 ms.
    loop.overshoot = [](int frame) { return frame % 17 == 5 ? 0.025 : 0.001 * (frame * 7 % 4); };
    FramePacer pacer;
    pacer.SetCap(30);
    auto presents = RunLoop(pacer, loop);
    EXPECT_LE(BusiestSecond(Times(presents)), 30);
    for (const auto& p : presents) {
        if (p.at < 1.0) continue;
        EXPECT_LE(p.perSecond, 30) << "at " << p.at;
        EXPECT_GE(p.perSecond, 29) << "at " << p.at;
    }
    // 240 presents would fill 8 s at the cap, and the late wakings may cost 3 of them at most.
    EXPECT_GE(static_cast<double>(presents.size()), 8.0 * 30 - 3);
}

TEST(FramePacerTest, SlowFramesAreNeverDelayedAndNoCapMeansNoWait) {
    FramePacer slow;
    slow.SetCap(30);
    // 0.05 s of work is longer than the period, so the pacer should add nothing and the rate is 1
    // / 0.05 = 20.
    auto presents = PacedLoop(slow, 0.05, 2.0);
    for (size_t i = 1; i < presents.size(); ++i) EXPECT_NEAR(presents[i] - presents[i - 1], 0.05, 1e-9);
    EXPECT_NEAR(slow.PerSecond(), 20, 1);

    FramePacer open;
    // No cap is set on this pacer, so the 4 ms of work alone decide the rate: 1 / 0.004 = 250.
    PacedLoop(open, 0.004, 2.0);
    EXPECT_NEAR(open.PerSecond(), 250, 1);
    EXPECT_EQ(open.Delay(10.0), 0.0);
}

TEST(FramePacerTest, AStallDoesNotBringABurstAfterIt) {
    FramePacer pacer;
    pacer.SetCap(30);
    auto presents = PacedLoop(pacer, 0.001, 3.0, 1.2);
    // Catching up after the stall would show here as a gap shorter than 1/30 s.
    for (size_t i = 1; i < presents.size(); ++i) EXPECT_GE(presents[i] - presents[i - 1], 1.0 / 30 - 1e-9) << i;
    EXPECT_LE(BusiestSecond(presents), 30);

    // The grid starts again from the late frame: the rate right after it is the cap again.
    size_t late = 1;
    while (late < presents.size() && presents[late] - presents[late - 1] < 0.4) ++late;
    // Also keeps the index late + 30 below within the vector.
    ASSERT_LT(late + 31, presents.size()) << "the stall shows as one long gap";
    // Thirty periods of 1/30 s after the late present make exactly one second.
    EXPECT_NEAR(presents[late + 30] - presents[late], 1.0, 1e-6);
}

TEST(FramePacerTest, ACapChangedMidwayHoldsEachSecondToTheCapInForce) {
    // 30 a second, then 20 from t = 2.5, then 60 from t = 4.5, then no cap from t = 6.5.
    Loop loop{.work = 0.002, .seconds = 8.0};
    loop.beforeFrame = [](FramePacer& pacer, double now) {
        // Called for every frame, mostly with the cap already in force, so setting the same cap
        // again must not restart the grid. 0 stands for no cap.
        pacer.SetCap(now < 2.5 ? 30 : now < 4.5 ? 20 : now < 6.5 ? 60 : 0);
    };
    FramePacer pacer;
    auto presents = RunLoop(pacer, loop);
    auto times = Times(presents);
    EXPECT_EQ(BusiestSecond(times, 0.0, 2.5), 30);
    // These spans may straddle the change at 2.5 s, where presents made under 30 and under 20
    // meet.
    EXPECT_LE(BusiestSecond(times, 1.5, 4.5), 30) << "no burst as the cap goes down";
    EXPECT_EQ(BusiestSecond(times, 2.5, 4.5), 20);
    EXPECT_LE(BusiestSecond(times, 4.5, 6.5), 60);
    EXPECT_GE(BusiestSecond(times, 4.5, 6.5), 59);
    // 2 ms of work allows 500 a second; 400 leaves a wide margin.
    EXPECT_GE(BusiestSecond(times, 6.5, 8.0), 400) << "no cap: every frame goes out";
    // The counter, read just after a whole second under one cap.
    auto countedAt = [&](double t) {
        for (const auto& p : presents)
            if (p.at >= t) return p.perSecond;
        // No present at or after t: -1 fails the checks below instead of passing for a count.
        return -1;
    };
    EXPECT_EQ(countedAt(2.4), 30);
    EXPECT_EQ(countedAt(4.4), 20);
    EXPECT_GE(countedAt(6.4), 59);
    EXPECT_LE(countedAt(6.4), 60);
}

TEST(FramePacerTest, SecondsWithoutPresentsCountNothing) {
    FramePacer pacer;
    pacer.SetCap(30);
    auto presents = PacedLoop(pacer, 0.001, 2.5);
    EXPECT_EQ(pacer.PerSecond(), 30);
    // Just past 2.5 s, so the presents stop about half way through the third second and that
    // second closes with roughly half the cap.
    const double last = presents.back();
    // Hidden: frames go on without presents; the counter closes the seconds as they end.
    pacer.Roll(last + 0.2);
    EXPECT_EQ(pacer.PerSecond(), 30) << "the second under way is not closed yet";
    pacer.Roll(last + 1.0);
    EXPECT_LT(pacer.PerSecond(), 30) << "the second the presents stopped in counts only its own";
    pacer.Roll(last + 2.1);
    EXPECT_EQ(pacer.PerSecond(), 0);
    // More than five seconds pass in a single call, and the ones skipped over must count as empty.
    pacer.Roll(last + 7.3);
    EXPECT_EQ(pacer.PerSecond(), 0);
    // Shown again: the grid starts from the first present, and whole seconds count the cap again.
    double now = last + 7.4;
    // 75 presents at 30 a second span about 2.5 s, enough for a full second to begin and end after
    // the gap.
    for (int i = 0; i < 75; ++i) {
        now += pacer.Delay(now) + 0.001;
        pacer.Presented(now);
    }
    EXPECT_EQ(pacer.PerSecond(), 30);
}

TEST(ApplicationDisplay, HasDisplayFollowsTheEnvironment) {
    struct Case {
        const char* Display;
        const char* Wayland;
        const char* Driver;
        bool Expected;
    };
    // Null leaves a variable unset and an empty one counts as no display. The offscreen and dummy
    // drivers rule a display out even when DISPLAY is set, while x11 does not.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false}, {":99", nullptr, nullptr, true},      {nullptr, "wayland-0", nullptr, true},
        {"", "", nullptr, false},           {":99", nullptr, "offscreen", false}, {":99", nullptr, "dummy", false},
        {":99", nullptr, "x11", true},
    };
    for (const auto& c : cases) {
        // All three are overridden in each case, so the machine's own settings cannot leak in, and
        // they are restored when the pass ends.
        EnvOverride d("DISPLAY", c.Display);
        EnvOverride w("WAYLAND_DISPLAY", c.Wayland);
        EnvOverride v("SDL_VIDEODRIVER", c.Driver);
        EXPECT_EQ(Application::HasDisplay(), c.Expected)
            << (c.Display ? c.Display : "-") << " " << (c.Wayland ? c.Wayland : "-") << " "
            << (c.Driver ? c.Driver : "-");
    }
}

TEST(LetterboxFit, MapsWindowPixelsToReferenceCoordinates) {
    struct Case {
        int W, H;
        Rect Viewport;
        Vec2 Window;
        Vec2 Reference;
    };
    // The smaller of the two ratios sets the scale. At 1000 x 1024 it is 0.5, so the picture is
    // 461 wide and each side bar (1000 - 461) / 2 = 269.5; at 461 x 2000 the bars are (2000 -
    // 1024) / 2 = 488 high.
    const Case cases[] = {
        {461, 1024, {0, 0, 461, 1024}, {461, 1024}, {922, 2048}},      // exact half size
        {1000, 1024, {269.5f, 0, 461, 1024}, {269.5f, 0}, {0, 0}},     // bars left and right
        {461, 2000, {0, 488, 461, 1024}, {230.5f, 1000}, {461, 1024}}, // bars top and bottom
        {922, 2048, {0, 0, 922, 2048}, {100, 200}, {100, 200}},        // reference size
    };
    for (const auto& c : cases) {
        Letterbox box = Letterbox::Fit(c.W, c.H, 922, 2048);
        EXPECT_NEAR(box.Viewport.X, c.Viewport.X, 1e-3f) << c.W << "x" << c.H;
        EXPECT_NEAR(box.Viewport.Y, c.Viewport.Y, 1e-3f) << c.W << "x" << c.H;
        EXPECT_NEAR(box.Viewport.Width, c.Viewport.Width, 1e-3f) << c.W << "x" << c.H;
        EXPECT_NEAR(box.Viewport.Height, c.Viewport.Height, 1e-3f) << c.W << "x" << c.H;
        // The bar is taken off before dividing by the scale: in the third case y is (1000 - 488) /
        // 0.5 = 1024.
        Vec2 r = box.WindowToReference(c.Window);
        EXPECT_NEAR(r.X, c.Reference.X, 1e-2f) << c.W << "x" << c.H;
        EXPECT_NEAR(r.Y, c.Reference.Y, 1e-2f) << c.W << "x" << c.H;
        // Mapping back must give the starting pixel, so the two directions have to use the same
        // offset and scale.
        Vec2 back = box.ReferenceToWindow(r);
        EXPECT_NEAR(back.X, c.Window.X, 1e-2f);
        EXPECT_NEAR(back.Y, c.Window.Y, 1e-2f);
    }
    // A window of size 0 would give a scale of 0, and mapping to reference coordinates divides by
    // it, so 1 is used instead.
    Letterbox degenerate = Letterbox::Fit(0, 0, 922, 2048);
    EXPECT_EQ(degenerate.Scale, 1.0f) << "a minimised window does not divide by zero";
}

TEST(LetterboxLargestWindow, TheTallestPortraitWindowTheRoomHolds) {
    struct Case {
        int AvailableW, AvailableH;
        int W, H;
        const char* Why;
    };
    const Case cases[] = {
        {1920, 1050, 473, 1050, "a landscape desktop: the height decides"},
        {2560, 1400, 630, 1400, "a larger landscape desktop"},
        {1080, 2400, 1080, 2398, "a phone-shaped display: the width decides"},
        {922, 2048, 922, 2048, "exactly the reference"},
        {400, 5000, 400, 888, "a narrow column"},
        {0, 1000, 0, 0, "no room at all"},
    };
    for (const auto& c : cases) {
        Letterbox::Size s = Letterbox::LargestWindow(c.AvailableW, c.AvailableH, 922, 2048);
        EXPECT_EQ(s.Width, c.W) << c.Why;
        EXPECT_EQ(s.Height, c.H) << c.Why;
        EXPECT_LE(s.Width, c.AvailableW) << c.Why;
        EXPECT_LE(s.Height, c.AvailableH) << c.Why;
        if (s.Height > 0) {
            EXPECT_NEAR(static_cast<double>(s.Width) / s.Height, 922.0 / 2048.0, 1.0 / s.Height) << c.Why;
        }
    }
}
