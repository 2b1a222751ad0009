#include "Managers/Base/Pool.h"

#include "Managers/Base/Poolable.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Prefabs/Prefab.h"

void Pool::Init(std::shared_ptr<const Engine::Prefab> source, int count) {
    _original = std::move(source);
    _root = Engine::GameObject::Create(_original->Name() + "_Root")->GetTransform();
    for (int i = 0; i < count; ++i) Push(Create());
}

Poolable* Pool::Create() {
    Engine::GameObject* copy = _original->Instantiate(nullptr);
    // The pool finds its copies by this name.
    copy->SetName(_original->Name());
    return copy->GetOrAddComponent<Poolable>();
}

void Pool::Push(Poolable* poolable) {
    if (poolable == nullptr) return;
    Engine::GameObject* go = poolable->Owner();
    if (Engine::Transform* root = _root.Get()) go->GetTransform()->SetParent(root);
    go->SetActive(false);
    poolable->IsUsing = false;
    _poolStack.emplace_back(poolable);
}

Poolable* Pool::Pop(Engine::Transform* parent) {
    Poolable* poolable = nullptr;
    // A waiting copy destroyed behind the pool's back is simply gone.
    while (!_poolStack.empty() && poolable == nullptr) {
        Poolable* top = _poolStack.back().Get();
        _poolStack.pop_back();
        if (top && !top->Owner()->PendingDestroy()) poolable = top;
    }
    if (poolable == nullptr) poolable = Create();

    // With no parent it becomes a top-level object of the loaded scene, not one of the
    // survivors where the pool root lives.
    poolable->Owner()->GetTransform()->SetParent(parent);
    if (parent == nullptr) Engine::GameObject::MoveToActiveScene(poolable->Owner());
    poolable->IsUsing = true;
    poolable->Owner()->SetActive(true);
    return poolable;
}
