#include "engine/Prefabs/Prefab.h"

#include "engine/Core/World.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Prefabs/ComponentRegistry.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Engine {

namespace {

using nlohmann::json;

const std::set<std::string> nodeKeys = {"name", "active", "transform", "components", "children"};
const std::set<std::string> transformKeys = {"position", "scale", "rotation"};

[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& what) {
    throw ResourceError(file + ": " + field + ": " + what);
}

std::string Join(const std::string& base, const std::string& part) { return base.empty() ? part : base + "." + part; }

Vec3 ReadVector(const json& v, const std::string& file, const std::string& field, float z) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) Fail(file, field, "must be [x, y] or [x, y, z]");
    for (const auto& n : v)
        if (!n.is_number()) Fail(file, field, "must hold numbers");
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : z};
}

PrefabNode ReadNode(const json& doc, const std::string& file, const std::string& field,
                    const std::string& defaultName) {
    std::string where = field.empty() ? "(root)" : field;
    if (!doc.is_object()) Fail(file, where, "must be an object");
    for (const auto& [key, value] : doc.items())
        if (!nodeKeys.count(key))
            Fail(file, Join(field, key), "is not a field of an object (name, active, transform, components, children)");

    PrefabNode node;
    node.Field = where;
    auto name = doc.find("name");
    if (name == doc.end()) {
        if (defaultName.empty()) Fail(file, Join(field, "name"), "is missing");
        node.Name = defaultName;
    } else {
        if (!name->is_string() || name->get<std::string>().empty())
            Fail(file, Join(field, "name"), "must be a non-empty text");
        node.Name = name->get<std::string>();
    }
    if (auto active = doc.find("active"); active != doc.end()) {
        if (!active->is_boolean()) Fail(file, Join(field, "active"), "must be true or false");
        node.Active = active->get<bool>();
    }
    if (auto t = doc.find("transform"); t != doc.end()) {
        std::string tf = Join(field, "transform");
        if (!t->is_object()) Fail(file, tf, "must be an object");
        for (const auto& [key, value] : t->items())
            if (!transformKeys.count(key))
                Fail(file, tf + "." + key, "is not a transform field (position, scale, rotation)");
        if (auto p = t->find("position"); p != t->end()) node.Position = ReadVector(*p, file, tf + ".position", 0.0f);
        if (auto s = t->find("scale"); s != t->end()) {
            if (s->is_number())
                node.Scale = {s->get<float>(), s->get<float>(), s->get<float>()};
            else
                node.Scale = ReadVector(*s, file, tf + ".scale", 1.0f);
        }
        if (auto r = t->find("rotation"); r != t->end()) {
            if (!r->is_number()) Fail(file, tf + ".rotation", "must be a number of degrees");
            node.Rotation = r->get<float>();
        }
    }
    if (auto list = doc.find("components"); list != doc.end()) {
        if (!list->is_array()) Fail(file, Join(field, "components"), "must be a list");
        for (size_t i = 0; i < list->size(); ++i) {
            std::string cf = Join(field, "components[" + std::to_string(i) + "]");
            const json& entry = (*list)[i];
            if (!entry.is_object()) Fail(file, cf, "must be an object");
            auto type = entry.find("type");
            if (type == entry.end() || !type->is_string() || type->get<std::string>().empty())
                Fail(file, cf + ".type", "must name the component type");
            auto props = std::make_shared<const json>(entry);
            node.Components.push_back({type->get<std::string>(), PrefabProperties(props, file, cf)});
        }
    }
    if (auto children = doc.find("children"); children != doc.end()) {
        if (!children->is_array()) Fail(file, Join(field, "children"), "must be a list");
        for (size_t i = 0; i < children->size(); ++i)
            node.Children.push_back(
                ReadNode((*children)[i], file, Join(field, "children[" + std::to_string(i) + "]"), ""));
    }
    return node;
}

GameObject* MakeObjects(const PrefabNode& node, GameObject* parent,
                        std::vector<std::pair<const PrefabNode*, GameObject*>>& made) {
    GameObject* obj = GameObject::Create(node.Name, parent);
    // Inactive before any component arrives, so none of them is enabled on the way.
    obj->SetActive(node.Active);
    Transform* t = obj->GetTransform();
    t->SetLocalPosition(node.Position);
    t->SetLocalScale(node.Scale);
    t->SetLocalRotation(node.Rotation);
    made.emplace_back(&node, obj);
    for (const auto& child : node.Children) MakeObjects(child, obj, made);
    return obj;
}

void CollectUnknown(const PrefabNode& node, const std::string& file, std::vector<std::string>& out) {
    for (const auto& c : node.Components)
        if (!ComponentRegistry::Has(c.Type))
            out.push_back(file + ": " + c.Properties.Field() + ": unknown component type \"" + c.Type + "\"");
    for (const auto& child : node.Children) CollectUnknown(child, file, out);
}

} // namespace

std::shared_ptr<Prefab> Prefab::LoadFromStore(const std::string& path) {
    auto file = Resources::Find(path, {".json"});
    if (!file) return nullptr;
    auto text = TextAsset::LoadFile(*file);
    return Parse(text->Text(), file->string(), file->stem().string());
}

std::shared_ptr<Prefab> Prefab::Parse(const std::string& text, const std::string& file,
                                      const std::string& defaultName) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) Fail(file, "(document)", "is not valid JSON");
    auto prefab = std::make_shared<Prefab>();
    prefab->_file = file;
    prefab->_root = ReadNode(doc, file, "", defaultName);
    return prefab;
}

std::vector<std::string> Prefab::UnknownComponentTypes() const {
    std::vector<std::string> out;
    CollectUnknown(_root, _file, out);
    return out;
}

GameObject* Prefab::Instantiate(GameObject* parent) const {
    auto unknown = UnknownComponentTypes();
    if (!unknown.empty()) throw ResourceError(unknown.front());
    std::vector<std::pair<const PrefabNode*, GameObject*>> made;
    // The first Awake sees the whole copy: every object, component and property in place.
    World::AwakeBatch batch;
    GameObject* root = MakeObjects(_root, parent, made);
    root->SetName(_root.Name);
    try {
        for (const auto& [node, obj] : made)
            for (const auto& component : node->Components)
                (*ComponentRegistry::Find(component.Type))(*obj, component.Properties);
    } catch (...) {
        batch.Cancel();
        GameObject::Destroy(root);
        throw;
    }
    return root;
}

} // namespace Engine
