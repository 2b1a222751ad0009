// The inventory's weapon grid (every row of the weapon table, through the recycling list) scrolled
// a step every frame, from the top to the bottom and back: one game frame and one UI draw each.
// 60 frames a second leave 16.7 ms a frame for everything; the grid's share is what this measures.
#include "Controller/AccessoryController.h"
#include "Controller/BadgeController.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/WeaponController.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Inventory/UI_Inventory.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/NullRenderer.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/UIBatcher.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BM_InventoryGridScroll(benchmark::State& state) {
    Engine::ResetForTests();
    auto app = std::make_unique<Engine::Application>(Engine::AppConfig{.Headless = true});
    app->Init();
    Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
    Engine::Resources::AddRoot(IDLE_RPG_GENERATED_DIR);
    Engine::Resources::AddRoot(IDLE_RPG_ASSET_DIR);
    GameRegistration::Components();
    StaticTables::LoadAll();
    DbUserSetting::Set();
    PlayerData::LoadNewPlayer();
    WeaponController::I().Init();
    AccessoryController::I().Init();
    BadgeController::I();
    // Half the items owned, so cards differ as they scroll in.
    DbUserWeapon::ForEach([](DbUserWeapon& w) {
        if (w.Id() % 2) w.Count.SetValue(w.Id() % 9);
    });
    auto* inventory = Manager::UI().ShowPopupUI<UI_Inventory>();
    app->RunFrame();
    app->RunFrame();
    Engine::RecyclingList* list = inventory->WeaponList();
    auto* scroll = list ? list->Owner()->GetComponent<Engine::ScrollRect>() : nullptr;
    if (!scroll) {
        state.SkipWithError("the inventory has no weapon grid");
        return;
    }
    Engine::NullRenderer renderer(922, 2048, /*drawsOverlays=*/true);
    for (int i = 0; i < 3; ++i) Engine::Graphics::DrawFrame(renderer);
    const auto switches = Engine::UIBatcher::TextureSwitches();
    const auto rects = Engine::RectTransform::Recomputations();
    long long frames = 0;
    const int sweep = 120; // frames from the top to the bottom
    for (auto _ : state) {
        const int at = static_cast<int>(frames % (2 * sweep));
        const float t = static_cast<float>(at < sweep ? at : 2 * sweep - at) / sweep;
        scroll->SetNormalizedPosition({0, t});
        app->RunFrame();
        Engine::Graphics::DrawFrame(renderer);
        ++frames;
    }
    state.counters["rows"] = list->ItemCount();
    state.counters["rows_made"] = list->CreatedRows();
    state.counters["ui_texture_switches"] =
        static_cast<double>(Engine::UIBatcher::TextureSwitches() - switches) / static_cast<double>(frames);
    state.counters["rects_laid_out"] =
        static_cast<double>(Engine::RectTransform::Recomputations() - rects) / static_cast<double>(frames);
    Manager::UI().Clear();
    ControllerRegistry::ResetForTests();
    app.reset();
    Engine::ResetForTests();
    Engine::Graphics::Reset();
}
BENCHMARK(BM_InventoryGridScroll)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
