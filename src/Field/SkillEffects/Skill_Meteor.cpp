/*
 * Splits the effect in two: Skill restarts the animator with the breath and range particles, and
 * PlayParticle later restarts the explosion and deals the hit.
 */
#include "Field/SkillEffects/Skill_Meteor.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/GameObject.h"
#include "engine/Particles/ParticleSystem.h"

void Skill_Meteor::FindParts() {
    if (_found) return;
    // Set before the lookups, so a missing part is not searched for again on later casts.
    _found = true;
    _animator = GetComponent<Engine::Animator>();
    _breath = FindPart<Engine::ParticleSystem>("Pyro Fire Breath");
    _range = FindPart<Engine::ParticleSystem>("Range");
    _explosion = FindPart<Engine::ParticleSystem>("Ground explosion");
}

void Skill_Meteor::SetPosition(Engine::Vec3 start) { PlaceAt(start); }

void Skill_Meteor::Skill() {
    FindParts();
    CountUse();
    ActivateAndRestart(_animator.Get());
    RestartParticle(_breath.Get());
    RestartParticle(_range.Get());
}

// The impact: the ground bursts and the damage lands.
void Skill_Meteor::PlayParticle() {
    RestartParticle(_explosion.Get());
    Hit();
}
