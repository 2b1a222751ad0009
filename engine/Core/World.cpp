#include "engine/Core/World.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Routines.h"

#include <algorithm>
#include <exception>

namespace Engine {

World& World::I() {
    static World world;
    return world;
}

void World::AddReleaseHook(ReleaseHook hook) { _releaseHooks.push_back(hook); }

void World::Release(const void* target) {
    for (ReleaseHook hook : _releaseHooks) hook(target);
}

void World::Guard(Component* component, const char* phase, void (*call)(Component*)) {
    try {
        call(component);
    } catch (const std::exception& e) {
        Log::Error(std::string(phase) + " of " + component->TypeName() + " on \"" + component->Owner()->Path() +
                   "\" failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(phase) + " of " + component->TypeName() + " on \"" + component->Owner()->Path() +
                   "\" failed with an unknown exception");
    }
}

GameObject* World::CreateObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
    GameObject* obj = owned.get();
    _objects.emplace(obj, std::move(owned));
    RegisterComponent(obj->_transform);
    if (parent) {
        obj->_activeInHierarchy = parent->_activeInHierarchy;
        obj->_transform->_parent = parent->_transform;
        obj->_transform->ParentChanged();
        parent->_transform->_children.push_back(obj->_transform);
    } else {
        _roots.push_back(obj);
    }
    return obj;
}

void World::RegisterComponent(Component* component) {
    component->_serial = _nextSerial++;
    _components.push_back(component);
}

void World::AwakeAttached(Component* c) {
    if (_awakeBatches > 0) {
        _awaiting.emplace_back(c);
        return;
    }
    c->_awakeCalled = true;
    Guard(c, "Awake", [](Component* x) { x->Awake(); });
    SyncEnabled(c);
}

World::AwakeBatch::AwakeBatch() : _from(World::I()._awaiting.size()) { ++World::I()._awakeBatches; }

// Drops the calls of this batch and of those nested in it; an outer batch keeps its own.
void World::AwakeBatch::Cancel() {
    World& w = World::I();
    if (w._awaiting.size() > _from) w._awaiting.resize(_from);
}

World::AwakeBatch::~AwakeBatch() {
    World& w = World::I();
    if (--w._awakeBatches > 0) return;
    auto waiting = std::move(w._awaiting);
    w._awaiting.clear();
    for (auto& ref : waiting)
        if (Component* c = ref.Get(); c && !c->_destroyCalled) w.AwakeAttached(c);
}

void World::SyncEnabled(Component* c) {
    if (c->_destroyCalled || !c->_receivesFrameCalls || !c->_awakeCalled) return;
    bool want = c->IsActiveAndEnabled();
    if (want == c->_enableCalled) return;
    c->_enableCalled = want;
    if (want && !c->_started && !c->_startQueued) {
        c->_startQueued = true;
        _startQueue.push_back(c);
    }
    if (want) {
        Guard(c, "OnEnable", [](Component* x) { x->OnEnable(); });
    } else {
        Guard(c, "OnDisable", [](Component* x) { x->OnDisable(); });
    }
}

void World::RefreshActivation(GameObject* obj) {
    // Collect first: handlers may change the tree; each component is then brought up to date
    // against the state at the moment it is reached, so nested changes never double a call.
    // Pooled objects go on and off every frame of a fight: the lists are kept, not rebuilt.
    std::vector<Ref<Component>> comps = std::move(_activationComponents);
    std::vector<GameObject*> stack = std::move(_activationStack);
    comps.clear();
    stack.assign(1, obj);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Parents are reached before their children, so the parent's flag is already current.
        const Transform* parent = g->_transform->_parent;
        g->_activeInHierarchy = g->_activeSelf && (parent == nullptr || parent->Owner()->_activeInHierarchy);
        for (auto& c : g->_components) comps.emplace_back(c.get());
        auto& children = g->_transform->_children;
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->Owner());
    }
    for (auto& ref : comps) {
        if (Component* c = ref.Get()) SyncEnabled(c);
    }
    comps.clear();
    if (comps.capacity() > _activationComponents.capacity()) _activationComponents = std::move(comps);
    if (stack.capacity() > _activationStack.capacity()) _activationStack = std::move(stack);
}

