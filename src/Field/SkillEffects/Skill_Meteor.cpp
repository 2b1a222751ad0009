#include "Field/SkillEffects/Skill_Meteor.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

void Skill_Meteor::Skill() { CountUse(); }
void Skill_Meteor::SetPosition(Engine::Vec3 start) { PlaceAt(start); }
bool Skill_Meteor::OnAnimationEvent(std::string_view name) { return SkillEffect::OnAnimationEvent(name); }
void Skill_Meteor::PlayParticle() { Hit(); }
