#pragma once

// The field battle the battle benchmarks time: the field scene of a new player on stage 1,
// headless, with a hero and monsters that cannot die. Shared by bench/BattleBench.cpp and the
// browser build's timing of the same frame (bench/web/).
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

#include "engine/App/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Transform.h"
#include "engine/Resources/Resources.h"
#include "engine/System/Prefs.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// The field scene of a new player on stage 1, loaded as the game does after the login.
class Battle {
public:
    // `fontRoot`: a resource root holding the language fonts, where none is installed (the browser).
    explicit Battle(const std::string& fontRoot = {}) {
        Engine::ResetForTests();
        _app = std::make_unique<Engine::Application>(Engine::AppConfig{.Headless = true});
        _app->Init();
        Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
        if (!fontRoot.empty()) Engine::Resources::AddRoot(fontRoot);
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
        GameRegistration::Components();
        GameScenes::Register();
        Engine::SceneManager::LoadScene("Field");
        _app->RunFrame();
        _app->RunFrame();

        // A hero and monsters that cannot die, so the fight stays the same from frame to frame.
        Player* hero = Manager::Player();
        if (hero == nullptr) throw std::runtime_error("the field has no hero");
        hero->GetStat().maxHp = hero->GetStat().Hp = 1'000'000'000'000LL;
    }
    ~Battle() { _app->Shutdown(); }
    void Frame() { _app->RunFrame(); }

    // Brings the fight up to that many monsters (never fewer), then lets it settle.
    void Grow(int monsters) {
        if (_monsters >= monsters) return;
        FieldManager& field = Manager::Field();
        const DbMonster& kind = DbMonster::Get(1);
        for (int i = _monsters; i < monsters; ++i) {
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
        _monsters = monsters;
        // Warm up: every pool, cache and list reaches its working size.
        for (int i = 0; i < 1200; ++i) _app->RunFrame();
    }

private:
    std::unique_ptr<Engine::Application> _app;
    int _monsters = 0;
};

