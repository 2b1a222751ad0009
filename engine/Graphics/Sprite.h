#pragma once

#include <array>
#include <memory>
#include <string>

namespace Engine {

class Texture;

// A rectangle of a texture with its pivot, 9-slice border and scale.
struct Sprite {
    std::string Name;
    std::shared_ptr<Texture> Page;
    int X = 0, Y = 0, W = 0, H = 0;        // pixels in the page, y down
    float PivotX = 0.5f, PivotY = 0.5f;    // fraction of the size, from the bottom-left
    std::array<int, 4> Border{0, 0, 0, 0}; // 9-slice insets in pixels: left, top, right, bottom
    float PixelsPerUnit = 100.0f;

    // The whole of a texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f,
                                               float pivotX = 0.5f, float pivotY = 0.5f);
    // A plain PNG from the store ("Backgrounds/Chapter1") as a whole-picture sprite, or null.
    static std::shared_ptr<Sprite> LoadFromStore(const std::string& path);

    bool HasBorder() const { return Border[0] || Border[1] || Border[2] || Border[3]; }
    float WorldWidth() const { return W / PixelsPerUnit; }
    float WorldHeight() const { return H / PixelsPerUnit; }
};

} // namespace Engine
