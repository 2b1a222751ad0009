/*
 * Restarts the animator and the particle systems collected from the object and its children on
 * each cast, while PlayParticle restarts the slash alone at a later moment.
 */
#include "Field/SkillEffects/Skill_DeathScythe.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/GameObject.h"
#include "engine/Particles/ParticleSystem.h"

void Skill_DeathScythe::FindParts() {
    // The guard also protects the list: a second pass would append the same particle systems
    // again.
    if (_found) return;
    _found = true;
    _animator = GetComponent<Engine::Animator>();
    for (Engine::ParticleSystem* particle : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        _particles.emplace_back(particle);
    _slash = FindPart<Engine::ParticleSystem>("Vertical_Slash_Tripple_purple");
}

void Skill_DeathScythe::SetPosition(Engine::Vec3 start) { PlaceAt(start); }

void Skill_DeathScythe::Skill() {
    FindParts();
    CountUse();
    ActivateAndRestart(_animator.Get());
    for (auto& particle : _particles) RestartParticle(particle.Get());
}

void Skill_DeathScythe::PlayParticle() { RestartParticle(_slash.Get()); }
