#pragma once

#include "engine/Prefabs/ComponentRegistry.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

class PrefabProperties;
struct Sprite;

// The template factories of every engine component type, registered here at the top of the
// engine (each lower room knows nothing of templates): "SpriteRenderer", "Camera", "AudioSource";
// (AddMotionTo) "Animator", "SkeletonAnimation", "ParticleSystem", "BoxCollider2D"; (AddUITo) the
// UI components, with their properties (docs/PREFABS.md lists them).
class EngineComponents {
public:
    // Registers them all once per process, keeping a name the game registered before
    // (ComponentRegistry::RegisterDefault). The application calls it when it is made and on
    // ResetForTests.
    static void Register();

    static void AddTo(std::map<std::string, ComponentRegistry::Factory>& factories);
    static void AddMotionTo(std::map<std::string, ComponentRegistry::Factory>& factories);
    static void AddUITo(std::map<std::string, ComponentRegistry::Factory>& factories);

    // A sprite property written "Atlas/SpriteName" (the key "sprite"): a reference written otherwise
    // fails the template; a missing atlas or sprite gives null, reported once with the template's file.
    static std::shared_ptr<const Sprite> SpriteFromRef(const PrefabProperties& p, const std::string& ref);
};

} // namespace Engine
