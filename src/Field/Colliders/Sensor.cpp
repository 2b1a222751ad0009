#include "Field/Colliders/Sensor.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>

void Sensor::Awake() {}

bool Sensor::Have() {
    if (collides.size() == 1) {
        Engine::Transform* only = collides.front().Get();
        if (only == nullptr || !only->Owner()->ActiveInHierarchy()) collides.clear();
    }
    return !collides.empty();
}

void Sensor::SetEnabling(bool isEnable) { SwitchTrigger(isEnable); }

void Sensor::SwitchTrigger(bool on) { _triggerEnabled = on; }

void Sensor::OnTriggerEnter2D(Engine::Transform* other) {
    if (other == nullptr) return;
    Have();
    if (std::none_of(collides.begin(), collides.end(), [other](const auto& r) { return r.Get() == other; }))
        collides.emplace_back(other);
}

void Sensor::OnTriggerExit2D(Engine::Transform* other) {
    std::erase_if(collides, [other](const auto& r) { return r.Get() == other || r.Get() == nullptr; });
}

void Sensor::OnEnable() {
    collides.clear();
    SwitchTrigger(true);
}

void Sensor::OnDisable() { SwitchTrigger(false); }
