#include "Field/SkillEffects/Skill_EnchantAttack.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

void Skill_EnchantAttack::Skill() { CountUse(); }
void Skill_EnchantAttack::SetPosition(Engine::Vec3 start) { AttachToPlayerRoot(start); }
