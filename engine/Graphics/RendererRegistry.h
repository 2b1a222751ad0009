#pragma once

#include <cstdint>

namespace Engine {

// Which GPU renderers are alive, so resources holding uploads made by one of them know
// whether freeing the upload is still valid.
class RendererRegistry {
public:
    static uint64_t Register();
    static void Unregister(uint64_t id);
    static bool IsAlive(uint64_t id);
};

} // namespace Engine
