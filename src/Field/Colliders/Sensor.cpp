/*
 * Keeps a list, without duplicates, of the transforms that entered a trigger box and have not left
 * it, and tells through Have whether there is one. Trigger events change the list, and enabling
 * the component starts it empty.
 */
#include "Field/Colliders/Sensor.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider2D.h"

#include <algorithm>

void Sensor::Awake() { _senseCollider = GetComponent<Engine::BoxCollider2D>(); }

bool Sensor::Have() {
    // A sole entry that was destroyed or is inactive is dropped here, so asking can change the
    // list.
    if (collides.size() == 1) {
        Engine::Transform* only = collides.front().Get();
        if (only == nullptr || !only->Owner()->ActiveInHierarchy()) collides.clear();
    }
    return !collides.empty();
}

void Sensor::SetEnabling(bool isEnable) { SwitchTrigger(isEnable); }

void Sensor::SwitchTrigger(bool on) {
    if (Engine::BoxCollider2D* box = _senseCollider.Get()) box->SetEnabled(on);
}

bool Sensor::TriggerEnabled() const {
    const Engine::BoxCollider2D* box = _senseCollider.Get();
    return box != nullptr && box->Enabled();
}

void Sensor::OnTriggerEnter2D(Engine::BoxCollider2D* other) {
    if (other != nullptr) Enter(other->GetTransform());
}

void Sensor::Enter(Engine::Transform* other) {
    // Called for its cleanup, not its answer.
    Have();
    if (std::none_of(collides.begin(), collides.end(), [other](const auto& r) { return r.Get() == other; }))
        collides.emplace_back(other);
}

void Sensor::OnTriggerExit2D(Engine::BoxCollider2D* other) {
    Engine::Transform* t = other ? other->GetTransform() : nullptr;
    // Also sweeps out destroyed entries, even when other is null.
    std::erase_if(collides, [t](const auto& r) { return r.Get() == t || r.Get() == nullptr; });
}

void Sensor::OnEnable() {
    // Cleared before the box goes on, so an enter event that follows is kept.
    collides.clear();
    SwitchTrigger(true);
}

void Sensor::OnDisable() { SwitchTrigger(false); }
