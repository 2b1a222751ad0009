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

Texture::Texture(SDL_Surface* surface) : _id(nextId++) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    _surface = surface;
    if (_surface) {
        _width = _surface->w;
        _height = _surface->h;
    }
}

Texture::~Texture() {
    for (Upload* upload : {&_upload, &_invertedUpload})
        if (upload->Gpu && RendererRegistry::IsAlive(upload->Owner)) SDL_DestroyTexture(upload->Gpu);
    if (_surface) SDL_FreeSurface(_surface);
}

std::shared_ptr<Texture> Texture::LoadFromStore(const std::string& path) {
    auto file = Resources::Find(path, {".png", ""});
    return file ? LoadFile(*file) : nullptr;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) throw ResourceError(file.string() + ": not a readable picture (" + IMG_GetError() + ")");
    auto texture = std::make_shared<Texture>(surface);
    if (!texture->Surface()) throw ResourceError(file.string() + ": picture could not be converted to RGBA");
    return texture;
}

} // namespace Engine
