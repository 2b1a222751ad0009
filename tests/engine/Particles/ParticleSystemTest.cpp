#include "engine/Backends/Sdl/SdlRenderer.h"
#include "engine/EngineFixture.h"
#include "engine/Graphics/PictureFixture.h"
#include "engine/Resources/TempStore.h"

#include "engine/Core/Random.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"

using namespace Engine;

namespace {

// Sits on the same object as the particle system and counts the stop callbacks, so that a missing
// call and a repeated one both show up.
class StopCounter : public Component, public ParticleStopReceiver {
public:
    int Stops = 0;
    void OnParticleSystemStopped() override { ++Stops; }
};

class ParticleSystemTest : public EngineTest {
protected:
    // A system that does not start by itself, with the given settings.
    ParticleSystem* Make(const std::function<void(ParticleSettings&)>& setup, GameObject* parent = nullptr) {
        GameObject* obj = GameObject::Create("Effect", parent);
        // The object is switched off while it is being set up. A system plays on awake by default,
        // so adding it to an active object would start it before setup has run. Switching the
        // object on comes last, when PlayOnAwake is already false, unless setup turned it on
        // again.
        obj->SetActive(false);
        auto* ps = obj->AddComponent<ParticleSystem>();
        ps->Settings().PlayOnAwake = false;
        setup(ps->Settings());
        obj->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndLetsParticlesDieAtTheirLifetime) {
    ParticleSystem* ps = Make([](ParticleSettings& s) {
        s.RateOverTime = 30;
        s.StartLifetime = 0.5f;
        s.Duration = 10;
    });
    ps->Play();
    Frames(15); // 0.25 s
    // 30 per second for 0.25 s gives 7.5 particles, and none has reached its 0.5 s lifetime yet.
    EXPECT_NEAR(ps->ParticleCount(), 7, 1);
    Frames(45); // 1 s in: only the last 0.5 s are alive
    EXPECT_NEAR(ps->ParticleCount(), 15, 1);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // The youngest particle was born just before the stop and lives 30 frames; one more frame
    // makes sure that it is gone.
    Frames(31);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimeEachCycleAndThePoolNeverGrows) {
    ParticleSystem* ps = Make([](ParticleSettings& s) {
        s.RateOverTime = 0;
        s.Duration = 0.5f;
        s.Loop = true;
        s.StartLifetime = 10;
        s.MaxParticles = 25;
        s.Bursts = {{0.0f, 5, 1, 0.1f}, {0.25f, 2, 3, 0.05f}};
    });
    // Each burst lists its time, count, repeats and the interval between repeats. The second one
    // gives 2 particles at 0.25, 0.30 and 0.35 s, so a full cycle of 0.5 s emits 5 + 6 = 11.
    // Particles live 10 s, so none dies during the test and the counts only add up.
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->ParticleCount(), 5);
    Frames(14); // 0.25 s
    EXPECT_EQ(ps->ParticleCount(), 7);
    Frames(7); // 0.3667 s: all three of the repeating burst
    EXPECT_EQ(ps->ParticleCount(), 11);
    Frames(9); // the next cycle's first burst
    EXPECT_EQ(ps->ParticleCount(), 16);
    // 91 frames are 1.52 s. Two full cycles make 22 particles, and the burst at 1.0 s would make
    // 27, which the pool cuts to 25.
    Frames(60);
    EXPECT_EQ(ps->ParticleCount(), 25) << "emission past the pool is dropped";
}

TEST_F(ParticleSystemTest, SpeedGravityAndSizeAndColourOverLife) {
    ParticleSystem* ps = Make([](ParticleSettings& s) {
        s.RateOverTime = 0;
        s.Shape = ParticleShape::Cone;
        s.Angle = 0;
        // With no angle and no radius the cone becomes a single upward line from the object's
        // position, so the path has no random part.
        s.Radius = 0;
        s.StartSpeed = 2.0f;
        s.Gravity = 4.0f;
        s.StartLifetime = 1.0f;
        s.StartColor = Color(1, 0.5f, 0, 1);
        s.SizeOverLifetime.Add(0, 1);
        s.SizeOverLifetime.Add(1, 0);
        s.ColorOverLifetime.Add(0, Color::White());
        s.ColorOverLifetime.Add(1, Color(1, 1, 1, 0));
    });
    ps->GetTransform()->SetPosition({3, 1, 0});
    ps->Emit(1);
    ASSERT_EQ(ps->ParticleCount(), 1);
    ps->Step(0.5f);
    const auto& p = ps->Particles()[0];
    EXPECT_NEAR(p.Position.X, 3.0f, 1e-4f);
    // The whole 0.5 s is one step in which the velocity changes before the position: 2 - 4 * 0.5 =
    // 0, so the particle stays at height 1. Moving first would give 2, and splitting the step
    // would also give another height.
    EXPECT_NEAR(p.Position.Y, 1.0f + 0.5f * (2.0f - 2.0f), 1e-4f) << "up at 2, gravity takes 2 away in 0.5 s";
    EXPECT_NEAR(p.Velocity.Y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(p.Colour.G, 0.5f);
    EXPECT_NEAR(ps->Settings().SizeOverLifetime.Evaluate(p.Age / p.Lifetime), 0.5f, 1e-4f);
    EXPECT_NEAR(ps->Settings().ColorOverLifetime.Evaluate(0.5f).A, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, AOneShotStopsByItselfAndRunsItsStopActionOnce) {
    struct Case {
        ParticleStopAction action;
        bool activeAfter, aliveAfter;
        int callbacks;
    };
    for (Case c :
         {Case{ParticleStopAction::None, true, true, 0}, Case{ParticleStopAction::Disable, false, true, 0},
          Case{ParticleStopAction::Destroy, false, false, 0}, Case{ParticleStopAction::Callback, true, true, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        ParticleSystem* ps = Make([&](ParticleSettings& s) {
            s.Duration = 0.2f;
            s.Loop = false;
            s.RateOverTime = 20;
            s.StartLifetime = 0.3f;
            s.StopAction = c.action;
        });
        auto* counter = ps->Owner()->AddComponent<StopCounter>();
        // The Destroy case removes the object during the test, and this reference then turns
        // false, while the plain pointers ps and counter would dangle.
        Ref<GameObject> obj(ps->Owner());
        ps->Play();
        // 20 frames are 0.33 s. Emission ended at 0.2 s, but the last particles live until about
        // 0.5 s, so the stop action must not have run yet.
        Frames(20);
        ASSERT_TRUE(obj);
        EXPECT_TRUE(ps->IsAlive()) << "emission ended at 0.2 s; particles live on";
        // At 50 frames, or 0.83 s, the last particle is long dead and the stop action has had its
        // turn.
        Frames(30);
        EXPECT_EQ(static_cast<bool>(obj), c.aliveAfter);
        // After Destroy the counter is gone along with its object, so nothing below may touch it.
        if (!obj) continue;
        EXPECT_EQ(obj->ActiveSelf(), c.activeAfter);
        EXPECT_EQ(counter->Stops, c.callbacks);
        Frames(30);
        EXPECT_EQ(counter->Stops, c.callbacks) << "once per stop";
        GameObject::Destroy(obj.Get());
        Frames(1);
    }
}

TEST_F(ParticleSystemTest, SimulateJumpsAheadPausedAndRestartPlaysFromNothing) {
    ParticleSystem* ps = Make([](ParticleSettings& s) {
        s.RateOverTime = 10;
        s.StartLifetime = 5;
        s.Duration = 5;
    });
    ps->Simulate(1.0f);
    // One second at 10 per second, reached without running a single frame.
    EXPECT_NEAR(ps->ParticleCount(), 10, 1);
    EXPECT_TRUE(ps->IsPaused());
    int held = ps->ParticleCount();
    Frames(30);
    EXPECT_EQ(ps->ParticleCount(), held) << "simulated systems wait paused";
    ps->Restart();
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());
    // Half a second from an empty start gives 5; particles kept from the simulated second would
    // show up here as about 15.
    Frames(30);
    EXPECT_NEAR(ps->ParticleCount(), 5, 1);
}

TEST_F(ParticleSystemTest, WithChildrenReachesTheWholeTreeIncludingHiddenParts) {
    ParticleSystem* root = Make([](ParticleSettings& s) { s.RateOverTime = 60; });
    ParticleSystem* child = Make([](ParticleSettings& s) { s.RateOverTime = 60; }, root->Owner());
    // Hidden before the root plays, to show that the call reaches children that are switched off.
    child->Owner()->SetActive(false);
    root->Play();
    EXPECT_TRUE(child->IsPlaying());
    root->Stop(true, true);
    EXPECT_FALSE(child->IsPlaying());
    // The child is shown again first, so that being hidden cannot be the reason why it does not
    // play. Showing it does not start it either, as Make turned PlayOnAwake off.
    child->Owner()->SetActive(true);
    root->Play(false);
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsEachTimeTheObjectIsShownAndHidingClears) {
    GameObject* obj = GameObject::Create("Hit");
    // Made without Make, because here the default PlayOnAwake has to start the system on an active
    // object with no call to Play.
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->Settings().RateOverTime = 60;
    Frames(10);
    EXPECT_GT(ps->ParticleCount(), 0);
    obj->SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0);
    obj->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndTheGameSequenceIsUntouched) {
    auto run = [this](std::uint64_t seed) {
        // Each run begins from a reset engine and a fresh seed, so nothing but the seed can make
        // two runs differ.
        ResetForTests();
        Random::Seed(seed);
        ParticleSystem* ps = Make([](ParticleSettings& s) {
            s.RateOverTime = 50;
            s.Shape = ParticleShape::Circle;
            s.Radius = 1;
            s.StartSpeed = {1, 3};
        });
        ps->Play();
        Frames(20);
        std::vector<float> xs;
        for (int i = 0; i < ps->ParticleCount(); ++i) xs.push_back(ps->Particles()[i].Position.X);
        // Whole numbers up to a million fit a float exactly, so the draw can share the list with
        // the positions and still be compared for equality.
        xs.push_back(static_cast<float>(Random::Range(0, 1000000))); // the game's next draw
        return xs;
    };
    auto a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Seeding again and drawing once gives the first number of the sequence. It matches the draw
    // made after 20 frames of particles only if they took no number from that sequence.
    Random::Seed(7);
    EXPECT_EQ(a.back(), static_cast<float>(Random::Range(0, 1000000))) << "particles drew nothing from the game";
}

TEST_F(ParticleSystemTest, ASystemDrawsInOneBatchAmongTheSprites) {
    GameObject* cam = GameObject::Create("Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->SetMain(true);
    // The size is half the visible height, so 10.24 units fill the 1024 pixels of the target. A
    // particle of size 0.5 is then 50 pixels wide.
    camera->SetOrthographicSize(5.12f); // 100 output pixels per unit at half size
    ParticleSystem* ps = Make([](ParticleSettings& s) {
        s.RateOverTime = 0;
        s.StartLifetime = 10;
        s.StartSize = 0.5f;
        s.StartColor = Color(1, 0, 0, 1);
        s.Blend = BlendMode::Alpha;
    });
    // No frame runs between emitting and drawing, so the particles are still where they were born.
    ps->Emit(20);
    auto out = SdlRenderer::Offscreen(461, 1024);
    ASSERT_TRUE(out);
    Graphics::DrawFrame(*out);
    EXPECT_EQ(out->LastFrame().Quads, 20);
    EXPECT_EQ(out->LastFrame().Batches, 1);
    auto frame = out->ReadFrame();
    ASSERT_TRUE(frame);
    Rgba centre = PixelOf(frame.get(), 230, 512);
    // 60 pixels from the centre is well past the half width of 25, so only the background can be
    // here.
    Rgba outside = PixelOf(frame.get(), 230 + 60, 512);
    EXPECT_EQ(centre, Red) << "particles start at the centre, 50 pixels wide";
    EXPECT_EQ(outside, Black);
}

TEST_F(ParticleSystemTest, TemplatesSetEveryPropertyAndRejectBadOnes) {
    TempStore store;
    store.Write("Prefabs/Spark.json", R"({"name": "Spark", "components": [{"type": "ParticleSystem",
        "duration": 0.5, "loop": false, "playOnAwake": false, "startLifetime": [0.3, 0.6], "startSpeed": [1, 3],
        "startSize": 0.2, "startColor": "#FFC845", "gravity": 4, "maxParticles": 40, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": 20}], "shape": "Circle", "radius": 0.2, "space": "Local",
        "sizeOverLifetime": [[0, 1], [1, 0]], "colorOverLifetime": [[0, "#FFFFFF"], [1, "#FFFFFF00"]],
        "material": "Additive", "sortingOrder": 50, "stopAction": "Callback"}]})");
    GameObject* copy = Resources::Load<Prefab>("Prefabs/Spark")->Instantiate();
    auto* ps = copy->GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    const ParticleSettings& s = ps->Settings();
    EXPECT_FLOAT_EQ(s.Duration, 0.5f);
    EXPECT_FALSE(s.Loop);
    EXPECT_FLOAT_EQ(s.StartLifetime.Max, 0.6f);
    EXPECT_EQ(s.MaxParticles, 40);
    EXPECT_EQ(s.Shape, ParticleShape::Circle);
    EXPECT_EQ(s.Space, ParticleSpace::Local);
    EXPECT_EQ(s.StopAction, ParticleStopAction::Callback);
    EXPECT_EQ(s.SizeOverLifetime.Count, 2);
    EXPECT_EQ(s.Bursts.size(), 1u);
    EXPECT_EQ(ps->DrawOrder(), 50);
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    // The rate is 0, so the 20 particles come from the burst at time 0 alone. The shortest
    // lifetime is 0.3 s, so none is missing after one frame.
    Frames(1);
    EXPECT_EQ(ps->ParticleCount(), 20);

    // Each entry has one fault: an unknown shape, a range whose minimum is above its maximum, an
    // empty pool, an unknown stop action, and a burst without a count.
    const char* bad[] = {
        R"({"type": "ParticleSystem", "shape": "Star"})",
        R"({"type": "ParticleSystem", "startLifetime": [2, 1]})",
        R"({"type": "ParticleSystem", "maxParticles": 0})",
        R"({"type": "ParticleSystem", "stopAction": "Explode"})",
        R"({"type": "ParticleSystem", "bursts": [{"time": 0}]})",
    };
    int n = 0;
    for (const char* component : bad) {
        SCOPED_TRACE(component);
        // Each bad component gets a path of its own, so no load can be answered with an earlier
        // template.
        std::string path = "Prefabs/Bad" + std::to_string(n++);
        store.Write(path + ".json", std::string(R"({"components": [)") + component + "]}");
        // Loading and instantiating are checked as one expression, so the error may come from
        // either step.
        EXPECT_THROW(Resources::Load<Prefab>(path)->Instantiate(), ResourceError);
    }
}

} // namespace
