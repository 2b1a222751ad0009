#include "Scenes/LoginScene.h"

#include "Data/Utils/DbLoadChecker.h"
#include "Data/Utils/StaticTables.h"
#include "Services/BackendLogin.h"
#include "Services/BackendTitleData.h"
#include "Services/GameServices.h"
#include "Services/ServicesChecker.h"
#include "UIs/Etc/UI_Login.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"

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
    // Sign-in and the app-services check start with the scene's components; the player's records
    // come from the backend's answers.
    if (!GameServices::IsOpen()) {
        Engine::Log::Error("login: the platform services are not open; no sign-in");
        return;
    }
    BackendTitleData::PublishQuestRows();
    Owner()->GetOrAddComponent<BackendLogin>();
    Owner()->GetOrAddComponent<ServicesChecker>();
}
