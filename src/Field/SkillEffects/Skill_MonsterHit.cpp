/*
 * Plays the first particle system found on each cast, after SetPosition has hung the object under
 * the given transform.
 */
#include "Field/SkillEffects/Skill_MonsterHit.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Particles/ParticleSystem.h"

void Skill_MonsterHit::FindParts() {
    if (_found) return;
    _found = true;
    _particle = FindFirst<Engine::ParticleSystem>();
}

void Skill_MonsterHit::SetPosition(Engine::Transform* parent, Engine::Vec3 start) {
    // Without a parent the object stays where it hangs and is only placed.
    if (parent) transform()->SetParent(parent, true);
    PlaceAt(start);
}

void Skill_MonsterHit::Skill() {
    FindParts();
    CountUse();
    if (Engine::ParticleSystem* particle = _particle.Get()) particle->Play(true);
}
