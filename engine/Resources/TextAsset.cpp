/*
 * Loads a whole file into memory as a text asset, either by store path or directly from a known
 * file without touching the cache.
 */
#include "engine/Resources/TextAsset.h"

#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"

#include <fstream>
#include <sstream>

namespace Engine {

std::shared_ptr<TextAsset> TextAsset::LoadFromStore(const std::string& path) {
    // Within one root "a.txt" wins over "a.json".
    auto file = Resources::Find(path, {".txt", ".json", ".bytes", ""});
    return file ? LoadFile(*file) : nullptr;
}

std::shared_ptr<TextAsset> TextAsset::LoadFile(const std::filesystem::path& file) {
    // Binary mode keeps line endings as stored.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ResourceError(file.string() + ": cannot be read");
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw ResourceError(file.string() + ": read failed");
    return std::make_shared<TextAsset>(content.str());
}

} // namespace Engine
