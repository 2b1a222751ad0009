// The skill grid scrolling: one frame (rules, recycling of card rows, layout and drawing of the
// UI) while the list glides from the first skill to the last and back, every skill of the shipped
// table owned, on the shipped templates. A frame must stay well under 16.7 ms for 60 per second.
#include "Controller/SkillController.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "Scenes/GameScenes.h"
#include "UIBases/UIManager.h"
#include "UIs/Skill/UI_SkillInventory.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Core/SceneManager.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/NullRenderer.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Resources/Resources.h"
#include "engine/System/Prefs.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/ScrollRect.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

// The field of a new player who owns every skill, with the skill grid open. Built once: the game's
// records live for the process (this file's benchmarks run after the battle's, which build their own).
class Grid {
public:
    Grid() {
        Engine::ResetForTests();
        _app = std::make_unique<Engine::Application>(Engine::AppConfig{.Headless = true});
        _app->Init();
        Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
        Engine::Resources::AddRoot(IDLE_RPG_GENERATED_DIR);
        Engine::Resources::AddRoot(IDLE_RPG_ASSET_DIR);
        const auto dir = std::filesystem::temp_directory_path() / "idle_rpg_skill_list_bench";
        std::filesystem::create_directories(dir);
        Engine::Prefs::Open(dir.string());
        StaticTables::LoadAll();
        DbUserSetting::List settings;
        settings.push_back(std::make_unique<DbUserSetting>(0, true, true, Define::Language::English, 0.0f, 0.0f, 1, 1));
        DbUserSetting::Init(std::move(settings));
        PlayerData::LoadNewPlayer();
        GameRegistration::Components();
        GameScenes::Register();
        Engine::SceneManager::LoadScene("Field");
        _app->RunFrame();
        _app->RunFrame();
        SkillController::I();
        DbUserSkill::ForEach([](DbUserSkill& skill) { skill.Count.SetValue(3); });
        Inventory = Manager::UI().ShowPopupUI<UI_SkillInventory>();
        for (int i = 0; i < 3; ++i) _app->RunFrame();
        Scroll = Inventory->List() ? Inventory->List()->Owner()->GetComponent<Engine::ScrollRect>() : nullptr;
        if (Scroll == nullptr) throw std::runtime_error("the skill grid has no scroll list");
    }
    void Frame() { _app->RunFrame(); }

    UI_SkillInventory* Inventory = nullptr;
    Engine::ScrollRect* Scroll = nullptr;

private:
    std::unique_ptr<Engine::Application> _app;
};

Grid& TheGrid() {
    static Grid grid;
    return grid;
}

// Two seconds from top to bottom and back, as a quick flick would move it.
void BM_SkillGridScrollFrame(benchmark::State& state) {
    Grid& grid = TheGrid();
    Engine::NullRenderer renderer(922, 2048, /*drawsOverlays=*/true);
    Engine::Graphics::DrawFrame(renderer);
    const auto rects = Engine::RectTransform::Recomputations();
    long long frames = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frames % 240) / 120.0f;
        grid.Scroll->SetNormalizedPosition({0, t <= 1 ? t : 2 - t});
        grid.Frame();
        Engine::Graphics::DrawFrame(renderer);
        ++frames;
    }
    state.counters["skills"] = DbSkill::Count();
    state.counters["card_rows_made"] = grid.Inventory->List()->CreatedRows();
    state.counters["rects_laid_out"] =
        static_cast<double>(Engine::RectTransform::Recomputations() - rects) / static_cast<double>(frames);
}
BENCHMARK(BM_SkillGridScrollFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
