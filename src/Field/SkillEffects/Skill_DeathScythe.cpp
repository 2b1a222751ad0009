#include "Field/SkillEffects/Skill_DeathScythe.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

void Skill_DeathScythe::Skill() { CountUse(); }
void Skill_DeathScythe::SetPosition(Engine::Vec3 start) { PlaceAt(start); }
bool Skill_DeathScythe::OnAnimationEvent(std::string_view name) { return SkillEffect::OnAnimationEvent(name); }
void Skill_DeathScythe::PlayParticle() {}
