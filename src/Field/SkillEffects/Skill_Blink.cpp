/*
 * Shows a dash as three parts played in a chain: each part's animation event starts the next, and
 * the last one's ends the effect. SetPosition comes first, to hide the later parts and lay the
 * effect from start to end; Skill then resets the chain and starts the particles.
 */
#include "Field/SkillEffects/Skill_Blink.h"

#include <cmath>

#include "Field/SkillEffects/EffectAnimation.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Particles/ParticleSystem.h"

namespace {
constexpr const char* PartNames[Skill_Blink::PartCount] = {"Skill_Blink_1", "Skill_Blink_2", "Skill_Blink_3"};
constexpr float RadiansToDegrees = 57.29578f;
} // namespace

void Skill_Blink::FindParts() {
    if (_found) return;
    _found = true;
    for (int i = 0; i < PartCount; ++i) {
        Engine::GameObject* part = FindPart(PartNames[i]);
        _parts[i] = part;
        if (part == nullptr) continue;
        _animators[i] = part->GetComponent<Engine::Animator>();
        auto* relay = part->GetOrAddComponent<EffectAnimation>();
        // The relay holds a Ref and checks it at each call, because the event may arrive after the
        // effect is gone.
        Engine::Ref<Skill_Blink> self = this;
        if (i < PartCount - 1)
            relay->Set([self] {
                if (Skill_Blink* blink = self.Get()) blink->PlayNext();
            });
        else
            relay->Set([self] {
                if (Skill_Blink* blink = self.Get()) blink->WhenSkillEnd(true);
            });
    }
    _particle = FindFirst<Engine::ParticleSystem>();
}

void Skill_Blink::SetPosition(Engine::Vec3 start, Engine::Vec3 end) {
    FindParts();
    SetActive(_parts[1].Get(), false);
    SetActive(_parts[2].Get(), false);
    transform()->SetPosition(start);
    // The right axis points along the dash.
    const Engine::Vec3 d = end - start;
    // A dash straight up, d = (0, 2), gives 90 degrees; with equal points there is no direction
    // and the old rotation stays.
    if (d.X != 0.0f || d.Y != 0.0f) transform()->SetRotation(std::atan2(d.Y, d.X) * RadiansToDegrees);
    // Set after the effect's own move and rotation, which would carry this child away from end.
    if (Engine::GameObject* last = _parts[2].Get()) last->GetTransform()->SetPosition(end);
}

// The dash always gives both points.
void Skill_Blink::SetPosition(Engine::Vec3) {}

void Skill_Blink::Skill() {
    FindParts();
    CountUse();
    _step = 0;
    if (Engine::ParticleSystem* particle = _particle.Get()) particle->Play(true);
}

void Skill_Blink::PlayNext() {
    const int next = _step + 1;
    if (next < PartCount) {
        SetActive(_parts[next].Get(), true);
        if (Engine::Animator* animator = _animators[next].Get()) {
            animator->Rebind();
            animator->Advance(0.0f);
        }
    }
    ++_step;
}
