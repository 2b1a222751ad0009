#include "Scenes/LoginScene.h"

#include "Data/Utils/DbLoadChecker.h"
#include "Data/Utils/StaticTables.h"
#include "UIs/Etc/UI_Login.h"

#include "engine/Log.h"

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

void LoginScene::Start() {}
