#include "Managers/Manager.h"

#include "Managers/Base/InputManager.h"
#include "Managers/Base/PoolManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Base/SceneManagerEx.h"
#include "Managers/Base/SoundManager.h"
#include "Managers/Base/UpdateManager.h"
#include "Managers/Game/FieldManager.h"
#include "UIBases/UIManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

Manager* Manager::_instance = nullptr;

Manager::Manager()
    : _input(std::make_unique<InputManager>()), _resource(std::make_unique<ResourceManager>()),
      _ui(std::make_unique<UIManager>()), _scene(std::make_unique<SceneManagerEx>()),
      _pool(std::make_unique<PoolManager>()), _field(std::make_unique<FieldManager>()) {}

Manager::~Manager() {
    if (_instance == this) _instance = nullptr;
}

Manager& Manager::Instance() {
    Init();
    return *_instance;
}

InputManager& Manager::Input() { return *Instance()._input; }
ResourceManager& Manager::Resource() { return *Instance()._resource; }
UIManager& Manager::UI() { return *Instance()._ui; }
SceneManagerEx& Manager::Scene() { return *Instance()._scene; }
PoolManager& Manager::Pool() { return *Instance()._pool; }

SoundManager& Manager::Sound() {
    Manager& root = Instance();
    if (!root._sound) {
        Engine::GameObject* go = Engine::GameObject::Find("@Sound");
        if (go == nullptr) go = Engine::GameObject::Create("@Sound");
        root._sound = go->GetOrAddComponent<SoundManager>();
    }
    return *root._sound.Get();
}
UpdateManager& Manager::Updates() { return *Instance()._updates; }
FieldManager& Manager::Field() { return *Instance()._field; }

bool Manager::Exists() { return _instance != nullptr; }

void Manager::Init() {
    if (_instance != nullptr) return;

    Engine::GameObject* go = Engine::GameObject::Find("@Managers");
    if (go == nullptr) go = Engine::GameObject::Create("@Managers");
    Manager* root = go->GetComponent<Manager>();
    if (root == nullptr) root = go->AddComponent<Manager>();
    Engine::GameObject::DontDestroyOnLoad(go);
    _instance = root;

    root->_updates = go->GetOrAddComponent<UpdateManager>();
    // The login scene made "@Sound"; it survives scene loads.
    if (Engine::GameObject* sound = Engine::GameObject::Find("@Sound")) root->_sound = sound->GetComponent<SoundManager>();
    root->_pool->Init();

    // The controllers, ads and text styles join here as they are built.
    Engine::Log::Info("root services ready");
}

void Manager::Clear() {
    Input().Clear();
    Scene().Clear();
    UI().Clear();
    Pool().Clear();
}

void Manager::Start() { Init(); }

void Manager::Update() { _input->OnUpdate(); }

void Manager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}