void World::RunStarts() {
    // Components registered from here on start next frame, as do those enabled during this pass
    // that come before the one whose Start enabled them: the order is that of registration.
    const std::uint64_t passEnd = _nextSerial;
    auto bySerial = [](const Component* a, const Component* b) { return a->_serial < b->_serial; };
    _startBatch.swap(_startQueue);
    std::sort(_startBatch.begin(), _startBatch.end(), bySerial);
    for (std::size_t i = 0; i < _startBatch.size(); ++i) {
        Component* c = _startBatch[i];
        if (!c) continue;
        if (!c->_enableCalled) {
            c->_startQueued = false; // queued again when next enabled
            continue;
        }
        if (!c->IsActiveAndEnabled()) {
            _startQueue.push_back(c); // on its way out or being reparented: its next frame decides
            continue;
        }
        c->_startQueued = false;
        c->_started = true;
        c->_ticking = true;
        _ticking.InsertSorted(c, bySerial);
        Guard(c, "Start", [](Component* x) { x->Start(); });
        if (_startQueue.empty()) continue;
        // Enabled by that Start and later in the order: started in this pass.
        const std::uint64_t after = c->_serial;
        auto later = std::stable_partition(_startQueue.begin(), _startQueue.end(), [&](const Component* q) {
            return !(q->_serial > after && q->_serial < passEnd);
        });
        if (later == _startQueue.end()) continue;
        _startBatch.insert(_startBatch.end(), later, _startQueue.end());
        _startQueue.erase(later, _startQueue.end());
        std::sort(_startBatch.begin() + static_cast<std::ptrdiff_t>(i) + 1, _startBatch.end(), bySerial);
    }
    _startBatch.clear();
}

void World::RunStartAndUpdate() {
    RunStarts();
    _ticking.ForEach([this](Component* c) {
        if (c->_noUpdate || !c->_enableCalled || !c->IsActiveAndEnabled()) return;
        Guard(c, "Update", [](Component* x) { x->Update(); });
        if (c->_noUpdate && c->_noLateUpdate) _tickingHasLeavers = true;
    });
}

void World::RunLateUpdate() {
    _ticking.ForEach([this](Component* c) {
        if (c->_noLateUpdate || !c->_enableCalled || !c->IsActiveAndEnabled()) return;
        Guard(c, "LateUpdate", [](Component* x) { x->LateUpdate(); });
        if (c->_noUpdate && c->_noLateUpdate) _tickingHasLeavers = true;
    });
    // Components found to keep both empty frame methods leave the list for good.
    if (!_tickingHasLeavers) return;
    _tickingHasLeavers = false;
    _ticking.EraseIf([](Component* c) {
        if (!(c->_noUpdate && c->_noLateUpdate)) return false;
        c->_ticking = false;
        return true;
    });
}

void World::Untick(Component* c) {
    if (c->_startQueued) {
        c->_startQueued = false;
        std::erase(_startQueue, c);
        std::replace(_startBatch.begin(), _startBatch.end(), c, static_cast<Component*>(nullptr));
    }
    if (!c->_ticking) return;
    c->_ticking = false;
    _ticking.Remove(c);
}

void World::RequestDestroy(GameObject* obj) {
    if (obj->DestroyRequested() || obj->_dying) return;
    obj->MarkDestroyRequested();
    _destroysUnderWay = true;
    _pendingObjects.emplace_back(obj);
}

void World::RequestDestroy(Component* component) {
    if (component->DestroyRequested() || component->_destroyCalled) return;
    if (component == component->Owner()->GetTransform()) {
        Log::Error("a Transform cannot be destroyed on its own; destroy the object \"" + component->Owner()->Name() +
                   "\" instead");
        return;
    }
    component->MarkDestroyRequested();
    _pendingComponents.emplace_back(component);
}

void World::RequestDestroyOfSceneObjects() {
    auto roots = _roots;
    for (GameObject* root : roots) {
        if (!root->_survives) RequestDestroy(root);
    }
}

