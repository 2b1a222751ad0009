// The SDL side of Texture (engine/Graphics/Texture.h): pixels in SDL surfaces, PNG files read with
// SDL_image.
#include "engine/Backends/Sdl/SdlTexture.h"

#include "engine/Core/Log.h"
#include "engine/Graphics/RendererRegistry.h"
#include "engine/Resources/ResourceError.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

namespace Engine {

namespace {

// Width and height from a PNG's signature and IHDR chunk; nothing when the file is not a PNG.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr unsigned char Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(Signature), std::end(Signature), head.begin())) return std::nullopt;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
    auto big = [&](size_t at) {
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) |
               uint32_t{head[at + 3]};
    };
    const uint32_t w = big(16), h = big(20);
    // Larger than any picture SDL takes; such a file goes the checked way.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
    return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
}

Sdl::Surface Rgba(Sdl::Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface;
}

// Decodes a PNG loaded from a file on first use; a file whose pixels turn out damaged then gives
// a transparent picture of its size (and a log line naming it).
void Decode(Texture::Store& store, int width, int height) {
    const std::filesystem::path file = std::move(store.File);
    store.File.clear();
    Sdl::Surface surface = Rgba(Sdl::Surface(IMG_Load(file.string().c_str())));
    if (surface && surface->w == width && surface->h == height) {
        store.Pixels = std::move(surface);
        store.Source = file;
        return;
    }
    Log::Error(file.string() + ": not a readable picture (" + IMG_GetError() + "); drawn as transparent");
    store.Pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (store.Pixels) SDL_FillRect(store.Pixels.get(), nullptr, 0);
}

} // namespace

void Texture::FreeStore::operator()(Store* store) const { delete store; }

void Texture::Store::ReleaseUpload::operator()(SDL_Texture* gpu) const {
    if (RendererRegistry::IsAlive(Owner)) SDL_DestroyTexture(gpu);
}

// A PNG not decoded (or let go of) has pixels: a damaged one decodes as transparent.
bool Texture::HasPixels() const { return !GetStore().File.empty() || Sdl::SurfaceOf(*this) != nullptr; }

void Texture::Clear() {
    if (SDL_Surface* pixels = Sdl::SurfaceOf(*this)) SDL_FillRect(pixels, nullptr, 0);
    GetStore().Source.clear();
}

void Texture::CopyFrom(const Texture& source, int x, int y) {
    SDL_Surface* from = Sdl::SurfaceOf(source);
    SDL_Surface* to = Sdl::SurfaceOf(*this);
    if (!from || !to) return;
    GetStore().Source.clear();
    // A plain copy of the pixels, alpha included; the source keeps its own blend mode after.
    SDL_BlendMode before = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(from, &before);
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect at{x, y, source.Width(), source.Height()};
    SDL_BlitSurface(from, nullptr, to, &at);
    SDL_SetSurfaceBlendMode(from, before);
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
    return Sdl::MakeTexture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    if (auto size = PngSize(file)) {
        StorePtr store(new Store);
        store->File = file;
        return std::make_shared<Texture>(std::move(store), size->first, size->second);
    }
    Sdl::Surface surface(IMG_Load(file.string().c_str()));
    if (!surface) throw ResourceError(file.string() + ": not a readable picture (" + IMG_GetError() + ")");
    auto texture = Sdl::MakeTexture(std::move(surface));
    if (!texture->HasPixels()) throw ResourceError(file.string() + ": picture could not be converted to RGBA");
    return texture;
}

namespace Sdl {

std::shared_ptr<Engine::Texture> MakeTexture(Surface surface) {
    Engine::Texture::StorePtr store(new Engine::Texture::Store);
    store->Pixels = Rgba(std::move(surface));
    const int width = store->Pixels ? store->Pixels->w : 0;
    const int height = store->Pixels ? store->Pixels->h : 0;
    return std::make_shared<Engine::Texture>(std::move(store), width, height);
}

SDL_Surface* SurfaceOf(const Engine::Texture& texture) {
    Engine::Texture::Store& store = texture.GetStore();
    if (!store.File.empty()) Decode(store, texture.Width(), texture.Height());
    return store.Pixels.get();
}

bool CanReleasePixels(const Engine::Texture& texture) {
    const Engine::Texture::Store& store = texture.GetStore();
    // A touched picture was written into, even if through its surface directly.
    return store.Pixels && !store.Source.empty() && texture.Version() == 1;
}

bool ReleasePixels(const Engine::Texture& texture) {
    if (!CanReleasePixels(texture)) return false;
    Engine::Texture::Store& store = texture.GetStore();
    store.Pixels.reset();
    store.File = store.Source;
    return true;
}

Engine::Texture::Store::Upload& UploadOf(const Engine::Texture& texture, bool inverted) {
    Engine::Texture::Store& store = texture.GetStore();
    return inverted ? store.Inverted : store.Plain;
}

} // namespace Sdl

} // namespace Engine
