// Cost of the engine's animation side for a field of 100 units: part rigs under animators
// walking and striking (clip events), a looping aura and a hit burst restarted at each strike
// per unit, and a box trigger per unit against a sensor. Reports the allocations a steady frame
// makes (the target is none).
#include "AllocationCounter.h"

#include "engine/Animation/AnimationEvents.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/App/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Resources/Resources.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Restarts its unit's hit burst at every strike and counts them.
class Striker : public Engine::Component {
public:
    // Set by the benchmark once the component exists; while it is null, OnHit still counts the
    // strike and restarts nothing.
    Engine::ParticleSystem* Burst = nullptr;
    int Strikes = 0;
    void OnHit() {
        ++Strikes;
        if (Burst) Burst->Restart();
    }
};

// Creates the parent directories first, because an ofstream does not create them. The stream is a
// temporary, so the file is flushed and closed before the function returns, and an existing file
// is overwritten.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Writes two clips and the controller that names them under a fixed temporary directory, and
// returns that directory as a resource root. A later run overwrites the same files.
std::filesystem::path MakeStore() {
    auto dir = std::filesystem::temp_directory_path() / "idle-rpg-animation-bench";
    // The keys at 0 and 0.6 are equal in each curve, so the loop closes without a jump.
    Write(dir / "Anim/Unit/Walk.json", R"({"loop": true, "length": 0.6, "curves": [
        {"path": "Body", "property": "position", "keys": [[0, [0, 0]], [0.3, [0, 0.05]], [0.6, [0, 0]]]},
        {"path": "Body/LegL", "property": "rotation", "keys": [[0, 20], [0.3, -20], [0.6, 20]]},
        {"path": "Body/LegR", "property": "rotation", "keys": [[0, -20], [0.3, 20], [0.6, -20]]},
        {"path": "Body/Head", "property": "scale", "interpolation": "smooth", "keys": [[0, 1], [0.3, [1.05, 0.95]], [0.6, 1]]}]})");
    // One OnHit event in a 0.5 s loop: a unit at speed 1 strikes about twice per second of game
    // time.
    Write(dir / "Anim/Unit/Attack.json", R"({"loop": true, "length": 0.5, "curves": [
        {"path": "Body/Arm", "property": "rotation", "keys": [[0, 0], [0.2, -80], [0.5, 0]]},
        {"path": "Body", "property": "color", "keys": [[0, "#FFFFFF"], [0.25, "#FFE0E0"], [0.5, "#FFFFFF"]]}],
        "events": [{"time": 0.25, "name": "OnHit"}]})");
    Write(dir / "Anim/Unit/Unit.json", R"({"parameters": {"AttackSpeed": 1}, "states": [
        {"name": "Walk", "clip": "Walk"}, {"name": "Attack", "clip": "Attack", "speedParameter": "AttackSpeed"}]})");
    return dir;
}

void BM_AnimatedField(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    Engine::ResetForTests();
    Engine::Resources::Reset();
    // The store must be written and pushed before the controller is loaded from it below.
    Engine::Resources::PushOverrideRoot(MakeStore());
    // The name must equal the event name in Attack.json, which is how the clip's event finds the
    // method.
    Engine::AnimationEvents::Register<Striker>("OnHit", &Striker::OnHit);
    Engine::Application app(Engine::AppConfig{.Headless = true});
    app.Init();
    auto controller = Engine::Resources::Load<Engine::AnimatorController>("Anim/Unit/Unit");

    auto* sensor = Engine::GameObject::Create("Sensor");
    auto* sense = sensor->AddComponent<Engine::BoxCollider2D>();
    sense->SetSize({12, 7});
    sense->SetIsTrigger(true);
    std::vector<Striker*> strikers;
    for (int i = 0; i < units; ++i) {
        auto* root = Engine::GameObject::Create("Unit");
        // Lays the units out in rows of 25, one unit apart: unit 30 stands at (5, -1), and 100
        // units fill four rows.
        root->GetTransform()->SetPosition({static_cast<float>(i % 25), -static_cast<float>(i / 25), 0});
        auto* body = Engine::GameObject::Create("Body", root);
        body->AddComponent<Engine::SpriteRenderer>();
        // These names are the last parts of the curve paths in the clips. Renaming one here
        // without changing the JSON would leave its curve without a target.
        for (const char* part : {"Head", "Arm", "LegL", "LegR"})
            Engine::GameObject::Create(part, body)->AddComponent<Engine::SpriteRenderer>();
        auto* collider = root->AddComponent<Engine::BoxCollider2D>();
        collider->SetSize({0.8f, 1.0f});

        auto* aura = Engine::GameObject::Create("Aura", root)->AddComponent<Engine::ParticleSystem>();
        // 20 particles a second living 0.8 s settle at about 16 alive, below the cap of 24.
        aura->Settings().RateOverTime = 20;
        aura->Settings().StartLifetime = 0.8f;
        aura->Settings().MaxParticles = 24;
        auto* burstObj = Engine::GameObject::Create("Burst", root);
        // The object stays inactive while its particle system is added and set up, so PlayOnAwake
        // is already false when it is activated. The burst then waits for a strike.
        burstObj->SetActive(false);
        auto* burst = burstObj->AddComponent<Engine::ParticleSystem>();
        burst->Settings().PlayOnAwake = false;
        burst->Settings().Loop = false;
        burst->Settings().Duration = 0.3f;
        burst->Settings().RateOverTime = 0;
        burst->Settings().Bursts = {{0.0f, 12, 1, 0.1f}};
        burst->Settings().StartLifetime = {0.2f, 0.4f};
        burst->Settings().MaxParticles = 12;
        burstObj->SetActive(true);

        auto* striker = body->AddComponent<Striker>();
        striker->Burst = burst;
        strikers.push_back(striker);
        // Added last, when the body's parts and its Striker exist. The controller is set before
        // the parameter and the state, since both names come from it.
        auto* animator = body->AddComponent<Engine::Animator>();
        animator->SetController(controller);
        // Speeds run from 1.00 to 1.49 and repeat after 50 units, so the attackers drift apart
        // rather than all striking in the same frame. Odd units attack: units 1 and 51 share 1.01.
        animator->SetFloat("AttackSpeed", 1.0f + 0.01f * static_cast<float>(i % 50));
        animator->Play(i % 2 ? "Attack" : "Walk");
    }
    for (int i = 0; i < 120; ++i) app.RunFrame(); // every buffer at its size
    // Read after the warm-up, so setup and buffer growth stay out of the figure.
    std::uint64_t allocations = BenchAllocations::Count();
    std::int64_t frames = 0;
    for (auto _ : state) {
        app.RunFrame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(BenchAllocations::Count() - allocations) / static_cast<double>(frames ? frames : 1);
    // Includes the strikes of the 120 warm-up frames. The sum is taken before the reset below,
    // while the components still exist.
    int strikes = 0;
    for (Striker* s : strikers) strikes += s->Strikes;
    state.counters["strikes"] = strikes;
    Engine::ResetForTests();
    Engine::Resources::Reset();
}
BENCHMARK(BM_AnimatedField)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
