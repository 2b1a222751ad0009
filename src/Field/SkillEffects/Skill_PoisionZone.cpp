#include "Field/SkillEffects/Skill_PoisionZone.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

void Skill_PoisionZone::SetPosition(Engine::Vec3 start) { AttachToPlayerRoot(start); }