void World::ProcessDestroys() {
    while (!_pendingObjects.empty() || !_pendingComponents.empty()) {
        auto comps = std::move(_pendingComponents);
        _pendingComponents.clear();
        for (auto& ref : comps) {
            if (Component* c = ref.Get()) DestroyComponentNow(c);
        }
        auto objs = std::move(_pendingObjects);
        _pendingObjects.clear();
        std::vector<GameObject*> roots;
        for (auto& ref : objs) {
            if (GameObject* g = ref.Get(); g && !g->_dying) roots.push_back(g);
        }
        if (!roots.empty()) DestroyObjectsNow(roots);
    }
    _destroysUnderWay = false;
}

void World::DestroyComponentNow(Component* c) {
    if (c->_destroyCalled) return;
    GameObject* owner = c->Owner();
    if (c->_enableCalled) {
        c->_enableCalled = false;
        Guard(c, "OnDisable", [](Component* x) { x->OnDisable(); });
    }
    c->_destroyCalled = true;
    if (c->_awakeCalled) Guard(c, "OnDestroy", [](Component* x) { x->OnDestroy(); });
    Release(c);
    Untick(c);
    std::erase(_components, c);
    c->ExpireHandles();
    auto& list = owner->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::DestroyObjectsNow(const std::vector<GameObject*>& roots) {
    // Every object in the trees, parents before children. Handlers may add children to a dying
    // object; those are picked up by the next pass and die too.
    std::vector<GameObject*> dying;
    auto collect = [&](GameObject* root) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (!g->_dying) {
                g->_dying = true;
                dying.push_back(g);
            }
            auto& children = g->_transform->_children;
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->Owner());
        }
    };
    for (GameObject* r : roots) collect(r);

    std::size_t done = 0;
    while (done < dying.size()) {
        std::size_t end = dying.size();
        for (std::size_t i = done; i < end; ++i) {
            for (Component* c : dying[i]->Components()) {
                if (c->_enableCalled) {
                    c->_enableCalled = false;
                    Guard(c, "OnDisable", [](Component* x) { x->OnDisable(); });
                }
            }
        }
        for (std::size_t i = done; i < end; ++i) {
            for (Component* c : dying[i]->Components()) {
                if (!c->_destroyCalled && c->_receivesFrameCalls) {
                    c->_destroyCalled = true;
                    if (c->_awakeCalled) Guard(c, "OnDestroy", [](Component* x) { x->OnDestroy(); });
                }
            }
        }
        // Releasing routines and tweens runs their locals' destructors, which may add children
        // to a dying object: they are collected below like those OnDestroy adds.
        for (std::size_t i = done; i < end; ++i) {
            GameObject* g = dying[i];
            Routines::KillOwner(g);
            Release(g);
            for (Component* c : g->Components()) Release(c);
        }
        done = end;
        for (std::size_t i = 0; i < done; ++i) collect(dying[i]);
    }

    // Unhook from parents that live on; links inside the dying set go with it.
    for (GameObject* g : dying) {
        Transform* parent = g->_transform->_parent;
        if (!parent) {
            std::erase(_roots, g);
        } else if (!parent->Owner()->_dying) {
            std::erase(parent->_children, g->_transform);
        }
    }
    for (GameObject* g : dying)
        for (auto& c : g->_components) Untick(c.get());
    std::erase_if(_components, [](Component* c) { return c->Owner()->_dying; });
    for (GameObject* g : dying) {
        for (auto& c : g->_components) c->ExpireHandles();
        g->ExpireHandles();
    }
    for (GameObject* g : dying) _objects.erase(g);
}

void World::Clear() {
    for (GameObject* root : std::vector<GameObject*>(_roots)) RequestDestroy(root);
    ProcessDestroys();
    // Anything created by the handlers above goes as well.
    for (int guard = 0; guard < 8 && !_roots.empty(); ++guard) {
        for (GameObject* root : std::vector<GameObject*>(_roots)) RequestDestroy(root);
        ProcessDestroys();
    }
    _pendingObjects.clear();
    _pendingComponents.clear();
}

} // namespace Engine
