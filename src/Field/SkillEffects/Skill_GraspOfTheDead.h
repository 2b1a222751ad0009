#pragma once

#include "Field/SkillEffects/SkillEffect.h"

#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"

namespace Engine {
class Animator;
class SkeletonAnimation;
} // namespace Engine

// Hands that rise around the player, hold for a while and sink; it ends itself once its end
// animation is over, also after a game over asked it to end.
class Skill_GraspOfTheDead : public SkillEffect {
public:
    static constexpr float ActiveSeconds = 3.0f;
    static constexpr float ShakePower = 6.0f;

    void Skill() override;
    void SetPosition(Engine::Vec3 start) override;
    using SkillEffect::SetPosition;
    // Only clears the hit and leaves the executor's list: the object releases itself.
    void WhenSkillEnd(bool reverseCall) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void FindParts();
    void End();
    static Engine::Routine EndLater(Skill_GraspOfTheDead* self);

    bool _prepared = false;
    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    Engine::Ref<Engine::Animator> _animator;
    Engine::RoutineHandle _endTimer;
};
