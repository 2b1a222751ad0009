#include "engine/Graphics/Texture.h"

#include "engine/Graphics/RendererRegistry.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

namespace Engine {

namespace {
std::atomic<uint64_t> nextId{1};
}

Texture::Texture(Sdl::Surface surface) : _surface(std::move(surface)), _id(nextId++) {
    if (_surface && _surface->format->format != SDL_PIXELFORMAT_RGBA32)
        _surface.reset(SDL_ConvertSurfaceFormat(_surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (_surface) {
        _width = _surface->w;
        _height = _surface->h;
    }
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
    Sdl::Surface surface(IMG_Load(file.string().c_str()));
    if (!surface) throw ResourceError(file.string() + ": not a readable picture (" + IMG_GetError() + ")");
    auto texture = std::make_shared<Texture>(std::move(surface));
    if (!texture->Surface()) throw ResourceError(file.string() + ": picture could not be converted to RGBA");
    return texture;
}

} // namespace Engine
