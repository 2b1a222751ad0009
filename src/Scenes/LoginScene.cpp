#include "Scenes/LoginScene.h"

#include "Controller/QuestController.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/DbLoadChecker.h"
#include "Data/Utils/StaticTables.h"
#include "UIs/Etc/UI_Login.h"

#include "engine/Core/Log.h"
#include "engine/Core/Routines.h"

void LoginScene::Init() {
    Engine::Log::Info("login scene started");
    DbLoadChecker::I().SetOnFinished([] {
        if (UI_Login* login = UI_Login::I()) login->FinishLoading();
    });
    try {
        StaticTables::LoadAll();
    } catch (const StaticTableLoadError& e) {
        // Without its tables the game cannot run: the login screen then offers nothing.
        _failedTable = e.Table();
        return;
    }
    _tablesLoaded = true;
    Engine::Log::Info("login: static tables loaded");
}

void LoginScene::Start() {
    if (_tablesLoaded) Engine::Routines::Run(LoadPlayer(), "", Owner());
}

// Stands in for the backend's answers until sign-in and cloud save exist: one frame after the
// scene started, every record is set as for a new player.
Engine::Routine LoginScene::LoadPlayer() {
    co_await Engine::WaitFrame();
    if (UI_Login* login = UI_Login::I()) login->StartLoading();
    // The sound service reads the settings when it starts; without it they are read here.
    if (!DbUserSetting::IsSet()) DbUserSetting::Set();
    PlayerData::LoadNewPlayer();
    // A new player's first day of play.
    QuestController::I().OnDayStarted();
    Engine::Log::Info("login: player records set for a new player");
}
