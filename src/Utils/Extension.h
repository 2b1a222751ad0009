#pragma once

#include "Utils/Define.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

// Shorthands written as free functions over scene objects.
class Extension {
public:
    template <typename T>
    static T* GetOrAddComponent(Engine::GameObject* obj) {
        return Util::GetOrAddComponent<T>(obj);
    }

    // Exists (not destroyed or being destroyed) and its own active flag is on.
    static bool IsValid(const Engine::GameObject* obj) {
        return obj != nullptr && !obj->PendingDestroy() && obj->ActiveSelf();
    }

    // Back to the parent's origin. (Anchors join here once screens have rectangle transforms.)
    static void SetPositionAsZero(Engine::Transform* transform) {
        if (transform) transform->SetLocalPosition(Define::Zero3);
    }
};
