#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Transform;
}

// Tracks which objects are inside the 2D box trigger on its object, in order of entry. No field
// rule reads it; templates that carry one do.
class Sensor : public Engine::Component {
public:
    // At least one object is inside. A single tracked object that was deactivated without leaving
    // no longer counts.
    bool Have();
    // Switches the trigger only (the tracked list stays).
    void SetEnabling(bool isEnable);
    bool TriggerEnabled() const { return _triggerEnabled; }

    // Trigger callbacks.
    void OnTriggerEnter2D(Engine::Transform* other);
    void OnTriggerExit2D(Engine::Transform* other);

    const std::vector<Engine::Ref<Engine::Transform>>& Collides() const { return collides; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchTrigger(bool on);

    Engine::Ref<Engine::Component> _senseCollider;
    std::vector<Engine::Ref<Engine::Transform>> collides;
    bool _triggerEnabled = false;
};
