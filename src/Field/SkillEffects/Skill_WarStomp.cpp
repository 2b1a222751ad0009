/*
 * Plays the particle and calls Hit within the same Skill call, with no event or timer between.
 */
#include "Field/SkillEffects/Skill_WarStomp.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Particles/ParticleSystem.h"

void Skill_WarStomp::FindParts() {
    if (_found) return;
    _found = true;
    // Just the first child is looked at; without one, Skill still hits.
    if (transform()->ChildCount() > 0)
        _particle = transform()->GetChild(0)->Owner()->GetComponent<Engine::ParticleSystem>();
}

void Skill_WarStomp::SetPosition(Engine::Vec3 start) { AttachToPlayerRoot(start); }

void Skill_WarStomp::Skill() {
    FindParts();
    CountUse();
    if (Engine::ParticleSystem* particle = _particle.Get()) particle->Play(true);
    Hit();
}
