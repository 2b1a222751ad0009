#pragma once

#include "engine/Core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {

class AnimationClip;
class GameObject;
class SpriteRenderer;
class Transform;
struct Sprite;

// The parts a set of clips animates under one object, resolved to handles once, with the value
// each property had when bound (its rest value). Animator and SkeletonAnimation sample through
// it; sampling looks nothing up by name and allocates nothing.
class RigPose {
public:
    // Resolves every curve of the clips (in this order: clip i is addressed by index i) under
    // root. A path that names no part, or a colour curve on a part without a SpriteRenderer, is
    // logged once per animator object and left out.
    void Bind(GameObject& root, const std::vector<const AnimationClip*>& clips);
    void Clear();
    bool Bound() const { return _bound; }

    // Every bound property back to its rest value.
    void ResetToRest();
    // Writes clip clipIndex at t seconds (already wrapped into [0, length]).
    void Apply(int clipIndex, float t);

private:
    struct Target {
        Ref<Transform> Part;
        Ref<SpriteRenderer> Renderer;
        int Property = 0;
        float Rest[4] = {0, 0, 0, 0};
        std::shared_ptr<const Sprite> RestSprite;
    };
    struct ClipBinding {
        const AnimationClip* Clip = nullptr;
        std::vector<int> CurveTarget; // per curve: index into _targets, -1 when unbound
    };
    void Write(Target& target, const float value[4], const std::shared_ptr<const Sprite>* sprite);

    std::vector<Target> _targets;
    std::vector<ClipBinding> _clips;
    bool _bound = false;
};

} // namespace Engine
