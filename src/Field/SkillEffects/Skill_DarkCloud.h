#pragma once

#include <string_view>

#include "Field/SkillEffects/SkillEffect.h"

#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"
#include "engine/Tweens/TweenHandle.h"

// A cloud that deals damage over time and glides after its target between ticks. Its start
// particle bursts from the player's weapon; the loop particle follows once the start is over.
class Skill_DarkCloud : public SkillEffect {
public:
    static constexpr float GlideSeconds = 0.2f;

    Skill_DarkCloud() : Skill_DarkCloud("Skill12_Dark cloud1", "Skill12_Dark cloud2", true) {}

    void Skill() override;
    void SetPosition(Engine::Vec3 start) override;
    using SkillEffect::SetPosition;
    void WhenSkillEnd(bool reverseCall) override;

protected:
    // attachStartToWeapon: the start particle plays from the player's weapon rather than here.
    Skill_DarkCloud(std::string_view startName, std::string_view loopName, bool attachStartToWeapon)
        : _startName(startName), _loopName(loopName), _attachStartToWeapon(attachStartToWeapon) {}
    void FindParts();
    void OnDestroy() override;

    std::string_view _startName;
    std::string_view _loopName;
    bool _attachStartToWeapon;
    bool _found = false;
    Engine::Ref<Engine::ParticleSystem> _startParticle;
    Engine::Ref<Engine::ParticleSystem> _loopParticle;
    Engine::TweenHandle _glide;
    Engine::RoutineHandle _loopStart;

private:
    static Engine::Routine StartLoopLater(Skill_DarkCloud* self, float seconds);
};
