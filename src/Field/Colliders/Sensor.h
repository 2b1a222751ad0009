#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class BoxCollider2D;
class Transform;
} // namespace Engine

// Tracks which objects are inside the 2D box trigger on its object, in order of entry. No field
// rule reads it; templates that carry one do.
class Sensor : public Engine::Component {
public:
    // At least one object is inside. A single tracked object that was deactivated without leaving
    // no longer counts.
    bool Have();
    // Switches the trigger only (the tracked list stays).
    void SetEnabling(bool isEnable);
    bool TriggerEnabled() const;

    // Trigger callbacks of the box on its object.
    void OnTriggerEnter2D(Engine::BoxCollider2D* other) override;
    void OnTriggerExit2D(Engine::BoxCollider2D* other) override;

    const std::vector<Engine::Ref<Engine::Transform>>& Collides() const { return collides; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchTrigger(bool on);
    void Enter(Engine::Transform* other);

    Engine::Ref<Engine::BoxCollider2D> _senseCollider;
    std::vector<Engine::Ref<Engine::Transform>> collides;
};
