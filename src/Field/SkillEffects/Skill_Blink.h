#pragma once

#include "Field/SkillEffects/SkillEffect.h"

#include "engine/Core/Ref.h"

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

// The dash: a flash where the player leaves, a streak pointing along the dash and a flash where
// it lands, each part started by the event of the one before; the last part ends the effect.
class Skill_Blink : public SkillEffect {
public:
    static constexpr int PartCount = 3;

    void Skill() override;
    void SetPosition(Engine::Vec3 start, Engine::Vec3 end) override;
    // The one-point form places nothing (the dash always gives both points).
    void SetPosition(Engine::Vec3 start) override;
    using SkillEffect::SetPosition;
    // Shows and starts the next part (the events of parts 1 and 2).
    void PlayNext();
    int32_t Step() const { return _step; }

private:
    void FindParts();

    bool _found = false;
    int32_t _step = 0;
    Engine::Ref<Engine::GameObject> _parts[PartCount];
    Engine::Ref<Engine::Animator> _animators[PartCount];
    Engine::Ref<Engine::ParticleSystem> _particle;
};
