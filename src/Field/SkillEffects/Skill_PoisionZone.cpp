/*
 * Replaces the inherited glide with attachment to the player's root.
 */
#include "Field/SkillEffects/Skill_PoisionZone.h"

void Skill_PoisionZone::SetPosition(Engine::Vec3 start) { AttachToPlayerRoot(start); }
