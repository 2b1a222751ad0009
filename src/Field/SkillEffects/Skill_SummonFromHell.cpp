#include "Field/SkillEffects/Skill_SummonFromHell.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

void Skill_SummonFromHell::Skill() { CountUse(); }
void Skill_SummonFromHell::SetPosition(Engine::Vec3 start) { PlaceAt(start); }
bool Skill_SummonFromHell::OnAnimationEvent(std::string_view name) { return SkillEffect::OnAnimationEvent(name); }
void Skill_SummonFromHell::PlayAnimation() {}
void Skill_SummonFromHell::PlayParticle() {}
