#include "Field/SkillEffects/Skill_MonsterHit.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

void Skill_MonsterHit::Skill() { CountUse(); }
void Skill_MonsterHit::SetPosition(Engine::Transform* parent, Engine::Vec3 start) {
    transform()->SetParent(parent);
    PlaceAt(start);
}
