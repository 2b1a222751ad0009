#include "Field/SkillEffects/Skill_GraspOfTheDead.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

void Skill_GraspOfTheDead::Skill() { CountUse(); }
void Skill_GraspOfTheDead::SetPosition(Engine::Vec3 start) { AttachToPlayerRoot(start); }
void Skill_GraspOfTheDead::WhenSkillEnd(bool reverseCall) {
    _hitAction.clear();
    if (reverseCall) SkillEffect::WhenSkillEnd(true);
}
void Skill_GraspOfTheDead::Update() {}
void Skill_GraspOfTheDead::OnDisable() {}
