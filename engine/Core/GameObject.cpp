/*
 * Implements named objects that own their components and form a tree through their transforms.
 * Creation, destruction and activation changes are handed to the world, while name lookup, paths
 * and the survival flag are worked out here by walking transforms. Attach is where an added
 * component gains its owner, its storage and its place in the world, in that order.
 */
#include "engine/Core/GameObject.h"

#include "engine/Core/World.h"

#include <algorithm>

namespace Engine {

// The transform must not be null: it is dereferenced here, which is why Create substitutes a plain
// one. It becomes the first component, so _components owns it and _transform is only a shortcut.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : _name(std::move(name)) {
    _transform = transform.get();
    _transform->_owner = this;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::I().CreateObject(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::Create(std::string name, GameObject* parent, std::unique_ptr<Transform> transform) {
    if (!transform) transform = std::make_unique<Transform>();
    return World::I().CreateObject(std::move(name), parent, std::move(transform));
}

namespace {

// Depth first, parent before children. An inactive or dying object hides its whole subtree, so
// testing ActiveSelf on the way down from a root amounts to active in hierarchy.
GameObject* FindIn(GameObject* obj, std::string_view path) {
    if (!obj->ActiveSelf() || obj->PendingDestroy()) return nullptr;
    if (obj->MatchesPath(path)) return obj;
    for (auto* child : obj->GetTransform()->Children()) {
        if (auto* found = FindIn(child->Owner(), path)) return found;
    }
    return nullptr;
}

} // namespace

GameObject* GameObject::Find(std::string_view name) {
    // Copy: nothing here changes the roots, but keep the walk independent of them.
    auto roots = World::I().Roots();
    for (auto* root : roots) {
        if (auto* found = FindIn(root, name)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (const Transform* t = _transform->Parent(); t; t = t->Parent()) path = t->Owner()->Name() + "/" + path;
    return path;
}

// Compares parts from the right while climbing the parents. For "Panel/Ok", "Ok" must be this
// object's name and "Panel" its parent's; whatever lies above is ignored. With "/Panel/Ok" the
// climb must also have run out of parents, so Panel has to be a root.
bool GameObject::MatchesPath(std::string_view path) const {
    bool anchored = !path.empty() && path.front() == '/';
    if (anchored) path.remove_prefix(1);
    const Transform* t = _transform;
    // The last part is this object, the one before it its parent, and so on.
    while (true) {
        auto slash = path.rfind('/');
        std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!t || t->Owner()->Name() != part) return false;
        t = t->Parent();
        if (slash == std::string_view::npos) break;
        path = path.substr(0, slash);
    }
    return !anchored || t == nullptr;
}

void GameObject::Destroy(GameObject* obj) {
    if (obj) World::I().RequestDestroy(obj);
}

void GameObject::Destroy(Component* component) {
    if (component) World::I().RequestDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // The mark goes on the root because SurvivesSceneLoad reads only the root's flag; one set on a
    // child would have no effect while it has a parent.
    obj->_transform->Root()->Owner()->_survives = true;
}

void GameObject::MoveToActiveScene(GameObject* obj) {
    if (!obj || obj->_transform->Parent()) return;
    obj->_survives = false;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    World::I().RefreshActivation(this);
}

bool GameObject::PendingDestroy() const {
    // Asked for every component in every frame pass: with no destroy under way there is no
    // parent chain to walk.
    if (!World::I().DestroysUnderWay()) return false;
    // Starts at this object itself, then climbs, since a request on a parent takes its children
    // too.
    for (const Transform* t = _transform; t; t = t->Parent()) {
        if (t->Owner()->DestroyRequested()) return true;
    }
    return false;
}

bool GameObject::SurvivesSceneLoad() const {
    return _transform->Parent() ? const_cast<Transform*>(_transform)->Root()->Owner()->_survives : _survives;
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    out.reserve(_components.size());
    for (const auto& c : _components) out.push_back(c.get());
    return out;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner and the storage are set before the world hears of the component, so its Awake can
    // already reach its object and find itself among the components.
    c->_owner = this;
    _components.push_back(std::move(component));
    World& world = World::I();
    world.RegisterComponent(c);
    world.AwakeAttached(c);
    return c;
}

std::vector<Component*> GameObject::AllComponentsForSearch() { return World::I().AllComponents(); }

} // namespace Engine
