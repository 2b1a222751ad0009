#include "engine/Graphics/Atlas.h"

#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/Texture.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& what) {
    throw ResourceError(file + ": " + field + ": " + what);
}

// A missing key gives the fallback, but a key that is present with another type, null included, is
// an error rather than a silent default.
float Number(const json& obj, const char* key, float fallback, const std::string& file, const std::string& field) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) Fail(file, field + "." + key, "must be a number");
    return it->get<float>();
}

// Unlike Number, this has no fallback: the key must be there. A value written as 3.0 is refused
// too, because the parser stores it as a float.
int Integer(const json& obj, const char* key, const std::string& file, const std::string& field) {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(file, field + "." + key, "is missing");
    if (!it->is_number_integer() || it->get<long long>() < 0)
        Fail(file, field + "." + key, "must be a whole number of at least 0");
    return it->get<int>();
}

} // namespace

// Gives null for an unknown name. The map's transparent comparator lets the string_view be looked
// up without building a string.
std::shared_ptr<const Sprite> Atlas::GetSprite(std::string_view name) const {
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : it->second;
}

// Names come out in the map's sorted order, not in the order of the description.
std::vector<std::string> Atlas::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : _sprites) names.push_back(name);
    return names;
}

std::shared_ptr<const Sprite> Atlas::LoadSprite(std::string_view atlasName, std::string_view spriteName) {
    auto atlas = Resources::Load<Atlas>("Atlases/" + std::string(atlasName));
    if (!atlas) return nullptr;
    return atlas->GetSprite(spriteName);
}

// Null means only that no file was found; a file that is found but malformed throws from LoadFile.
std::shared_ptr<Atlas> Atlas::LoadFromStore(const std::string& path) {
    auto file = Resources::Find(path, {".json"});
    return file ? LoadFile(*file) : nullptr;
}

std::shared_ptr<Atlas> Atlas::LoadFile(const std::filesystem::path& file) {
    auto text = TextAsset::LoadFile(file);
    return Parse(text->Text(), file.string(), file.parent_path());
}

std::shared_ptr<Atlas> Atlas::Parse(const std::string& text, const std::string& file,
                                    const std::filesystem::path& pageDir) {
    // With exceptions turned off, a syntax error yields a discarded value, which is then reported
    // as a ResourceError like other faults in the description.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) Fail(file, "(document)", "is not valid JSON");
    if (!doc.is_object()) Fail(file, "(document)", "must be an object");

    auto atlas = std::make_shared<Atlas>();
    auto pages = doc.find("pages");
    if (pages == doc.end() || !pages->is_array() || pages->empty())
        Fail(file, "pages", "must be a non-empty list of picture file names");
    for (size_t i = 0; i < pages->size(); ++i) {
        const json& page = (*pages)[i];
        std::string field = "pages[" + std::to_string(i) + "]";
        if (!page.is_string()) Fail(file, field, "must be a file name");
        std::string pageName = page.get<std::string>();
        // A name that Normalize would alter is refused, not corrected, so the path joined to
        // pageDir is exactly what the description says.
        if (Resources::Normalize(pageName) != pageName)
            Fail(file, field, "\"" + pageName + "\" is not a plain relative file name");
        // The texture's own error is wrapped so that the message also names the atlas file and the
        // page entry.
        try {
            atlas->_pages.push_back(Texture::LoadFile(pageDir / pageName));
        } catch (const ResourceError& error) {
            Fail(file, field, error.what());
        }
    }

    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_object()) Fail(file, "sprites", "must be an object of named sprites");
    for (const auto& [name, entry] : sprites->items()) {
        std::string field = "sprites[\"" + name + "\"]";
        if (!entry.is_object()) Fail(file, field, "must be an object");
        auto sprite = std::make_shared<Sprite>();
        sprite->Name = name;
        int page = Integer(entry, "page", file, field);
        // Indices count from 0: with two pages, 0 and 1 pass and 2 fails. Integer has already
        // refused negatives.
        if (page >= static_cast<int>(atlas->_pages.size()))
            Fail(file, field + ".page", "no page " + std::to_string(page));
        sprite->Page = atlas->_pages[page];
        sprite->X = Integer(entry, "x", file, field);
        sprite->Y = Integer(entry, "y", file, field);
        sprite->W = Integer(entry, "w", file, field);
        sprite->H = Integer(entry, "h", file, field);
        if (sprite->W == 0 || sprite->H == 0) Fail(file, field, "has an empty size");
        // A sprite may touch the page's edge: on a page 256 wide, x 200 with w 56 passes and w 57
        // fails.
        if (sprite->X + sprite->W > sprite->Page->Width() || sprite->Y + sprite->H > sprite->Page->Height())
            Fail(file, field, "lies outside its page");
        sprite->PivotX = Number(entry, "pivotX", 0.5f, file, field);
        sprite->PivotY = Number(entry, "pivotY", 0.5f, file, field);
        sprite->PixelsPerUnit = Number(entry, "ppu", 100.0f, file, field);
        if (!(sprite->PixelsPerUnit > 0)) Fail(file, field + ".ppu", "must be above 0");
        if (auto border = entry.find("border"); border != entry.end()) {
            if (!border->is_array() || border->size() != 4)
                Fail(file, field + ".border", "must be [left, top, right, bottom]");
            for (int k = 0; k < 4; ++k) {
                const json& v = (*border)[k];
                if (!v.is_number_integer() || v.get<int>() < 0)
                    Fail(file, field + ".border", "insets must be whole numbers of at least 0");
                sprite->Border[k] = v.get<int>();
            }
            // Left and right share the width, top and bottom the height. Insets may use it up
            // entirely: for W 20, 12 and 8 pass, 12 and 9 fail.
            if (sprite->Border[0] + sprite->Border[2] > sprite->W || sprite->Border[1] + sprite->Border[3] > sprite->H)
                Fail(file, field + ".border", "insets are larger than the sprite");
        }
        atlas->_sprites[name] = sprite;
    }
    return atlas;
}

} // namespace Engine
