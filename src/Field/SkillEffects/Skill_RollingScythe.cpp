#include "Field/SkillEffects/Skill_RollingScythe.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

void Skill_RollingScythe::Skill() { CountUse(); }
void Skill_RollingScythe::SetPosition(Engine::Vec3 start) { AttachToPlayerRoot(start); }
