// Cost of one headless frame of the engine core with a field-sized world.
#include "engine/App/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Routines.h"
#include "engine/Tweens/Tweens.h"

#include <benchmark/benchmark.h>

namespace {

// Turns its object by one degree a frame and then reads the world position, so each update both
// changes a transform and asks for a result that depends on its parents. The sum gives the read a
// use.
class Spinner : public Engine::Component {
protected:
    void Update() override {
        auto* t = GetTransform();
        t->SetLocalRotation(t->LocalRotation() + 1.0f);
        _sum += t->Position().X;
    }

private:
    float _sum = 0;
};

// Never ends by itself and writes through the caller's pointer, so the counter must outlive the
// routine. The benchmark resets the engine while its counter is still in scope.
Engine::Routine Ticker(int* count) {
    for (;;) {
        co_await Engine::WaitSeconds(0.25f);
        ++*count;
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Engine::ResetForTests();
    Engine::Application app(Engine::AppConfig{.Headless = true});
    app.Init();
    int ticks = 0;
    auto* root = Engine::GameObject::Create("Root");
    // Each unit is two objects with a Spinner each, one routine and one tween: an argument of 100
    // makes 200 objects under the root.
    for (int i = 0; i < objects; ++i) {
        auto* parent = Engine::GameObject::Create("Unit", root);
        auto* part = Engine::GameObject::Create("Part", parent);
        parent->AddComponent<Spinner>();
        part->AddComponent<Spinner>();
        Engine::Routines::Run(Ticker(&ticks), "", parent);
        // Loops without end, so the tween count stays constant however many frames are timed.
        Engine::Tweens::Move(part->GetTransform(), {1, 1, 0}, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (auto _ : state) app.RunFrame();
    // Counts units, not objects.
    state.SetItemsProcessed(state.iterations() * objects);
    Engine::ResetForTests();
}
BENCHMARK(BM_HeadlessFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroy(benchmark::State& state) {
    Engine::ResetForTests();
    Engine::Application app(Engine::AppConfig{.Headless = true});
    app.Init();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            auto* obj = Engine::GameObject::Create("Shot");
            obj->AddComponent<Spinner>();
            Engine::GameObject::Destroy(obj);
        }
        // Inside the timed loop, so cleanup left for the frame is measured too.
        app.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * 100);
    Engine::ResetForTests();
}
BENCHMARK(BM_CreateAndDestroy)->Unit(benchmark::kMicrosecond);

} // namespace
