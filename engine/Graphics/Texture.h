#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// A picture in memory (RGBA pixels). Renderers upload it on first use and keep the uploaded
// copy with the texture, so a texture drawn every frame is uploaded once.
// Loading needs no video device, so headless runs load the same resources. A PNG file is
// decoded when its pixels are first asked for: a run that never draws it never pays for that.
// Once a window's renderer holds its copy, an unchanged PNG's pixels are let go of and decoded
// again only if asked for, so a picture is not kept twice.
// The pixels are kept by the backend that draws them (engine/Backends/Sdl/SdlTexture.h, which
// also makes textures over its own pictures).
class Texture {
public:
    // The pixels and their uploads, defined by the backend.
    struct Store;
    struct FreeStore {
        void operator()(Store* store) const;
    };
    using StorePtr = std::unique_ptr<Store, FreeStore>;

    // Engine (backends): a texture over pixels the backend keeps, of that size.
    Texture(StorePtr store, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Unique for the process; draw batches group by it.
    uint64_t Id() const { return _id; }

    // Marks the pixels as changed so renderers upload them again.
    void Touch() { ++_version; }
    uint64_t Version() const { return _version; }

    // Whether there are pixels (a PNG loaded from a file has them without being decoded: one
    // whose pixels turn out damaged decodes as a transparent picture of its size and a log line).
    bool HasPixels() const;
    // Every pixel transparent (call Touch after).
    void Clear();
    // A plain copy of another picture's pixels, alpha included, with its top-left corner at
    // (x, y); what falls outside is cut (call Touch after).
    void CopyFrom(const Texture& source, int x, int y);

    // A transparent picture of that many pixels.
    static std::shared_ptr<Texture> Blank(int width, int height);
    // A PNG from the store ("Backgrounds/Chapter1"), or null.
    static std::shared_ptr<Texture> LoadFromStore(const std::string& path);
    // Throws ResourceError when the file is missing or not a picture.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);

    // Engine (backends): the kept pixels.
    Store& GetStore() const { return *_store; }

private:
    StorePtr _store;
    int _width = 0;
    int _height = 0;
    uint64_t _id = 0;
    uint64_t _version = 1;
};

} // namespace Engine
