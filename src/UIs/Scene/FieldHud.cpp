#include "UIs/Scene/FieldHud.h"

#include "Field/DamageTextArea.h"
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
#include "engine/Core/Transform.h"
#include "engine/Prefabs/ComponentRegistry.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Prefabs/PrefabProperties.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

#include <vector>

namespace {

// The rectangles of a HUD screen's shown parts (its top elements that draw), in reference pixels.
template <typename T>
void AddShownParts(std::vector<Engine::Rect>& out) {
    T* ui = Manager::UI().GetSceneUI<T>();
    if (ui == nullptr || !ui->Owner()->ActiveInHierarchy()) return;
    auto* canvas = ui->Owner()->template GetComponent<Engine::Canvas>();
    if (canvas == nullptr) return;
    const float k = canvas->ReferencePerUnit();
    Engine::Transform* root = ui->Owner()->GetTransform();
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        Engine::GameObject* part = root->GetChild(i)->Owner();
        auto* rect = part->GetComponent<Engine::RectTransform>();
        if (!part->ActiveSelf() || rect == nullptr || part->GetComponent<Engine::Graphic>() == nullptr) continue;
        const Engine::Rect box = rect->CanvasRect();
        out.push_back({box.X * k, box.Y * k, box.Width * k, box.Height * k});
    }
}

} // namespace

void FieldHud::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<UI_MainBottom>("UI_MainBottom");
    ComponentRegistry::Register<UI_MainTop>("UI_MainTop");
    ComponentRegistry::Register<UI_MainStage>("UI_MainStage");
    ComponentRegistry::Register<UI_MainRight>("UI_MainRight");
    ComponentRegistry::Register<UI_MainLeft>("UI_MainLeft");
    ComponentRegistry::Register<UI_MainSkill>("UI_MainSkill");
    // The joystick needs its own function because two of its values come from the prefab's
    // properties. Without them the dead zone is 0 and the handle range 1, which lets the handle
    // travel to the pad's edge.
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
    // Damage numbers stay on the field, clear of every part of the HUD.
    DamageTextArea::I().SetKeepOut([](std::vector<Engine::Rect>& out) {
        if (!Manager::Exists()) return;
        AddShownParts<UI_MainTop>(out);
        AddShownParts<UI_MainStage>(out);
        AddShownParts<UI_MainLeft>(out);
        AddShownParts<UI_MainRight>(out);
        AddShownParts<UI_MainSkill>(out);
        AddShownParts<UI_MainBottom>(out);
    });
}
