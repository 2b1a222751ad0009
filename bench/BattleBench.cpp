// One logic frame of a field battle: the hero and 10, 100, 1,000 or 9,000 monsters fighting on the
// shipped tables and templates, with hit effects and damage numbers, headless. Counts heap
// allocations per steady frame (bench/AllocationCounter.cpp replaces the global operator new), and
// what a frame with the HUD asks of the GPU.
#include "Controller/ControllerStartup.h"
#include "Data/DbStage/DbMonster.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "Field/Features/PlayerStat.h"
#include "Field/Monster.h"
#include "Field/Player.h"
#include "GameRegistration.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "Scenes/GameScenes.h"
#include "Services/GameServices.h"

#include "engine/App/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Resources/Resources.h"
#include "engine/System/Prefs.h"
#include "engine/UI/RectTransform.h"

#include "AllocationCounter.h"
#include "BattleFixture.h"
#include "BenchGoals.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>

namespace {

// The game's records and rules live for the process, so the battle is built once and every run of
// the benchmarks goes on with it, growing from 10 to 9,000 monsters.
Battle& TheBattle(int monsters) {
    static Battle battle;
    battle.Grow(monsters);
    return battle;
}

// A tenth of a 120 Hz frame at 100 monsters; 10 monsters must fit the same, and 1,000 a whole
// 120 Hz frame, more monsters in proportion (no worse than linear in the monsters).
constexpr double kFrame120Ms = 1000.0 / 120;
double FrameBudgetMs(int monsters) {
    return monsters <= 100 ? kFrame120Ms / 10 : kFrame120Ms * std::max(1.0, monsters / 1000.0);
}

// Microseconds per monster of the last measured frame of each size: a crowd may cost each of its
// monsters little more than a small fight does.
std::map<int, double>& PerMonsterUs() {
    static std::map<int, double> figures;
    return figures;
}

void BM_BattleFrame(benchmark::State& state) {
    Battle& battle = TheBattle(static_cast<int>(state.range(0)));
    const int monsters = static_cast<int>(state.range(0));
    long long frames = 0;
    std::uint64_t before = BenchAllocations::Count();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        battle.Frame();
        ++frames;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(frames);
    const double allocations = static_cast<double>(BenchAllocations::Count() - before) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = allocations;
    const std::string battleOf = "battle logic frame, " + std::to_string(monsters) + " monsters";
    BenchGoals::Record(battleOf, ms, FrameBudgetMs(monsters), BenchGoals::Kind::AtMost, "ms");
    PerMonsterUs()[monsters] = ms * 1000.0 / monsters;
    state.counters["us_per_monster"] = ms * 1000.0 / monsters;
    if (monsters == 1000)
        BenchGoals::Record("battle logic frame, 1000 monsters, of 5% of 120 Hz", ms, kFrame120Ms * 0.05,
                           BenchGoals::Kind::AtMost, "ms");
    const auto small = PerMonsterUs().find(100);
    const auto crowd = PerMonsterUs().find(9000);
    if (small != PerMonsterUs().end() && crowd != PerMonsterUs().end())
        BenchGoals::Record("battle cost per monster, 9000 over 100 monsters", crowd->second / small->second, 1.3,
                           BenchGoals::Kind::AtMost, "ratio");
    if (monsters == 100)
        BenchGoals::Record("heap allocations per steady battle frame", allocations, 0, BenchGoals::Kind::AtMost,
                           "per frame");
    state.counters["monsters_alive"] = static_cast<double>(Manager::Field().Monsters().Count());
    // Game seconds per real second at this frame cost (fixed 1/60 s steps).
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Draws without a picture, counting what a GPU would be sent: a draw call per run of quads with
// one texture and blend mode (a clip change ends a run too), and every change of texture.
class CountingRenderer : public Engine::Renderer {
public:
    long long DrawCalls = 0;
    long long TextureSwitches = 0;
    int Width() const override { return 922; }
    int Height() const override { return 2048; }
    bool Draws() const override { return true; }
    void BeginFrame(Engine::Color) override { _any = false; }
    void DrawQuad(const Engine::Texture* texture, const Engine::Vertex (&)[4], Engine::BlendMode blend) override {
        if (!_any || texture != _texture) ++TextureSwitches;
        if (!_any || texture != _texture || blend != _blend || _clipped) ++DrawCalls;
        _any = true;
        _clipped = false;
        _texture = texture;
        _blend = blend;
    }
    void EndFrame() override {}
    void Present() override {}
    bool Screenshot(const std::string&) override { return false; }
    void SetClip(const Engine::Rect&) override { _clipped = true; }

private:
    const Engine::Texture* _texture = nullptr;
    Engine::BlendMode _blend{};
    bool _any = false;
    bool _clipped = false;
};

// The whole picture of a fight of 100 monsters with the field's HUD over it: draw calls and
// texture switches per frame, and rectangles laid out per frame (only what changed: numbers,
// bars and cool-down masks).
void BM_FieldHudFrame(benchmark::State& state) {
    Battle& battle = TheBattle(100);
    CountingRenderer renderer;
    for (int i = 0; i < 3; ++i) Engine::Graphics::DrawFrame(renderer);
    renderer.DrawCalls = renderer.TextureSwitches = 0;
    const auto rects = Engine::RectTransform::Recomputations();
    long long frames = 0;
    for (auto _ : state) {
        battle.Frame();
        Engine::Graphics::DrawFrame(renderer);
        ++frames;
    }
    const double switches = static_cast<double>(renderer.TextureSwitches) / static_cast<double>(frames);
    state.counters["draw_calls"] = static_cast<double>(renderer.DrawCalls) / static_cast<double>(frames);
    state.counters["texture_switches"] = switches;
    state.counters["rects_laid_out"] =
        static_cast<double>(Engine::RectTransform::Recomputations() - rects) / static_cast<double>(frames);
    BenchGoals::Record("texture switches per battle frame with the HUD", switches, 16, BenchGoals::Kind::AtMost,
                       "per frame");
}
BENCHMARK(BM_FieldHudFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Nothing changes between two draws: no rectangle is laid out again.
void BM_FieldHudFrameStill(benchmark::State& state) {
    TheBattle(100);
    CountingRenderer renderer;
    Engine::Graphics::DrawFrame(renderer);
    const auto rects = Engine::RectTransform::Recomputations();
    long long frames = 0;
    for (auto _ : state) {
        Engine::Graphics::DrawFrame(renderer);
        ++frames;
    }
    state.counters["rects_laid_out"] =
        static_cast<double>(Engine::RectTransform::Recomputations() - rects) / static_cast<double>(frames);
}
BENCHMARK(BM_FieldHudFrameStill)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// After the HUD figures, which are taken at 100 monsters: the fight only grows.
BENCHMARK(BM_BattleFrame)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
// A crowd: a fixed count of frames, so the bench stays short however slow a frame is.
BENCHMARK(BM_BattleFrame)->Arg(9000)->Unit(benchmark::kMicrosecond)->Iterations(120);

} // namespace
