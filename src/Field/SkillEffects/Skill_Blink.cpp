#include "Field/SkillEffects/Skill_Blink.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

void Skill_Blink::Skill() {
    CountUse();
    _step = 0;
}
void Skill_Blink::SetPosition(Engine::Vec3 start, Engine::Vec3) { transform()->SetPosition(start); }
void Skill_Blink::SetPosition(Engine::Vec3) {}
void Skill_Blink::PlayNext() { ++_step; }
