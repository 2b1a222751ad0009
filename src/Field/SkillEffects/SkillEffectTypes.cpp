/*
 * Maps an effect template's name to the class that drives it and puts that component on an object.
 * Attach and Known share one lookup over a constant table whose rows hold a name and a function
 * that adds the matching class. The names are compared exactly, so a new effect needs its include
 * and a row spelled like its template.
 */
#include "Field/SkillEffects/SkillEffectTypes.h"

#include "Field/SkillEffects/Skill_Blink.h"
#include "Field/SkillEffects/Skill_DarkCloud.h"
#include "Field/SkillEffects/Skill_DeathScythe.h"
#include "Field/SkillEffects/Skill_EnchantAttack.h"
#include "Field/SkillEffects/Skill_ExplosiveSoul.h"
#include "Field/SkillEffects/Skill_ExplosiveSoulBundle.h"
#include "Field/SkillEffects/Skill_GraspOfTheDead.h"
#include "Field/SkillEffects/Skill_HealingFlow.h"
#include "Field/SkillEffects/Skill_IceTornado.h"
#include "Field/SkillEffects/Skill_Meteor.h"
#include "Field/SkillEffects/Skill_MonsterHit.h"
#include "Field/SkillEffects/Skill_PoisionZone.h"
#include "Field/SkillEffects/Skill_RollingScythe.h"
#include "Field/SkillEffects/Skill_SummonFromHell.h"
#include "Field/SkillEffects/Skill_WarStomp.h"

#include "engine/Core/GameObject.h"

namespace {
using AttachFn = SkillEffect* (*)(Engine::GameObject*);

template <typename T>
SkillEffect* AttachAs(Engine::GameObject* obj) {
    // An effect component already present is returned whatever its class, so attaching twice to a
    // pooled copy does not add a second one.
    if (SkillEffect* existing = obj->GetComponent<SkillEffect>()) return existing;
    return obj->AddComponent<T>();
}

struct Entry {
    std::string_view Name;
    AttachFn Attach;
};

// Each row instantiates AttachAs for one class, so the table holds plain function pointers and is
// fixed at compile time.
constexpr Entry Types[] = {
    {"Skill_ExplosiveSoul", &AttachAs<Skill_ExplosiveSoul>},
    {"Skill_ExplosiveSoulBundle", &AttachAs<Skill_ExplosiveSoulBundle>},
    {"Skill_DarkCloud", &AttachAs<Skill_DarkCloud>},
    {"Skill_IceTornado", &AttachAs<Skill_IceTornado>},
    {"Skill_Blink", &AttachAs<Skill_Blink>},
    {"Skill_PoisionZone", &AttachAs<Skill_PoisionZone>},
    {"Skill_DeathScythe", &AttachAs<Skill_DeathScythe>},
    {"Skill_Meteor", &AttachAs<Skill_Meteor>},
    {"Skill_RollingScythe", &AttachAs<Skill_RollingScythe>},
    {"Skill_WarStomp", &AttachAs<Skill_WarStomp>},
    {"Skill_EnchantAttack", &AttachAs<Skill_EnchantAttack>},
    {"Skill_HealingFlow", &AttachAs<Skill_HealingFlow>},
    {"Skill_MonsterHit", &AttachAs<Skill_MonsterHit>},
    {"Skill_GraspOfTheDead", &AttachAs<Skill_GraspOfTheDead>},
    {"Skill_SummonFromHell", &AttachAs<Skill_SummonFromHell>},
};

const Entry* FindType(std::string_view name) {
    for (const Entry& entry : Types)
        if (entry.Name == name) return &entry;
    return nullptr;
}
} // namespace

SkillEffect* SkillEffectTypes::Attach(Engine::GameObject* obj, std::string_view name) {
    if (obj == nullptr) return nullptr;
    if (const Entry* entry = FindType(name)) return entry->Attach(obj);
    // A name outside the table adds nothing, but an effect component the object already carries is
    // still returned.
    return obj->GetComponent<SkillEffect>();
}

bool SkillEffectTypes::Known(std::string_view name) { return FindType(name) != nullptr; }
