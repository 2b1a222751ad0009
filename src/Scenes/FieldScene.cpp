#include "Scenes/FieldScene.h"

#include "Controller/ControllerStartup.h"
#include "Data/Stores/PlayerData.h"

#include "engine/Log.h"
#include "engine/Routines.h"

void FieldScene::Init() {
    BaseScene::Init();
    _sceneType = Define::Scene::Field;
    // The rules need the player's records; without them (a field opened on its own) they wait.
    if (PlayerData::IsLoadComplete()) ControllerStartup::InitField();
    else Engine::Log::Warning("field scene started before the player's records were loaded");
    // The stage, the field, the player, the camera and the HUD join here as they are built.
    Engine::Routines::Run(PlayTimeChecker(this), "", Owner());
    Engine::Log::Info("field scene started");
}

Engine::Routine FieldScene::PlayTimeChecker(FieldScene* scene) {
    while (true) {
        co_await Engine::WaitSeconds(1.0f);
        ++scene->_playSeconds;
    }
}
