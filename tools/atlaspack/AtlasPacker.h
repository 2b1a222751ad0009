#pragma once
// Packs many small pictures into a few atlas pages, deterministically:
// the same inputs always give the same pages and the same JSON.

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace AtlasPack {

struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Per-sprite settings that the picture itself cannot carry.
struct SpriteMeta {
    float PivotX = 0.5f;         // 0 = left edge, 1 = right edge
    float PivotY = 0.5f;         // 0 = bottom edge, 1 = top edge
    std::array<int, 4> Border{}; // 9-slice insets in pixels: left, top, right, bottom
    float Ppu = 100.0f;          // pixels per world unit
};

struct SpriteSize {
    std::string Name;
    int W = 0;
    int H = 0;
};

struct Placement {
    std::string Name;
    int Page = 0;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
};

struct PageSize {
    int W = 0;
    int H = 0;
};

struct Layout {
    std::vector<PageSize> Pages;
    std::vector<Placement> Placements; // sorted by name
};

struct PackOptions {
    int MaxPageSize = 4096;
    int Extrude = 1; // edge pixels repeated around each sprite so filtering never samples a neighbour
    int Padding = 2; // empty pixels between extruded cells
};

// Places every sprite; throws PackError for a sprite larger than a page or a duplicate name.
Layout PackLayout(std::vector<SpriteSize> sprites, const PackOptions& options);

// Reads the optional per-sprite settings file: {"Name": {"border": [l,t,r,b], "pivot": [x,y], "ppu": 100}}.
std::map<std::string, SpriteMeta> ParseMeta(const std::string& jsonText, const std::string& sourceName);

// Checks a sprite's settings against its size; throws PackError naming the sprite.
void ValidateMeta(const std::string& name, const SpriteMeta& meta, int w, int h);

// The atlas description the game's resource store reads.
std::string AtlasJson(const Layout& layout, const std::vector<std::string>& pageFiles,
                      const std::map<std::string, SpriteMeta>& meta);

// Sprite name for a picture file: its file name without folder and extension.
std::string SpriteNameOf(const std::string& path);

} // namespace AtlasPack
