#pragma once

#include "engine/Core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class BoxCollider2D;
class GameObject;
class Transform;

// Behaviour attached to a GameObject. The engine calls, in this order:
//   Awake      once, inside AddComponent;
//   OnEnable   whenever it becomes enabled and its object active in hierarchy;
//   Start      once, before its first Update (components added during a frame start next frame);
//   Update, LateUpdate   every frame while enabled and active;
//   OnDisable  when it stops being enabled-and-active (also right before destruction);
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed.
// An exception thrown from any of these is logged and the frame goes on.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* Owner() const { return _owner; }
    GameObject* gameObject() const { return _owner; }
    Transform* GetTransform() const;
    Transform* transform() const { return GetTransform(); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool Started() const { return _started; }

    // The same lookups as on the owner.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetOrAddComponent() const;

    // The readable C++ type name of this component (for messages).
    std::string TypeName() const;

protected:
    // Components that take no part in frame calls (Transform) say so here.
    explicit Component(bool receivesFrameCalls);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that does not override these is called once, then left out of the frame's passes.
    virtual void Update() { _noUpdate = true; }
    virtual void LateUpdate() { _noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // 2D triggers (engine/Physics): a collider of this object began or stopped overlapping
    // other. Called on every component of both objects; other lives for the call.
    virtual void OnTriggerEnter2D(BoxCollider2D* /*other*/) {}
    virtual void OnTriggerExit2D(BoxCollider2D* /*other*/) {}

private:
    friend class GameObject;
    friend class World;
    friend class Physics2D;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awakeCalled = false;  // no OnEnable, Start or OnDestroy before Awake
    bool _enableCalled = false; // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _destroyCalled = false;
    bool _receivesFrameCalls = true;
    bool _noUpdate = false;     // the class keeps the empty Update
    bool _noLateUpdate = false; // the class keeps the empty LateUpdate
    bool _startQueued = false;  // waits in the world's start queue
    bool _ticking = false;      // in the world's list of started components
    std::uint64_t _serial = 0;  // order of registration: frame calls go in this order
};

} // namespace Engine

// The lookup templates above are defined with GameObject. (Transform.h, which needs Component
// complete first, includes GameObject.h itself once Transform is defined.)
#ifndef ENGINE_TRANSFORM_H_INCLUDING
#include "engine/Core/GameObject.h"
#endif
