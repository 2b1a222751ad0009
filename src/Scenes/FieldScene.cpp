#include "Scenes/FieldScene.h"

#include "Controller/ControllerStartup.h"
#include "Controller/LevelController.h"
#include "Controller/Ports/SkillBarPort.h"
#include "Controller/QuestController.h"
#include "Data/Stores/PlayerData.h"
#include "Field/Cameras/CameraController.h"
#include "Field/Player.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Base/SoundManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "UIs/Etc/UI_Fade.h"
#include "UIs/Scene/FieldHud.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Routines.h"
#include "engine/Graphics/Camera.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"

void FieldScene::Init() {
    // The field starts black and fades to clear.
    if (auto fade = Engine::Resources::Load<Engine::Prefab>("Prefabs/UI/Scene/UI_Fade"))
        if (auto* f = fade->Instantiate(Owner())->GetComponent<UI_Fade>()) f->FadeOut();
    BaseScene::Init();
    _sceneType = Define::Scene::Field;
    // The rules need the player's records; without them (a field opened on its own) they wait.
    // The root, first built just above, brought the controllers in their order; a root built
    // earlier, before the records, left them to this point.
    _hasRecords = PlayerData::IsLoadComplete();
    // The black sprite the field fades through between attempts; the field manager finds it by name.
    if (auto fade = Engine::Resources::Load<Engine::Prefab>("Prefabs/Field/Fade")) fade->Instantiate(Owner());
    if (_hasRecords) {
        ControllerStartup::InitRoot();
        LevelController::I().SetFirstStage();
        Manager::Field().Init();
        SpawnPlayer();
        // The joystick and the HUD (the skill bar takes over from the headless one).
        FieldHud::Open(Owner());
    } else
        Engine::Log::Warning("field scene started before the player's records were loaded");
    // The stage, the field, the player, the camera and the HUD join here as they are built.
    Engine::Routines::Run(PlayTimeChecker(this), "", Owner());
    Manager::Sound().PlayBg(SoundManager::BgSound::Field, false);
    Engine::Log::Info("field scene started");
}

// The hero from its template, at the field's start point, followed by the main camera; then the
// skill bar (the headless one until the HUD is shown) with every equipped skill ready.
void FieldScene::SpawnPlayer() {
    Engine::GameObject* root = Manager::Resource().Instantiate("Characters/Player");
    Engine::Transform* character =
        root && root->GetTransform()->ChildCount() > 0 ? root->GetTransform()->GetChild(0) : nullptr;
    if (character == nullptr || character->ChildCount() == 0) {
        Engine::Log::Error("the hero's template \"Characters/Player\" is missing or has no rig");
        return;
    }
    auto* player = character->GetChild(0)->Owner()->GetOrAddComponent<Player>();
    player->Spawn(FieldManager::PlayerStart.X, FieldManager::PlayerStart.Y);
    if (Engine::Camera* camera = Engine::Camera::Main())
        camera->Owner()->GetOrAddComponent<CameraController>()->Init(character);
    SkillBarPort::Current().Open();
}

Engine::Routine FieldScene::PlayTimeChecker(FieldScene* scene) {
    while (true) {
        co_await Engine::WaitSeconds(1.0f);
        ++scene->_playSeconds;
        if (scene->_hasRecords) QuestController::I().DoQuests(QuestType::PlayTime, 1);
    }
}
