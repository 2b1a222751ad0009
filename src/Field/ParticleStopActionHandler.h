#pragma once

#include "Data/Enums/EnumTraits.h"

#include "engine/Core/Component.h"
#include "engine/Particles/ParticleSystem.h"

#include <cstdint>

// What becomes of an effect when its particle system stops: its parent (the effect's root) or
// its own object goes back through Manager::Resource().Destroy, so pooled effects return to
// their pool.
class ParticleStopActionHandler : public Engine::Component, public Engine::ParticleStopReceiver {
public:
    enum class ParticleStopAction : int32_t { DestroyParent = 0, DestroyMe = 1 };

    ParticleStopAction StopAction = ParticleStopAction::DestroyParent;

    // Called by the particle system on this object when it has stopped (its stop action
    // "Callback").
    void OnParticleSystemStopped() override;

    // Template type "ParticleStopActionHandler" with "stopAction" ("DestroyParent", "DestroyMe").
    static void Register();
};

IDLE_RPG_ENUM_INFO(ParticleStopActionHandler::ParticleStopAction, "ParticleStopActionHandler.ParticleStopAction",
                   {E::DestroyParent, "DestroyParent"}, {E::DestroyMe, "DestroyMe"});
