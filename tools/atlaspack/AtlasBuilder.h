#pragma once
// Reads rasterised pictures, packs them and writes the atlas pages and their JSON.

#include <string>
#include <vector>

#include "AtlasPacker.h"

namespace AtlasPack {

struct BuildRequest {
    std::string AtlasName; // "UI" -> UI.png (UI_1.png ... for further pages) and UI.json
    std::string OutDir;
    std::string MetaFile;              // optional per-sprite settings; empty for none
    std::vector<std::string> Pictures; // PNG files; the sprite name is the file name without ".png"
    PackOptions Options;
};

// Returns the number of sprites written; throws PackError naming the file at fault.
size_t BuildAtlas(const BuildRequest& request);

} // namespace AtlasPack
