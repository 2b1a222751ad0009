#pragma once

#include "engine/Core/Vec3.h"
#include "engine/Prefabs/PrefabProperties.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// One component of a template object.
struct PrefabComponent {
    std::string Type;
    PrefabProperties Properties;
};

// One object of a template with its children.
struct PrefabNode {
    std::string Name;
    bool Active = true;
    Vec3 Position;
    Vec3 Scale = Vec3::One();
    float Rotation = 0; // degrees about z
    std::vector<PrefabComponent> Components;
    std::vector<PrefabNode> Children;
    std::string Field; // where it sits in its file, for messages ("children[2]")
};

// A template: an object tree read once from "Prefabs/....json" (the format is described in
// docs/PREFABS.md). Instantiate builds a fresh tree from it each time.
class Prefab {
public:
    // The template's name: the root's "name", else the file's name.
    const std::string& Name() const { return _root.Name; }
    const PrefabNode& Root() const { return _root; }
    const std::string& File() const { return _file; }

    // A new object tree under parent (local placement as in the template); the root carries
    // exactly the template's name. Objects are all made first, then components are attached
    // parent before child, so a component's Awake sees the whole tree. Throws ResourceError
    // for a component type nobody registered or a bad property; nothing is left behind then.
    GameObject* Instantiate(GameObject* parent = nullptr) const;

    // Every component type named in the tree that is not registered ("file: field: type").
    std::vector<std::string> UnknownComponentTypes() const;

    static std::shared_ptr<Prefab> LoadFromStore(const std::string& path);
    // Throws ResourceError naming the file and the field.
    static std::shared_ptr<Prefab> Parse(const std::string& json, const std::string& fileName,
                                         const std::string& defaultName);

private:
    PrefabNode _root;
    std::string _file;
};

} // namespace Engine
