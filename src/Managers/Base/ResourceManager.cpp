#include "Managers/Base/ResourceManager.h"

#include "Managers/Base/PoolManager.h"
#include "Managers/Base/Poolable.h"
#include "Managers/Manager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Atlas.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Prefabs/ComponentRegistry.h"
#include "engine/Prefabs/Prefab.h"

ResourceManager::ResourceManager() { RegisterComponents(); }

void ResourceManager::RegisterComponents() { Engine::ComponentRegistry::Register<Poolable>("Poolable"); }

std::shared_ptr<const Engine::Prefab> ResourceManager::LoadTemplate(std::string_view path) const {
    // "Prefabs/Monsters/Orc" is looked up as "Orc"; a path without a slash is used whole.
    size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (auto original = Manager::Pool().GetOriginal(name)) return original;
    return Engine::Resources::Load<Engine::Prefab>(path);
}

std::shared_ptr<const Engine::Sprite> ResourceManager::LoadSprite(std::string_view name) const {
    return Engine::Atlas::LoadSprite("UI", name);
}

bool ResourceManager::IsPooled(const Engine::Prefab& source) {
    // The root's own components alone decide; a Poolable on a child does not count.
    for (const auto& component : source.Root().Components)
        if (component.Type == "Poolable") return true;
    return false;
}

Engine::GameObject* ResourceManager::Instantiate(std::string_view path, int count, Engine::Transform* parent) {
    _templatePath.assign("Prefabs/").append(path);
    std::shared_ptr<const Engine::Prefab> source = LoadTemplate(_templatePath);
    if (!source) return nullptr;
    if (IsPooled(*source)) return Manager::Pool().Pop(source, count, parent)->Owner();

    Engine::GameObject* copy = source->Instantiate(parent ? parent->Owner() : nullptr);
    copy->SetName(source->Name());
    return copy;
}

Engine::GameObject* ResourceManager::Instantiate(const Engine::GameObject* other) {
    if (other == nullptr) return nullptr;
    // The slash keeps the name as the last path part: "Orc" becomes "Prefabs//Orc", which
    // LoadTemplate cuts back to "Orc" for the pool lookup.
    return Instantiate("/" + other->Name());
}

void ResourceManager::Destroy(Engine::GameObject* obj) {
    // Waiting copies are inactive, so this check keeps one copy from entering its pool twice and
    // being handed to two users.
    if (obj == nullptr || !obj->ActiveSelf()) return;
    if (Poolable* poolable = obj->GetComponent<Poolable>()) {
        Manager::Pool().Push(poolable);
        return;
    }
    Engine::GameObject::Destroy(obj);
}
