#pragma once

#include "game/GameFixture.h"

#include "GameRegistration.h"
#include "Managers/GameSession.h"
#include "Scenes/GameScenes.h"
#include "Services/BackendLogin.h"
#include "Services/BackendStore.h"
#include "Services/GameServices.h"
#include "UIs/Etc/UI_Login.h"

#include "platform/Backend/SqliteDatabase.h"

#include "engine/Core/SceneManager.h"
#include "engine/System/Prefs.h"

#include <filesystem>
#include <map>
#include <optional>
#include <unistd.h>

// The whole start-up of the game on a real backend in a data folder of its own: a session is a new
// GameSession (as a new process would have) and the login scene run until sign-in and load are
// through (or stuck), with the services pumped each frame.
class BackendTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        dir =
            std::filesystem::temp_directory_path() / ("idle-rpg-game-backend-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        GameRegistration::Components();
        GameScenes::Register();
    }

    void TearDown() override {
        EndSession();
        Engine::Prefs::Close();
        std::filesystem::remove_all(dir);
        GameTest::TearDown();
    }

    void StartSession(std::optional<std::string> now = std::nullopt) {
        session.emplace();
        Engine::Prefs::Open(dir.string());
        GameServices::Open(GameServices::Setup{
            dir.string(), std::string(IDLE_RPG_ASSET_DIR) + "/Config/platform.json", true, std::move(now), {}, {}});
        Engine::SceneManager::LoadScene("Login");
        Pumped(30);
    }

    // Ends the process: every object goes, then everything the session made (the services close).
    void EndSession() {
        Engine::ResetForTests();
        session.reset();
        app = std::make_unique<Engine::Application>(Engine::AppConfig{.Headless = true});
        app->Init();
        GameRegistration::Components();
        GameScenes::Register();
    }

    void Pumped(int frames) {
        for (int i = 0; i < frames; ++i) {
            GameServices::Pump();
            app->RunFrame();
        }
    }

    BackendStore& Store() {
        BackendStore* store = BackendLogin::Store();
        if (!store) throw std::runtime_error("no store: the sign-in did not succeed");
        return *store;
    }

    std::string DatabasePath() const { return (dir / "backend.db").string(); }

    // Every stored text of both halves, to see that nothing was written.
    std::map<std::string, std::string> StoredTexts() {
        Platform::SqliteDatabase db(DatabasePath());
        std::map<std::string, std::string> out;
        Platform::SqliteDatabase::Statement o(db, "SELECT name, json FROM entity_objects");
        while (o.Step()) out["object " + o.Text(0)] = o.Text(1);
        Platform::SqliteDatabase::Statement d(db, "SELECT key, value FROM player_data");
        while (d.Step()) out["data " + d.Text(0)] = d.Text(1);
        Platform::SqliteDatabase::Statement s(db, "SELECT save_sequence FROM players");
        while (s.Step()) out["sequence"] = std::to_string(s.Int(0));
        return out;
    }

    std::filesystem::path dir;
    std::optional<GameSession> session;
};
