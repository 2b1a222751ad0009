#include "engine/Graphics/NullRenderer.h"

#include "engine/Core/Log.h"

namespace Engine {

bool NullRenderer::Screenshot(const std::string& path) {
    Log::Warning("screenshot " + path + " not taken: this run draws nothing (headless)");
    return false;
}

} // namespace Engine
