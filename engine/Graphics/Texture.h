#pragma once

#include "engine/Backends/Sdl/SdlHandles.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// A picture in memory (an RGBA surface). Renderers upload it on first use and keep the
// uploaded copy with the texture, so a texture drawn every frame is uploaded once.
// Loading needs no video device, so headless runs load the same resources. A PNG file is
// decoded when its pixels are first asked for: a run that never draws it never pays for that.
class Texture {
public:
    // Takes ownership of the surface (converted to RGBA32 when it is another format).
    explicit Texture(Sdl::Surface surface);
    explicit Texture(SDL_Surface* surface) : Texture(Sdl::Surface(surface)) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Decodes a PNG loaded from a file on first use; a file whose pixels turn out damaged then
    // gives a transparent picture of its size (and a log line naming it).
    SDL_Surface* Surface() const {
        if (!_file.empty()) Decode();
        return _surface.get();
    }
    // Unique for the process; draw batches group by it.
    uint64_t Id() const { return _id; }

    // Marks the pixels as changed so renderers upload them again.
    void Touch() { ++_version; }

    // A PNG from the store ("Backgrounds/Chapter1"), or null.
    static std::shared_ptr<Texture> LoadFromStore(const std::string& path);
    // Throws ResourceError when the file is missing or not a picture.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);

    // Frees an uploaded copy only while the renderer that made it lives: destroying a renderer
    // frees every texture uploaded to it, so a texture outliving its renderer frees nothing.
    struct ReleaseUpload {
        uint64_t Owner; // 0 (no renderer) in an empty upload
        void operator()(SDL_Texture* gpu) const;
    };
    // Used by the SDL renderer to keep its uploaded copy, tagged with the renderer that made it.
    struct Upload {
        std::unique_ptr<SDL_Texture, ReleaseUpload> Gpu;
        uint64_t Version = 0;
        uint64_t Owner() const { return Gpu.get_deleter().Owner; }
    };
    // inverted: the copy with RGB turned to 1 - RGB, used to draw the Screen blend.
    Upload& GpuUpload(bool inverted = false) const { return inverted ? _invertedUpload : _upload; }
    uint64_t Version() const { return _version; }

private:
    Texture(std::filesystem::path png, int width, int height);
    void Decode() const;

    mutable Sdl::Surface _surface;
    mutable std::filesystem::path _file; // a PNG not decoded yet
    int _width = 0;
    int _height = 0;
    uint64_t _id = 0;
    uint64_t _version = 1;
    mutable Upload _upload;
    mutable Upload _invertedUpload;
};

} // namespace Engine
