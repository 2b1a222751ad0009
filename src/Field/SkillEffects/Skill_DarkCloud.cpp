#include "Field/SkillEffects/Skill_DarkCloud.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

void Skill_DarkCloud::Skill() { CountUse(); }
void Skill_DarkCloud::SetPosition(Engine::Vec3 start) { PlaceAt(start); }
void Skill_DarkCloud::WhenSkillEnd(bool reverseCall) { SkillEffect::WhenSkillEnd(reverseCall); }
void Skill_DarkCloud::OnDestroy() {}
