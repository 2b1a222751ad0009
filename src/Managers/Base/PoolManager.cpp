#include "Managers/Base/PoolManager.h"

#include "Managers/Base/Pool.h"
#include "Managers/Base/Poolable.h"
#include "Utils/Define.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"

#include <stdexcept>
#include <vector>

// Defined here because destroying the map's unique_ptr values needs the full Pool type, which the
// header only declares.
PoolManager::PoolManager() = default;
PoolManager::~PoolManager() = default;

void PoolManager::Init() {
    if (_root) return;
    Engine::GameObject* root = Engine::GameObject::Create("@Pool_Root");
    Engine::GameObject::DontDestroyOnLoad(root);
    _root = root->GetTransform();
    _damage = Engine::Resources::Load<Engine::Prefab>("Prefabs/Fonts/DamageText");
    // Their colours too: the first critical hit of a fight should not read a file.
    for (bool player : {false, true})
        for (bool critical : {false, true}) Define::DamageColor(player, critical);
}

void PoolManager::CreatePool(std::shared_ptr<const Engine::Prefab> source, int count) {
    // A copy of the name, since source is moved away before the map insert.
    const std::string name = source->Name();
    if (_pool.count(name)) throw std::logic_error("a pool named \"" + name + "\" already exists");
    auto pool = std::make_unique<Pool>();
    pool->Init(std::move(source), count);
    pool->Root()->SetParent(_root.Get());
    _pool.emplace(name, std::move(pool));
}

Poolable* PoolManager::Pop(const std::shared_ptr<const Engine::Prefab>& source, int count, Engine::Transform* parent) {
    auto it = _pool.find(source->Name());
    if (it == _pool.end()) {
        // count matters on this first call alone: with 3, three copies are made and one goes out,
        // leaving two waiting.
        CreatePool(source, count);
        it = _pool.find(source->Name());
    }
    return it->second->Pop(parent);
}

void PoolManager::Push(Poolable* poolable) {
    if (poolable == nullptr) return;
    auto it = _pool.find(poolable->Owner()->Name());
    if (it != _pool.end()) {
        it->second->Push(poolable);
        return;
    }
    // Reached by a copy that was renamed, or whose pool went away in Clear while it was in use.
    Engine::GameObject::Destroy(poolable->Owner());
}

std::shared_ptr<const Engine::Prefab> PoolManager::GetOriginal(std::string_view name) const {
    auto it = _pool.find(name);
    return it == _pool.end() ? nullptr : it->second->Original();
}

Pool* PoolManager::Find(std::string_view name) const {
    auto it = _pool.find(name);
    return it == _pool.end() ? nullptr : it->second.get();
}

void PoolManager::Drop(std::string_view name) {
    auto it = _pool.find(name);
    if (it == _pool.end()) return;
    if (Engine::Transform* root = it->second->Root()) Engine::GameObject::Destroy(root->Owner());
    _pool.erase(it);
}

void PoolManager::Clear() {
    if (Engine::Transform* root = _root.Get()) {
        std::vector<Engine::Transform*> children = root->Children();
        for (Engine::Transform* child : children) Engine::GameObject::Destroy(child->Owner());
    }
    _pool.clear();
}
