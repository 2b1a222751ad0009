#pragma once

#include "engine/Core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Prefab;
class Transform;
} // namespace Engine

class Pool;
class Poolable;

// One pool per pooled template, keyed by the template's name, all under "@Pool_Root", which
// survives scene loads.
class PoolManager {
public:
    PoolManager();
    ~PoolManager();

    // Creates "@Pool_Root" and loads the damage-number template, once.
    void Init();
    // A second pool of the same name is an error (std::logic_error).
    void CreatePool(std::shared_ptr<const Engine::Prefab> source, int count = 1);
    // A copy of source; its pool is made (with count copies) on first use.
    Poolable* Pop(const std::shared_ptr<const Engine::Prefab>& source, int count, Engine::Transform* parent);
    // Back to the pool of its name; with no such pool the copy is destroyed for good.
    void Push(Poolable* poolable);
    // The template of the pool with that name, or null.
    std::shared_ptr<const Engine::Prefab> GetOriginal(std::string_view name) const;
    // Destroys every pool with its waiting copies; copies in use are left alone.
    void Clear();
    // The same for the pool of that name: a copy still in use is destroyed when it comes back.
    void Drop(std::string_view name);

    Engine::Transform* Root() const { return _root.Get(); }
    // The floating damage number template ("Prefabs/Fonts/DamageText").
    const std::shared_ptr<const Engine::Prefab>& Damage() const { return _damage; }
    // The pool of that name, or null (tests and diagnostics).
    Pool* Find(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<Pool>, std::less<>> _pool;
    Engine::Ref<Engine::Transform> _root;
    std::shared_ptr<const Engine::Prefab> _damage;
};
