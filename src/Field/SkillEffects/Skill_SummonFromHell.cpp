/*
 * Keeps Skill to finding the parts and counting the use; the visible work is done by PlayAnimation
 * and PlayParticle, each called on its own.
 */
#include "Field/SkillEffects/Skill_SummonFromHell.h"

#include "engine/Animation/SkeletonAnimation.h"
#include "engine/Core/GameObject.h"
#include "engine/Particles/ParticleSystem.h"

void Skill_SummonFromHell::FindParts() {
    if (_found) return;
    _found = true;
    _light = FindPart<Engine::SkeletonAnimation>("01Light");
    _explosion = FindPart<Engine::ParticleSystem>("02ShadowExplosion2");
}

void Skill_SummonFromHell::SetPosition(Engine::Vec3 start) { PlaceAt(start); }

void Skill_SummonFromHell::Skill() {
    FindParts();
    CountUse();
}

void Skill_SummonFromHell::PlayAnimation() {
    // Until the first Skill call has found the parts this Ref is empty, and nothing plays.
    if (Engine::SkeletonAnimation* light = _light.Get()) light->SetAnimation(0, "animation", false);
}

void Skill_SummonFromHell::PlayParticle() { RestartParticle(_explosion.Get()); }
