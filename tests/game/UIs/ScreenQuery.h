#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"

#include <string>
#include <string_view>

// What a screen test reads off a screen's objects by name.

// The first object of that name below root, hidden ones included.
inline Engine::GameObject* Named(Engine::GameObject* root, std::string_view name) {
    for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true))
        if (t->Owner()->Name() == name) return t->Owner();
    return nullptr;
}

inline std::string TextOf(Engine::Component* ui, const char* name) {
    Engine::GameObject* obj = Named(ui->Owner(), name);
    auto* text = obj ? obj->GetComponent<Engine::Text>() : nullptr;
    return text ? text->GetText() : "<no text " + std::string(name) + ">";
}

inline bool Shown(Engine::Component* ui, const char* name) {
    Engine::GameObject* obj = Named(ui->Owner(), name);
    return obj && obj->ActiveInHierarchy();
}
