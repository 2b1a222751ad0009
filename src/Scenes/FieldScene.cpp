#include "Scenes/FieldScene.h"

#include "Controller/ControllerStartup.h"
#include "Controller/LevelController.h"
#include "Controller/QuestController.h"
#include "Data/Stores/PlayerData.h"
#include "Managers/Base/SoundManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "UIs/Etc/UI_Fade.h"

#include "engine/Core/Log.h"
#include "engine/Core/Routines.h"
#include "engine/Resources/Prefab.h"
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
    } else
        Engine::Log::Warning("field scene started before the player's records were loaded");
    // The stage, the field, the player, the camera and the HUD join here as they are built.
    Engine::Routines::Run(PlayTimeChecker(this), "", Owner());
    Manager::Sound().PlayBg(SoundManager::BgSound::Field, false);
    Engine::Log::Info("field scene started");
}

Engine::Routine FieldScene::PlayTimeChecker(FieldScene* scene) {
    while (true) {
        co_await Engine::WaitSeconds(1.0f);
        ++scene->_playSeconds;
        if (scene->_hasRecords) QuestController::I().DoQuests(QuestType::PlayTime, 1);
    }
}
