#include "UIs/Scene/FieldHud.h"

#include "Field/Player.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Scene/UI_FloatingJoystick.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Scene/UI_MainLeft.h"
#include "UIs/Scene/UI_MainRight.h"
#include "UIs/Scene/UI_MainSkill.h"
#include "UIs/Scene/UI_MainStage.h"
#include "UIs/Scene/UI_MainTop.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Prefabs/ComponentRegistry.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Prefabs/PrefabProperties.h"
#include "engine/Resources/Resources.h"

void FieldHud::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<UI_MainBottom>("UI_MainBottom");
    ComponentRegistry::Register<UI_MainTop>("UI_MainTop");
    ComponentRegistry::Register<UI_MainStage>("UI_MainStage");
    ComponentRegistry::Register<UI_MainRight>("UI_MainRight");
    ComponentRegistry::Register<UI_MainLeft>("UI_MainLeft");
    ComponentRegistry::Register<UI_MainSkill>("UI_MainSkill");
    ComponentRegistry::Register("UI_FloatingJoystick", [](Engine::GameObject& obj, const Engine::PrefabProperties& p) {
        auto* joystick = obj.GetOrAddComponent<UI_FloatingJoystick>();
        joystick->DeadZone = p.Float("deadZone", 0);
        joystick->HandleRange = p.Float("handleRange", 1);
    });
}

void FieldHud::Open(Engine::GameObject* parent) {
    auto prefab = Engine::Resources::Load<Engine::Prefab>("Prefabs/UI/Scene/UI_Joystick");
    if (!prefab) Engine::Log::Error("the field screen \"UI/Scene/UI_Joystick\" is missing");
    if (Engine::GameObject* obj = prefab ? prefab->Instantiate(parent) : nullptr)
        if (auto* joystick = obj->GetComponent<UI_FloatingJoystick>())
            if (Player* player = Engine::GameObject::FindObjectOfType<Player>()) {
                // The hero lives as long as the field, the joystick no longer.
                joystick->JoystickStartAction.Subscribe([player] { player->OnJoystickStart(); });
                joystick->JoystickAction.Subscribe([player](float v, float h) { player->OnJoystick(v, h); });
                joystick->JoystickEndAction.Subscribe([player] { player->OnJoystickEnd(); });
            }
    auto& ui = Manager::UI();
    ui.ShowSceneUI<UI_MainBottom>();
    ui.ShowSceneUI<UI_MainTop>();
    ui.ShowSceneUI<UI_MainStage>();
    ui.ShowSceneUI<UI_MainRight>();
    ui.ShowSceneUI<UI_MainLeft>();
    ui.ShowSceneUI<UI_MainSkill>();
}
