#pragma once

#include "engine/Core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class PrefabProperties;

// Maps the component type names templates use to code that attaches the component and applies
// its properties. The engine's own component types are registered by the application layer
// (engine/App/EngineComponents) as soon as an application is made or the engine is reset; the
// game adds its own.
class ComponentRegistry {
public:
    using Factory = std::function<void(GameObject& object, const PrefabProperties& properties)>;

    // A later registration of the same name replaces the earlier one.
    static void Register(const std::string& type, Factory factory);
    // The same, unless the name is registered already (the engine's own types: a registration
    // made before them is kept, as if it had replaced them).
    static void RegisterDefault(const std::string& type, Factory factory);
    // A component type built with its default constructor and no properties.
    template <class T>
    static void Register(const std::string& type) {
        Register(type, [](GameObject& object, const PrefabProperties&) { object.GetOrAddComponent<T>(); });
    }
    static bool Has(const std::string& type);
    static const Factory* Find(const std::string& type);
    static std::vector<std::string> Types();
};

} // namespace Engine
