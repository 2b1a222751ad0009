#include "Field/SkillEffects/Skill_ExplosiveSoul.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

void Skill_ExplosiveSoul::Skill() { CountUse(); }
void Skill_ExplosiveSoul::SetPosition(Engine::Transform* parent, Engine::Vec3 start) {
    _target = parent;
    transform()->SetPosition(start);
}
void Skill_ExplosiveSoul::OnDestroy() {}
