#include "Scenes/GameScenes.h"

#include "Managers/Base/SoundManager.h"
#include "Scenes/FieldScene.h"
#include "Scenes/LoginScene.h"
#include "UIs/Etc/UI_Login.h"
#include "UIs/Stage/StageResultPopups.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Graphics/Camera.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"

namespace {

void BuildLogin() {
    Engine::GameObject::Create("@LoginScene")->AddComponent<LoginScene>();
    // Music and effects; it survives scene loads, so a second login scene finds it there.
    if (Engine::GameObject::FindObjectOfType<SoundManager>(true) == nullptr)
        Engine::GameObject::Create("@Sound")->AddComponent<SoundManager>();
    // The login screen's look is a template; without one the bare screen still works.
    if (auto screen = Engine::Resources::Load<Engine::Prefab>("Prefabs/UI/Scene/UI_Login"))
        screen->Instantiate();
    else
        Engine::GameObject::Create("UI_Login")->AddComponent<UI_Login>();
}

// The field's main camera looks at the middle of the field until it follows the player: the
// background spans y 4.29 to -7.21, so an orthographic size of 5.7 shows it top to bottom.
void BuildField() {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->GetTransform()->SetPosition({12.16f, -1.46f, 0.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(5.7f);
    camera->SetMain(true);
    Engine::GameObject::Create("@FieldScene")->AddComponent<FieldScene>();
}

} // namespace

void GameScenes::Register() {
    StageResultPopups::Install();
    Engine::SceneManager::Register("Login", BuildLogin);
    Engine::SceneManager::Register("Field", BuildField);
}
