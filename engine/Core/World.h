#pragma once

#include "engine/Core/Ref.h"
#include "engine/Core/TickList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Transform;

// The engine's owner of every object and component, and the frame calls over them.
// Game code uses GameObject and Component; this is for the engine's own systems and tests.
class World {
public:
    static World& I();

    GameObject* CreateObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);
    void RegisterComponent(Component* component);
    std::vector<GameObject*>& Roots() { return _roots; }
    // Every live component in creation order (Transforms included).
    const std::vector<Component*>& AllComponents() const { return _components; }
    std::size_t ObjectCount() const { return _objects.size(); }

    void RequestDestroy(GameObject* obj);
    void RequestDestroy(Component* component);
    // Carries out every pending destruction (repeatedly, as OnDestroy may ask for more).
    void ProcessDestroys();
    // An object has been asked to go since the last ProcessDestroys finished.
    bool DestroysUnderWay() const { return _destroysUnderWay; }
    // Asks for the destruction of every root that does not survive scene loads.
    void RequestDestroyOfSceneObjects();
    // Brings OnEnable/OnDisable up to date for obj's tree after an activation change.
    void RefreshActivation(GameObject* obj);
    // Calls OnEnable or OnDisable if the component's state changed.
    void SyncEnabled(Component* component);
    // Awake (then OnEnable) of a newly attached component, or, inside an AwakeBatch, later.
    void AwakeAttached(Component* component);

    // While one lives, attached components wait for their Awake and OnEnable until the outermost
    // batch ends, so a copy of a template is whole (every object, component and property) when
    // its first Awake runs. Cancel drops the waiting calls (a copy that failed half-way).
    class AwakeBatch {
    public:
        AwakeBatch();
        ~AwakeBatch();
        AwakeBatch(const AwakeBatch&) = delete;
        AwakeBatch& operator=(const AwakeBatch&) = delete;
        void Cancel();

    private:
        std::size_t _from; // where this batch's waiting calls begin
    };

    // Frame phases.
    void RunStartAndUpdate();
    void RunLateUpdate();

    // Destroys everything now, with OnDisable/OnDestroy. Not for use inside a frame.
    void Clear();

    // Calls fn, logging (not propagating) what it throws; names the component and the phase.
    static void Guard(Component* component, const char* phase, void (*call)(Component*));

    // Engine: systems that hold things bound to an object or a component (tweens) let go of them
    // here. Each hook is called with every component as it is destroyed (after its OnDestroy) and
    // with every destroyed object and then each of its components (after the object's routines
    // are killed), in the order the hooks were added. Hooks stay for the process.
    using ReleaseHook = void (*)(const void* target);
    void AddReleaseHook(ReleaseHook hook);

private:
    void DestroyComponentNow(Component* component);
    void DestroyObjectsNow(const std::vector<GameObject*>& roots);
    void RunStarts();
    void Untick(Component* component);
    void Release(const void* target);

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    std::vector<Component*> _components;
    std::vector<Ref<GameObject>> _pendingObjects;
    std::vector<Ref<Component>> _pendingComponents;
    // The frame passes walk only these two lists, never every component: most components (images,
    // texts, hidden screens) take no frame calls at all.
    std::vector<Component*> _startQueue; // enabled since their last pass and not yet started
    TickList<Component> _ticking;        // started and perhaps wanting Update or LateUpdate, by serial
    std::vector<Component*> _startBatch;
    bool _tickingHasLeavers = false; // a member was found to keep both empty frame methods
    bool _destroysUnderWay = false;
    std::uint64_t _nextSerial = 1;
    // RefreshActivation's lists, kept between calls (a nested call takes fresh ones).
    std::vector<Ref<Component>> _activationComponents;
    std::vector<GameObject*> _activationStack;
    int _awakeBatches = 0;
    std::vector<Ref<Component>> _awaiting;
    std::vector<ReleaseHook> _releaseHooks;
};

} // namespace Engine
