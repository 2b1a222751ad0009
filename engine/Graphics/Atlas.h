#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;
struct Sprite;

// A sprite atlas: pages (PNG files beside the description) and named sprites. Names are used
// unchanged, "/" included. Stored as "Atlases/<Name>.json" + its pages.
class Atlas {
public:
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    size_t SpriteCount() const { return _sprites.size(); }
    std::vector<std::string> SpriteNames() const;
    const std::vector<std::shared_ptr<Texture>>& Pages() const { return _pages; }

    // A sprite of the atlas under "Atlases/<atlasName>" in the store; null when the atlas or the
    // sprite is missing.
    static std::shared_ptr<const Sprite> LoadSprite(std::string_view atlasName, std::string_view spriteName);

    static std::shared_ptr<Atlas> LoadFromStore(const std::string& path);
    // Reads the description; pages are read from the same folder. Throws ResourceError naming
    // the file and the field that is wrong.
    static std::shared_ptr<Atlas> LoadFile(const std::filesystem::path& file);
    // The same from text already read; pageDir is where the pages are.
    static std::shared_ptr<Atlas> Parse(const std::string& json, const std::string& fileName,
                                        const std::filesystem::path& pageDir);

private:
    std::vector<std::shared_ptr<Texture>> _pages;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> _sprites;
};

} // namespace Engine
