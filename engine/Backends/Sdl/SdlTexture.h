#pragma once

#include "engine/Backends/Sdl/SdlHandles.h"
#include "engine/Graphics/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Engine {

// A texture's pixels as the SDL backend keeps them: an RGBA32 surface (or the PNG file it is
// decoded from on first use, or again after a window's renderer took its own copy), and the
// copies renderers uploaded.
struct Texture::Store {
    // Frees an uploaded copy only while the renderer that made it lives: destroying a renderer
    // frees every texture uploaded to it, so a texture outliving its renderer frees nothing.
    struct ReleaseUpload {
        uint64_t Owner; // 0 (no renderer) in an empty upload
        void operator()(SDL_Texture* gpu) const;
    };
    // The SDL renderer's uploaded copy, tagged with the renderer that made it.
    struct Upload {
        std::unique_ptr<SDL_Texture, ReleaseUpload> Gpu;
        uint64_t Version = 0;
        uint64_t Owner() const { return Gpu.get_deleter().Owner; }
    };

    // Members go in reverse: the uploads before the surface.
    Sdl::Surface Pixels;
    std::filesystem::path File;   // a PNG not decoded yet
    std::filesystem::path Source; // the PNG the pixels came from, while nothing changed them
    Upload Plain;
    Upload Inverted; // RGB turned to 1 - RGB, used to draw the Screen blend
};

namespace Sdl {

// A texture over a surface, which it takes (converted to RGBA32 when it is another format). A
// null surface gives an empty texture (no pixels, size 0).
std::shared_ptr<Engine::Texture> MakeTexture(Surface surface);
inline std::shared_ptr<Engine::Texture> MakeTexture(SDL_Surface* surface) { return MakeTexture(Surface(surface)); }

// The texture's pixels, decoded first when they come from a PNG file; null when it has none.
SDL_Surface* SurfaceOf(const Engine::Texture& texture);

// Lets go of the pixels once a renderer holds its own copy, when they can be decoded again:
// a PNG's, unchanged since. False (kept) for any other picture, such as one drawn into.
bool CanReleasePixels(const Engine::Texture& texture);
bool ReleasePixels(const Engine::Texture& texture);

// The copy an SDL renderer uploaded of the texture (inverted: the Screen blend's).
Engine::Texture::Store::Upload& UploadOf(const Engine::Texture& texture, bool inverted = false);

} // namespace Sdl

} // namespace Engine
