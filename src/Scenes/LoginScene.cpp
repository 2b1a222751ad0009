#include "Scenes/LoginScene.h"

#include "UIs/Etc/UI_Login.h"

#include "engine/Log.h"

#include <exception>

void LoginScene::Init() {
    Engine::Log::Info("login scene started");
}

void LoginScene::Start() {}
