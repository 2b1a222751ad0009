/*
 * Shows the object and restarts its own particle system on each cast, while SetPosition leaves the
 * placing to AttachToPlayerRoot.
 */
#include "Field/SkillEffects/Skill_EnchantAttack.h"

#include "engine/Core/GameObject.h"
#include "engine/Particles/ParticleSystem.h"

void Skill_EnchantAttack::FindParts() {
    if (_found) return;
    _found = true;
    _particle = GetComponent<Engine::ParticleSystem>();
}

void Skill_EnchantAttack::SetPosition(Engine::Vec3 start) { AttachToPlayerRoot(start); }

void Skill_EnchantAttack::Skill() {
    FindParts();
    CountUse();
    gameObject()->SetActive(true);
    RestartParticle(_particle.Get());
}
