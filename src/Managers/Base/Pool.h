#pragma once

#include "engine/Core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Prefab;
class Transform;
} // namespace Engine

class Poolable;

// The waiting copies of one template, under an object named after it + "_Root". Last in,
// first out; it grows on demand and never shrinks.
class Pool {
public:
    const std::shared_ptr<const Engine::Prefab>& Original() const { return _original; }
    Engine::Transform* Root() const { return _root.Get(); }
    // Copies waiting now.
    size_t WaitingCount() const { return _poolStack.size(); }

    void Init(std::shared_ptr<const Engine::Prefab> source, int count);
    // A new copy with the template's name and a Poolable, at the top level.
    Poolable* Create();
    // Back under Root, inactive. Nothing happens for null.
    void Push(Poolable* poolable);
    // The last copy pushed (or a new one), attached to parent, or at the top level of the
    // current scene when parent is null; active and marked in use.
    Poolable* Pop(Engine::Transform* parent);

private:
    std::shared_ptr<const Engine::Prefab> _original;
    Engine::Ref<Engine::Transform> _root;
    std::vector<Engine::Ref<Poolable>> _poolStack;
};
