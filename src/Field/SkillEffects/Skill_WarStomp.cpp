#include "Field/SkillEffects/Skill_WarStomp.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

void Skill_WarStomp::Skill() {
    CountUse();
    Hit();
}
void Skill_WarStomp::SetPosition(Engine::Vec3 start) { AttachToPlayerRoot(start); }
