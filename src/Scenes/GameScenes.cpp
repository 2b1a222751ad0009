#include "Scenes/GameScenes.h"

#include "Scenes/FieldScene.h"
#include "Scenes/LoginScene.h"
#include "UIs/Etc/UI_Login.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace {

void BuildLogin() {
    Engine::GameObject::Create("@LoginScene")->AddComponent<LoginScene>();
    Engine::GameObject::Create("UI_Login")->AddComponent<UI_Login>();
}

void BuildField() { Engine::GameObject::Create("@FieldScene")->AddComponent<FieldScene>(); }

} // namespace

void GameScenes::Register() {
    Engine::SceneManager::Register("Login", BuildLogin);
    Engine::SceneManager::Register("Field", BuildField);
}
