#include "Managers/Base/BaseScene.h"

#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"

#include "engine/Core/GameObject.h"

void BaseScene::Init() {
    // Every scene needs a pointer-event system. Asking the root for it is also what builds the
    // root on the first scene that needs one.
    Manager::Instance();
    if (Engine::GameObject::Find("@EventSystem") != nullptr) return;
    Engine::GameObject* events = Manager::Resource().Instantiate("UI/EventSystem");
    if (events == nullptr) events = Engine::GameObject::Create();
    events->SetName("@EventSystem");
}
