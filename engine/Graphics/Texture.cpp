#include "engine/Graphics/Texture.h"

#include "engine/Resources/Resources.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<uint64_t> nextId{1};
} // namespace

Texture::Texture(StorePtr store, int width, int height)
    : _store(std::move(store)), _width(width), _height(height), _id(nextId++) {}

// The backend's store goes with it (its uploads before its pixels).
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::LoadFromStore(const std::string& path) {
    auto file = Resources::Find(path, {".png", ""});
    return file ? LoadFile(*file) : nullptr;
}

} // namespace Engine
