#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"
#include "engine/Core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// A named thing in the world: a Transform plus components. The engine's world owns every
// object; code holds raw pointers only within a frame and Ref<GameObject> across frames.
class GameObject : public Object {
public:
    // Creates an active object, last child of parent (or last root). It belongs to the active
    // scene unless it (or its root) is marked with DontDestroyOnLoad.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // The same with a Transform of a derived type (for layers that need more than position).
    static GameObject* Create(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);

    // The first object of that name that is active in hierarchy, over every root (the loaded
    // scene and the survivors) depth first. A name with '/' matches a path ending: "Panel/Ok"
    // is an object "Ok" whose parent is "Panel"; a leading '/' anchors the path at a root.
    static GameObject* Find(std::string_view name);
    // Whether this object answers to a name or path as Find reads it ("Ok", "Panel/Ok",
    // "/Root/Panel/Ok"); activity is not looked at.
    bool MatchesPath(std::string_view path) const;
    // The names from the root down to this object, "UI/Panel/Ok" (what logs name it by).
    std::string Path() const;
    // Destruction happens at the end of the frame, children with it; OnDisable and OnDestroy are
    // called then. Asking twice, or with nullptr, is harmless.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* component);
    // Keeps obj's whole tree (from its root) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);
    // Moves a top-level obj (and its tree) into the loaded scene: it goes with the next load.
    static void MoveToActiveScene(GameObject* obj);

    // The first component of type T (or derived) on an object active in hierarchy, in creation
    // order; includeInactive also searches inactive objects. Objects being destroyed are skipped.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool ActiveSelf() const { return _activeSelf; }
    // Kept up to date by SetActive and SetParent, so asking costs nothing.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // Destruction was asked for this object or one of its parents.
    bool PendingDestroy() const;
    bool SurvivesSceneLoad() const;

    Transform* GetTransform() const { return _transform; }
    Transform* transform() const { return _transform; }

    // Constructs T(args...), attaches it, calls Awake and (if active and enabled) OnEnable.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        return static_cast<T*>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    // The first component of type T (or derived from it), skipping those being destroyed.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->DestroyRequested()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    T* GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components) {
            if (c->DestroyRequested()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object and its descendants, depth first in child order. Without includeInactive,
    // objects inactive in hierarchy are left out (disabled components are still returned).
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(this, includeInactive, out);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // This object or the nearest parent that has one.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = _transform; t; t = t->Parent()) {
            if (auto* found = t->Owner()->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    // Every component, the Transform first.
    std::vector<Component*> Components() const;
    // The same by index, without a copy (engine passes that must not allocate). Indexes hold
    // within a frame: components go at its end.
    std::size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(std::size_t index) const { return _components[index].get(); }

private:
    friend class World;
    friend class Transform;

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    Component* Attach(std::unique_ptr<Component> component);
    static std::vector<Component*> AllComponentsForSearch();

    template <typename T>
    static void CollectInChildren(const GameObject* obj, bool includeInactive, std::vector<T*>& out) {
        if (!includeInactive && !obj->ActiveInHierarchy()) return;
        for (auto* c : obj->GetComponents<T>()) out.push_back(c);
        for (auto* child : obj->_transform->Children()) CollectInChildren<T>(child->Owner(), includeInactive, out);
    }

    std::string _name;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true; // this and every parent active
    bool _survives = false;
    bool _dying = false; // inside the end-of-frame destruction
};

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (auto* c : AllComponentsForSearch()) {
        if (c->DestroyRequested() || c->Owner()->PendingDestroy()) continue;
        if (!includeInactive && !c->Owner()->ActiveInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (auto* c : AllComponentsForSearch()) {
        if (c->DestroyRequested() || c->Owner()->PendingDestroy()) continue;
        if (!includeInactive && !c->Owner()->ActiveInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

// Free-standing spelling of the same search.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return GameObject::FindObjectOfType<T>(includeInactive);
}

template <typename T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

template <typename T>
T* Component::GetOrAddComponent() const {
    return _owner->GetOrAddComponent<T>();
}

} // namespace Engine
