#pragma once

#include "engine/Resources/ComponentRegistry.h"

#include <map>
#include <string>

namespace Engine {

// Template factories of the engine's own components: "SpriteRenderer", "Camera", "AudioSource",
// and (AddMotionTo) "Animator", "SkeletonAnimation", "ParticleSystem", "BoxCollider2D".
class EngineComponents {
public:
    static void AddTo(std::map<std::string, ComponentRegistry::Factory>& factories);
    static void AddMotionTo(std::map<std::string, ComponentRegistry::Factory>& factories);
};

} // namespace Engine
