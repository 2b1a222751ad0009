#include "Field/ParticleStopActionHandler.h"

#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Prefabs/ComponentRegistry.h"
#include "engine/Prefabs/PrefabProperties.h"

void ParticleStopActionHandler::Register() {
    Engine::ComponentRegistry::Register(
        "ParticleStopActionHandler", [](Engine::GameObject& obj, const Engine::PrefabProperties& p) {
            auto* handler = obj.GetOrAddComponent<ParticleStopActionHandler>();
            std::string name = p.String("stopAction", "DestroyParent");
            auto action = EnumTryParse<ParticleStopAction>(name);
            if (!action) p.Fail("stopAction", "'" + name + "' is not a stop action (known: DestroyParent, DestroyMe)");
            handler->StopAction = *action;
        });
}

void ParticleStopActionHandler::OnParticleSystemStopped() {
    switch (StopAction) {
    case ParticleStopAction::DestroyParent: {
        // A root effect has no parent: nothing above it to remove.
        Engine::Transform* parent = GetTransform()->Parent();
        if (parent) Manager::Resource().Destroy(parent->Owner());
        break;
    }
    case ParticleStopAction::DestroyMe: Manager::Resource().Destroy(Owner()); break;
    }
}
