#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <string_view>

// The first object named `name` in root's tree, depth first, hidden ones included (lines are made
// under pages that are not shown yet); T: that object's T component.
inline Engine::GameObject* ChildByName(Engine::GameObject* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true))
        if (t->Owner()->Name() == name) return t->Owner();
    return nullptr;
}

template <typename T>
T* ChildByName(Engine::GameObject* root, std::string_view name) {
    Engine::GameObject* obj = ChildByName(root, name);
    return obj ? obj->GetComponent<T>() : nullptr;
}
