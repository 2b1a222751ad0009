#pragma once

#include "engine/Resources/ComponentRegistry.h"

#include <map>
#include <string>

namespace Engine {

// Template factories of the engine's own components: "SpriteRenderer", "Camera", "AudioSource".
class EngineComponents {
public:
    static void AddTo(std::map<std::string, ComponentRegistry::Factory>& factories);
};

} // namespace Engine
