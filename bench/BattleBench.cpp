// One logic frame of a field battle: the hero and 100 monsters fighting on the shipped tables and
// templates, with hit effects and damage numbers, headless. Counts heap allocations per steady
// frame (bench/AllocationCounter.cpp replaces the global operator new).
#include "Controller/ControllerStartup.h"
#include "Data/DbStage/DbMonster.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "Field/Features/PlayerStat.h"
#include "Field/Monster.h"
#include "Field/Player.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "NullRenderer.h"
#include "Scenes/GameScenes.h"
#include "Services/GameServices.h"

#include "engine/Core/Application.h"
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
#include "engine/UI/UIBatcher.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace {

// The field scene of a new player on stage 1, loaded as the game does after the login.
class Battle {
public:
    explicit Battle(int monsters) {
        Engine::ResetForTests();
        _app = std::make_unique<Engine::Application>(Engine::AppConfig{.Headless = true});
        _app->Init();
        Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
        Engine::Resources::AddRoot(IDLE_RPG_GENERATED_DIR);
        Engine::Resources::AddRoot(IDLE_RPG_ASSET_DIR);
        const auto dir = std::filesystem::temp_directory_path() / "idle_rpg_battle_bench";
        std::filesystem::create_directories(dir);
        Engine::Prefs::Open(dir.string());
        Engine::Random::Seed(7);
        StaticTables::LoadAll();
        DbUserSetting::List settings;
        settings.push_back(std::make_unique<DbUserSetting>(0, true, true, Define::Language::English, 0.0f, 0.0f, 1, 1));
        DbUserSetting::Init(std::move(settings));
        PlayerData::LoadNewPlayer();
        GameScenes::Register();
        Engine::SceneManager::LoadScene("Field");
        _app->RunFrame();
        _app->RunFrame();

        // A hero and monsters that cannot die, so the fight stays the same from frame to frame.
        Player* hero = Manager::Player();
        if (hero == nullptr) throw std::runtime_error("the field has no hero");
        hero->GetStat().maxHp = hero->GetStat().Hp = 1'000'000'000'000LL;
        FieldManager& field = Manager::Field();
        const DbMonster& kind = DbMonster::Get(1);
        for (int i = 0; i < monsters; ++i) {
            Engine::GameObject* root = Manager::Resource().Instantiate("Characters/" + kind.Resource, 5,
                                                                       field.MonsterParent()->GetTransform());
            if (root == nullptr) throw std::runtime_error("no template Characters/" + kind.Resource);
            auto* monster = root->GetTransform()->GetChild(0)->Owner()->GetOrAddComponent<Monster>();
            // A ring around the hero: most stand in reach, some walk in.
            const float angle = static_cast<float>(i) * 0.61f;
            const float radius = 0.4f + static_cast<float>(i % 7) * 0.5f;
            monster->Spawn(FieldManager::PlayerStart.X + radius * std::cos(angle),
                           FieldManager::PlayerStart.Y + radius * 0.5f * std::sin(angle));
            monster->Init(field.AddMonster(monster), kind, false);
            monster->Stat().maxHp = monster->Stat().Hp = 1'000'000'000'000LL;
        }
        // Warm up: every pool, cache and list reaches its working size.
        for (int i = 0; i < 1200; ++i) _app->RunFrame();
    }
    ~Battle() { _app->Shutdown(); }
    void Frame() { _app->RunFrame(); }

private:
    std::unique_ptr<Engine::Application> _app;
};

// The game's records and rules live for the process, so the battle is built once and every run of
// the benchmark goes on with it.
Battle& TheBattle(int monsters) {
    static Battle battle(monsters);
    return battle;
}

void BM_BattleFrame(benchmark::State& state) {
    Battle& battle = TheBattle(static_cast<int>(state.range(0)));
    long long frames = 0;
    std::uint64_t before = BenchAllocations::Count();
    for (auto _ : state) {
        battle.Frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(BenchAllocations::Count() - before) / static_cast<double>(frames);
    state.counters["monsters_alive"] = static_cast<double>(Manager::Field().Monsters().Count());
    // Game seconds per real second at this frame cost (fixed 1/60 s steps).
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleFrame)->Arg(100)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The field's HUD drawn over the same fight: texture switches of the UI per frame, and rectangles
// laid out per frame (only what changed: numbers, bars and cool-down masks).
void BM_FieldHudFrame(benchmark::State& state) {
    Battle& battle = TheBattle(100);
    NullRenderer renderer;
    for (int i = 0; i < 3; ++i) Engine::Graphics::DrawFrame(renderer);
    const auto switches = Engine::UIBatcher::TextureSwitches();
    const auto rects = Engine::RectTransform::Recomputations();
    long long frames = 0;
    for (auto _ : state) {
        battle.Frame();
        Engine::Graphics::DrawFrame(renderer);
        ++frames;
    }
    state.counters["ui_texture_switches"] =
        static_cast<double>(Engine::UIBatcher::TextureSwitches() - switches) / static_cast<double>(frames);
    state.counters["rects_laid_out"] =
        static_cast<double>(Engine::RectTransform::Recomputations() - rects) / static_cast<double>(frames);
}
BENCHMARK(BM_FieldHudFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Nothing changes between two draws: no rectangle is laid out again.
void BM_FieldHudFrameStill(benchmark::State& state) {
    TheBattle(100);
    NullRenderer renderer;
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

} // namespace
