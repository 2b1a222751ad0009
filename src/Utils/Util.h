#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <string_view>

// Child lookups by name and component helpers.
class Util {
public:
    // The object of FindChild<Transform>.
    static Engine::GameObject* FindChild(Engine::GameObject* obj, std::string_view name = {},
                                         bool isRecursive = false) {
        Engine::Transform* t = FindChild<Engine::Transform>(obj, name, isRecursive);
        return t ? t->Owner() : nullptr;
    }

    // Recursive: the first T of obj and its active descendants, depth first, whose object has
    // exactly that name (any name when empty). Not recursive: the first direct child, active or
    // not, with that name (any name when empty) that has a T.
    template <typename T>
    static T* FindChild(Engine::GameObject* obj, std::string_view name = {}, bool isRecursive = false) {
        if (obj == nullptr) return nullptr;
        if (isRecursive) {
            for (T* component : obj->GetComponentsInChildren<T>(false)) {
                if (name.empty() || component->Owner()->Name() == name) return component;
            }
            return nullptr;
        }
        for (Engine::Transform* child : obj->GetTransform()->Children()) {
            if (!name.empty() && child->Owner()->Name() != name) continue;
            if (T* component = child->Owner()->template GetComponent<T>()) return component;
        }
        return nullptr;
    }

    template <typename T>
    static T* GetOrAddComponent(Engine::GameObject* obj) {
        return obj->GetOrAddComponent<T>();
    }
};
