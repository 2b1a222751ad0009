#include "Managers/Manager.h"

#include "Controller/ControllerStartup.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Stores/PlayerData.h"

#include "Field/Player.h"
#include "Managers/Base/InputManager.h"
#include "Managers/Base/PoolManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Base/SceneManagerEx.h"
#include "Managers/Base/SoundManager.h"
#include "Managers/Base/UpdateManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Game/SkillManager.h"
#include "Services/AdManager.h"
#include "UIBases/UIManager.h"
#include "Utils/GameLanguages.h"
#include "Utils/SessionState.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextStyle.h"

namespace {

struct RootSlot {
    Manager* Root = nullptr;
    Engine::Ref<Player> Hero;
};

RootSlot& Slot() { return SessionState::Current().Get<RootSlot>(); }

} // namespace

Manager*& Manager::CurrentRoot() { return Slot().Root; }

// When Init adds the component, _instance is still null while these constructors run; one that
// called a service accessor would enter Init again.
Manager::Manager()
    : _input(std::make_unique<InputManager>()),
      _resource(std::make_unique<ResourceManager>()),
      _ui(std::make_unique<UIManager>()),
      _scene(std::make_unique<SceneManagerEx>()),
      _pool(std::make_unique<PoolManager>()),
      _field(std::make_unique<FieldManager>()),
      _skill(std::make_unique<SkillManager>()) {}

Manager::~Manager() {
    if (RootSlot* slot = SessionState::Current().Find<RootSlot>(); slot && slot->Root == this) slot->Root = nullptr;
}

Manager& Manager::Instance() {
    Init();
    return *CurrentRoot();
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
SkillManager& Manager::Skill() { return *Instance()._skill; }
Player* Manager::Player() { return Slot().Hero.Get(); }
void Manager::SetPlayer(::Player* player) { Slot().Hero = player; }
std::shared_ptr<const Engine::Font> Manager::Font() { return Instance()._font; }
std::shared_ptr<const Engine::TextStyle> Manager::ThinFont() { return Instance()._thinFont; }
std::shared_ptr<const Engine::TextStyle> Manager::OutlineFont() { return Instance()._outlineFont; }
std::shared_ptr<const Engine::TextStyle> Manager::ShadowFont() { return Instance()._shadowFont; }
std::shared_ptr<const Engine::TextStyle> Manager::CaptionFont() { return Instance()._captionFont; }
AdManager& Manager::Ad() { return *Instance()._ad; }
std::shared_ptr<const Engine::TextStyle> Manager::NormalFont() { return Instance()._normalFont; }

bool Manager::Exists() { return CurrentRoot() != nullptr; }

void Manager::Init() {
    if (CurrentRoot() != nullptr) return;

    Engine::GameObject* go = Engine::GameObject::Find("@Managers");
    if (go == nullptr) go = Engine::GameObject::Create("@Managers");
    Manager* root = go->GetComponent<Manager>();
    if (root == nullptr) root = go->AddComponent<Manager>();
    Engine::GameObject::DontDestroyOnLoad(go);
    CurrentRoot() = root;

    root->_updates = go->GetOrAddComponent<UpdateManager>();
    // The login scene made "@Sound"; it survives scene loads.
    if (Engine::GameObject* sound = Engine::GameObject::Find("@Sound"))
        root->_sound = sound->GetComponent<SoundManager>();
    root->_pool->Init();

    // The rules bind the player's records; a root built before they are loaded (a field opened on
    // its own) runs without them.
    if (PlayerData::IsLoadComplete())
        ControllerStartup::InitRoot();
    else
        Engine::Log::Warning("root started before the player's records were loaded: the controllers wait for them");
    root->_ad = go->GetOrAddComponent<AdManager>();
    root->LoadTextStyles();
    Engine::Log::Info("root services ready");
}

void Manager::LoadTextStyles() {
    const Define::Language language =
        DbUserSetting::IsSet() ? DbUserSetting::Find(0)->Language.Value() : DbUserSetting::DeviceLanguage();
    const std::string l(EnumName(language));
    _normalFont = Engine::Resources::Load<Engine::TextStyle>("Fonts/Normal_" + l);
    _outlineFont = Engine::Resources::Load<Engine::TextStyle>("Fonts/Outline_" + l);
    _shadowFont = Engine::Resources::Load<Engine::TextStyle>("Fonts/Shadow_" + l);
    _thinFont = Engine::Resources::Load<Engine::TextStyle>("Fonts/ThinOutline_" + l);
    _captionFont = Engine::Resources::Load<Engine::TextStyle>("Fonts/Caption_" + l);
    _font = Engine::Resources::Load<Engine::Font>(GameLanguages::FontPath(language));
    if (!_font || !_normalFont || !_outlineFont || !_shadowFont || !_thinFont || !_captionFont)
        Engine::Log::Error("text styles for " + l + " are incomplete in the resources");
}

// Works through the accessors, so calling it with no root builds one first.
void Manager::Clear() {
    Input().Clear();
    Scene().Clear();
    UI().Clear();
    Pool().Clear();
}

// Covers a root placed in a scene that no accessor has touched yet; otherwise Init returns at
// once.
void Manager::Start() { Init(); }

void Manager::Update() { _input->OnUpdate(); }

void Manager::OnDestroy() {
    if (CurrentRoot() == this) CurrentRoot() = nullptr;
}
