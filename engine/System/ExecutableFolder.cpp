#include "engine/System/ExecutableFolder.h"

#include <SDL.h>

#include <memory>

namespace Engine {

std::filesystem::path ExecutableFolder() {
    // Works before SDL_Init; SDL hands back its own copy.
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    if (!base) return {};
    return std::filesystem::path(base.get()).lexically_normal();
}

} // namespace Engine
