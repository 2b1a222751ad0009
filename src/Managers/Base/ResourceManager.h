#pragma once

#include "engine/Resources/Resources.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {
class GameObject;
class Prefab;
class Transform;
struct Sprite;
} // namespace Engine

// The one entry for loading assets and for making and removing objects built from templates.
// Templates that carry "Poolable" hand out pooled copies (Manager::Pool()).
class ResourceManager {
public:
    ResourceManager();

    // Templates: the template of a pool named like the part of path after its last '/', else
    // the template stored at path. Sprites: the picture of that name (the whole argument) in
    // the atlas "UI". Anything else: the resource stored at path. Null when there is none.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) const {
        if constexpr (std::is_same_v<T, Engine::Prefab>)
            return LoadTemplate(path);
        else if constexpr (std::is_same_v<T, Engine::Sprite>)
            return LoadSprite(path);
        else
            return Engine::Resources::Load<T>(path);
    }
    std::shared_ptr<const Engine::Prefab> LoadTemplate(std::string_view path) const;
    std::shared_ptr<const Engine::Sprite> LoadSprite(std::string_view name) const;

    // A copy of the template "Prefabs/" + path attached to parent, with the template's exact
    // name; pooled templates come from their pool, made with count copies on first use. Null
    // (and nothing logged beyond the store's own line) when there is no such template.
    Engine::GameObject* Instantiate(std::string_view path, int count = 1, Engine::Transform* parent = nullptr);
    // Another copy of the template other was made from (found through its pool, else by name).
    Engine::GameObject* Instantiate(const Engine::GameObject* other);
    // Pooled copies go back to their pool; anything else is destroyed. Null or inactive
    // objects are ignored, so destroying a waiting copy twice does nothing.
    void Destroy(Engine::GameObject* obj);

    // True when the template's root carries "Poolable".
    static bool IsPooled(const Engine::Prefab& source);
    // The template component type of this room ("Poolable"); safe to call again. The other rooms'
    // types are registered from the top (GameRegistration).
    static void RegisterComponents();

private:
    // "Prefabs/" + path, built here: most paths pass the short-string size, and copies are made
    // in the middle of fights (hit effects), where nothing should reach the heap.
    std::string _templatePath;
};
