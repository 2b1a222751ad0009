/*
 * Loads pictures into RGBA32 surfaces and puts off the decoding of PNG files. LoadFile first reads
 * just the header; if that is a usable PNG header, the texture holds a path and a size until
 * Surface() calls Decode. Other files are decoded at once, and a failure is thrown. After Decode
 * the path is empty, which is the mark that no decoding is left to do.
 */
#include "engine/Graphics/Texture.h"

#include "engine/Core/Log.h"
#include "engine/Graphics/RendererRegistry.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <optional>

namespace Engine {

namespace {
std::atomic<uint64_t> nextId{1};

// Width and height from a PNG's signature and IHDR chunk; nothing when the file is not a PNG.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
    // These bytes hold the signature, the chunk length, the type at 12, the width at 16 and the
    // height at 20; a shorter file fails the read.
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr unsigned char Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(Signature), std::end(Signature), head.begin())) return std::nullopt;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
    // PNG numbers are big-endian: bytes 0, 0, 4, 0 give 4 << 8 = 1024.
    auto big = [&](size_t at) {
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) |
               uint32_t{head[at + 3]};
    };
    const uint32_t w = big(16), h = big(20);
    // Larger than any picture SDL takes; such a file goes the checked way.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
    return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
}
} // namespace

Texture::Texture(Sdl::Surface surface) : _surface(std::move(surface)), _id(nextId++) {
    if (_surface && _surface->format->format != SDL_PIXELFORMAT_RGBA32)
        _surface.reset(SDL_ConvertSurfaceFormat(_surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // A failed conversion leaves no surface and a size of 0 x 0; LoadFile checks for that and
    // throws.
    if (_surface) {
        _width = _surface->w;
        _height = _surface->h;
    }
}

Texture::Texture(std::filesystem::path png, int width, int height)
    : _file(std::move(png)), _width(width), _height(height), _id(nextId++) {}

void Texture::Decode() const {
    const std::filesystem::path file = std::move(_file);
    // Emptied before loading, so a damaged file is not tried again at every Surface() call; a
    // moved-from path is not sure to be empty by itself.
    _file.clear();
    Sdl::Surface surface(IMG_Load(file.string().c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (surface && surface->w == _width && surface->h == _height) {
        _surface = std::move(surface);
        return;
    }
    Log::Error(file.string() + ": not a readable picture (" + IMG_GetError() + "); drawn as transparent");
    // The blank picture keeps the size from the header, since callers may already have worked with
    // Width() and Height().
    _surface.reset(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32));
    if (_surface) SDL_FillRect(_surface.get(), nullptr, 0);
}

// The uploads go before the surface, as members do.
Texture::~Texture() = default;

void Texture::ReleaseUpload::operator()(SDL_Texture* gpu) const {
    if (RendererRegistry::IsAlive(Owner)) SDL_DestroyTexture(gpu);
}

std::shared_ptr<Texture> Texture::LoadFromStore(const std::string& path) {
    auto file = Resources::Find(path, {".png", ""});
    return file ? LoadFile(*file) : nullptr;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    // Damage past the header shows up only in Decode, which logs instead of throwing. This
    // constructor is private, so make_shared can't reach it.
    if (auto size = PngSize(file)) return std::shared_ptr<Texture>(new Texture(file, size->first, size->second));
    Sdl::Surface surface(IMG_Load(file.string().c_str()));
    if (!surface) throw ResourceError(file.string() + ": not a readable picture (" + IMG_GetError() + ")");
    auto texture = std::make_shared<Texture>(std::move(surface));
    if (!texture->Surface()) throw ResourceError(file.string() + ": picture could not be converted to RGBA");
    return texture;
}

} // namespace Engine
