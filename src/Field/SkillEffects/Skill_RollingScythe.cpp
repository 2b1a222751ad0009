/*
 * Restarts the animator and the whirlwind particle on each cast; SetPosition ties the object to
 * the player's root, and Skill itself calls no hit.
 */
#include "Field/SkillEffects/Skill_RollingScythe.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/GameObject.h"
#include "engine/Particles/ParticleSystem.h"

void Skill_RollingScythe::FindParts() {
    if (_found) return;
    _found = true;
    _animator = GetComponent<Engine::Animator>();
    _whirlwind = FindPart<Engine::ParticleSystem>("SwordWhirlwindRed");
}

void Skill_RollingScythe::SetPosition(Engine::Vec3 start) { AttachToPlayerRoot(start); }

void Skill_RollingScythe::Skill() {
    FindParts();
    CountUse();
    ActivateAndRestart(_animator.Get());
    RestartParticle(_whirlwind.Get());
}
