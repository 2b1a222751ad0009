/*
 * Turns a small JSON file into a material with a blend mode. A missing file gives null, but a
 * document that is no object, or a blend that is absent or unknown, throws.
 */
#include "engine/Graphics/Material.h"

#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"

#include <nlohmann/json.hpp>

namespace Engine {

// An unknown name returns false and leaves out untouched.
bool Material::BlendFromName(const std::string& name, BlendMode& out) {
    if (name == "Default" || name == "Alpha")
        out = BlendMode::Alpha;
    else if (name == "Screen")
        out = BlendMode::Screen;
    else if (name == "Additive")
        out = BlendMode::Additive;
    else
        return false;
    return true;
}

std::shared_ptr<Material> Material::LoadFromStore(const std::string& path) {
    auto file = Resources::Find(path, {".json"});
    if (!file) return nullptr;
    auto material = std::make_shared<Material>(Parse(TextAsset::LoadFile(*file)->Text(), file->string()));
    // Parse sees only the text, so the store path is filled in here as the name.
    material->Name = path;
    return material;
}

Material Material::Parse(const std::string& text, const std::string& file) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw ResourceError(file + ": (document): must be a JSON object");
    Material material;
    auto blend = doc.find("blend");
    // The order of the tests matters: the iterator is checked before use, and the type before get,
    // which would throw the JSON library's own error on a non-string.
    if (blend == doc.end() || !blend->is_string() || !BlendFromName(blend->get<std::string>(), material.Blend))
        throw ResourceError(file + ": blend: must be one of Default, Screen, Additive");
    return material;
}

} // namespace Engine
