#include "game/ShippedResourcesFixture.h"

#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbStage/DbMonster.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Enums/GradeType.h"
#include "GameRegistration.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/SkeletonAnimation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Atlas.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Prefabs/Prefab.h"

#include <set>
#include <string>
#include <vector>

namespace {

// The events the field's components answer: units, skill effects and their relays.
const std::set<std::string> KnownEvents = {"OnAttackHit",  "OnAttackDone",  "Hit",         "SkillEnd",
                                           "PlayParticle", "PlayAnimation", "CallFunction"};

class FieldTemplatesTest : public ShippedResourcesTest {
protected:
    void SetUp() override {
        ShippedResourcesTest::SetUp();
        GameRegistration::Components();
    }
    void TearDown() override {
        for (Engine::GameObject* obj : _made) Engine::GameObject::Destroy(obj);
        Frames(1);
        ShippedResourcesTest::TearDown();
    }

    // A fresh copy of the template, checked to name only known components.
    Engine::GameObject* Make(const std::string& path) {
        auto prefab = Engine::Resources::Load<Engine::Prefab>(path);
        if (prefab == nullptr) {
            ADD_FAILURE() << path << " is missing";
            return nullptr;
        }
        EXPECT_TRUE(prefab->UnknownComponentTypes().empty()) << path;
        Engine::GameObject* copy = prefab->Instantiate();
        _made.push_back(copy);
        return copy;
    }

    static const Engine::AnimatorController* ControllerOf(Engine::GameObject* obj) {
        auto* animator = obj ? obj->GetComponent<Engine::Animator>() : nullptr;
        return animator ? animator->Controller().get() : nullptr;
    }

    static std::vector<std::string> EventsOf(const Engine::AnimatorController& controller, const std::string& state) {
        std::vector<std::string> names;
        const int index = controller.FindState(state);
        if (index < 0) return names;
        for (const auto& e : controller.States[index].Clip->Events) names.push_back(e.Name);
        return names;
    }

    // Every picture, controller and event a copy uses is there: a missing one would only show as
    // an empty sprite or a unit that never strikes.
    static void ExpectComplete(Engine::GameObject* root, const std::string& path) {
        for (auto* sprite : root->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            EXPECT_NE(sprite->GetSprite(), nullptr) << path << ": " << sprite->Owner()->Name();
        for (auto* particles : root->GetComponentsInChildren<Engine::ParticleSystem>(true))
            EXPECT_NE(particles->Settings().Picture, nullptr) << path << ": " << particles->Owner()->Name();
        std::vector<const Engine::AnimatorController*> controllers;
        for (auto* animator : root->GetComponentsInChildren<Engine::Animator>(true))
            controllers.push_back(animator->Controller().get());
        for (auto* skeleton : root->GetComponentsInChildren<Engine::SkeletonAnimation>(true))
            controllers.push_back(skeleton->Controller().get());
        for (const auto* controller : controllers) {
            ASSERT_NE(controller, nullptr) << path;
            for (const auto& state : controller->States)
                for (const auto& e : state.Clip->Events)
                    EXPECT_TRUE(KnownEvents.count(e.Name)) << path << ": " << state.Name << " fires " << e.Name;
        }
    }

    // The first object of that name in the tree, depth first (as the effect classes look).
    static Engine::GameObject* FindNamed(Engine::Transform* t, const std::string& name) {
        if (t->Owner()->Name() == name) return t->Owner();
        for (Engine::Transform* child : t->Children())
            if (Engine::GameObject* found = FindNamed(child, name)) return found;
        return nullptr;
    }

    std::vector<Engine::GameObject*> _made;
};

} // namespace

TEST_F(FieldTemplatesTest, EveryMonsterOfTheTableHasATemplateTheFieldCanDrive) {
    DbMonster::Load();
    ASSERT_GT(DbMonster::Count(), 0);
    DbMonster::ForEach([&](const DbMonster& row) {
        const std::string path = "Prefabs/Characters/" + row.Resource;
        SCOPED_TRACE(path);
        Engine::GameObject* root = Make(path);
        if (root == nullptr) return;
        EXPECT_EQ(root->Name(), row.Resource);
        ExpectComplete(root, path);
        Engine::Transform* t = root->GetTransform();
        EXPECT_NE(t->Find("DamagePosition"), nullptr);
        EXPECT_NE(t->Find("HpBar/Hp"), nullptr);
        ASSERT_GT(t->ChildCount(), 0u);
        const auto* controller = ControllerOf(t->GetChild(0)->Owner());
        ASSERT_NE(controller, nullptr) << "the first child carries the animator";
        for (const char* state : {"Walk", "Attack", "Die"}) EXPECT_GE(controller->FindState(state), 0) << state;
        // One hit per attack, then the end that decides the next one.
        EXPECT_EQ(EventsOf(*controller, "Attack"), (std::vector<std::string>{"OnAttackHit", "OnAttackDone"}));
    });
}

TEST_F(FieldTemplatesTest, TheHeroHasItsRigClipsAndEveryLookItCanWear) {
    const std::string path = "Prefabs/Characters/Player";
    Engine::GameObject* root = Make(path);
    ASSERT_NE(root, nullptr);
    ExpectComplete(root, path);
    Engine::Transform* t = root->GetTransform();
    EXPECT_NE(t->Find("DamagePosition"), nullptr);
    ASSERT_GT(t->ChildCount(), 0u);
    ASSERT_GT(t->GetChild(0)->ChildCount(), 0u);
    Engine::Transform* rig = t->GetChild(0)->GetChild(0);
    const auto* controller = ControllerOf(rig->Owner());
    ASSERT_NE(controller, nullptr) << "the animator sits two levels below the root";
    for (const char* part : {"ArmFront/Weapon", "ArmFront/Weapon/WeaponEffectPos", "Accessory"})
        EXPECT_NE(rig->Find(part), nullptr) << part;
    EXPECT_NE(FindNamed(t, "Hp"), nullptr);

    EXPECT_GE(controller->FindParameter("AttackSpeed"), 0);
    const int attack = controller->FindState("Attack");
    ASSERT_GE(attack, 0);
    EXPECT_EQ(controller->States[attack].SpeedParameter, "AttackSpeed");
    for (const char* state : {"Idle", "Walk", "Die"}) EXPECT_GE(controller->FindState(state), 0) << state;

    // The attack and every skill animation strike once and then end.
    DbSkill::Load();
    std::set<std::string> striking = {"Attack"};
    DbSkill::ForEach([&](const DbSkill& skill) { striking.insert(skill.Animation); });
    for (const std::string& state : striking) {
        SCOPED_TRACE(state);
        ASSERT_GE(controller->FindState(state), 0);
        EXPECT_EQ(EventsOf(*controller, state), (std::vector<std::string>{"OnAttackHit", "OnAttackDone"}));
    }

    // A look for every weapon row and every grade of accessory.
    DbWeapon::Load();
    DbWeapon::ForEach([&](const DbWeapon& weapon) {
        EXPECT_NE(Engine::Atlas::LoadSprite("Field", "Hero_" + weapon.Resource), nullptr) << weapon.Resource;
    });
    for (const auto& grade : EnumInfo<GradeType>::Members)
        EXPECT_NE(Engine::Atlas::LoadSprite("Field", "Hero_Cape_" + std::string(grade.Name)), nullptr) << grade.Name;
}

TEST_F(FieldTemplatesTest, EverySkillEffectHasTheTemplateAndPartsItsClassLooksFor) {
    // Parts by name (found anywhere below the effect) and the component each must carry.
    struct Part {
        const char* Name;
        enum { Particles, Animation, Skeleton, Object } Kind;
    };
    const std::vector<Part> soul = {{"Skill04_Explosive soul1", Part::Skeleton},
                                    {"Skill04_Explosive soul2", Part::Object},
                                    {"Pyrm_FlameB_Purple Looped", Part::Particles},
                                    {"ToonFireTorchIntensePurple", Part::Particles},
                                    {"Skill04_Explosive soul3", Part::Particles}};
    const std::vector<std::pair<std::string, std::vector<Part>>> effects = {
        {"Skill_ExplosiveSoul", soul},
        {"Skill_ExplosiveSoulBundle", soul},
        {"Skill_DarkCloud", {{"Skill12_Dark cloud1", Part::Particles}, {"Skill12_Dark cloud2", Part::Particles}}},
        {"Skill_IceTornado", {{"Skill13_Ice tornado1", Part::Particles}, {"Skill13_Ice tornado2", Part::Particles}}},
        {"Skill_PoisionZone", {{"Skill10_Poison zone1", Part::Particles}, {"Skill10_Poison zone2", Part::Particles}}},
        {"Skill_Blink",
         {{"Skill_Blink_1", Part::Animation}, {"Skill_Blink_2", Part::Animation}, {"Skill_Blink_3", Part::Animation}}},
        {"Skill_DeathScythe", {{"Vertical_Slash_Tripple_purple", Part::Particles}}},
        {"Skill_Meteor",
         {{"Pyro Fire Breath", Part::Particles}, {"Range", Part::Particles}, {"Ground explosion", Part::Particles}}},
        {"Skill_RollingScythe", {{"SwordWhirlwindRed", Part::Particles}}},
        {"Skill_WarStomp", {}},
        {"Skill_EnchantAttack", {}},
        {"Skill_HealingFlow", {}},
        {"Skill_MonsterHit", {}},
        {"Skill_GraspOfTheDead", {}},
        {"Skill_SummonFromHell", {{"01Light", Part::Skeleton}, {"02ShadowExplosion2", Part::Particles}}},
    };
    auto find = [](Engine::GameObject* root, const std::string& name) { return FindNamed(root->GetTransform(), name); };

    DbSkill::Load();
    std::set<std::string> used;
    DbSkill::ForEach([&](const DbSkill& skill) {
        if (!skill.EffectTemplate.empty()) used.insert(skill.EffectTemplate);
    });
    ASSERT_FALSE(used.empty());
    std::set<std::string> described;
    for (const auto& [name, parts] : effects) described.insert(name);
    for (const std::string& name : used) EXPECT_TRUE(described.count(name)) << name << " is used by a skill";

    for (const auto& [name, parts] : effects) {
        const std::string path = "Prefabs/Particles/" + name;
        SCOPED_TRACE(path);
        Engine::GameObject* root = Make(path);
        if (root == nullptr) continue;
        ExpectComplete(root, path);
        for (const Part& part : parts) {
            Engine::GameObject* obj = find(root, part.Name);
            ASSERT_NE(obj, nullptr) << part.Name;
            switch (part.Kind) {
            case Part::Particles: EXPECT_NE(obj->GetComponent<Engine::ParticleSystem>(), nullptr) << part.Name; break;
            case Part::Animation: EXPECT_NE(obj->GetComponent<Engine::Animator>(), nullptr) << part.Name; break;
            case Part::Skeleton:
                EXPECT_NE(obj->GetComponentInChildren<Engine::SkeletonAnimation>(true), nullptr) << part.Name;
                break;
            case Part::Object: break;
            }
        }
    }

    // The animation names the effect classes play.
    auto skeletonOf = [&](Engine::GameObject* root) {
        return root->GetComponentInChildren<Engine::SkeletonAnimation>(true);
    };
    Engine::GameObject* grasp = Make("Prefabs/Particles/Skill_GraspOfTheDead");
    ASSERT_NE(grasp, nullptr);
    for (const char* animation : {"0Start", "1Active", "3End"})
        EXPECT_TRUE(skeletonOf(grasp)->HasAnimation(animation)) << animation;
    const auto* aura = grasp->GetComponentInChildren<Engine::Animator>(true)->Controller().get();
    for (const char* state : {"Skill19_AuraStart", "Skill19_AuraEnd"}) EXPECT_GE(aura->FindState(state), 0) << state;
    Engine::GameObject* soulCopy = Make("Prefabs/Particles/Skill_ExplosiveSoul");
    ASSERT_NE(soulCopy, nullptr);
    EXPECT_TRUE(skeletonOf(soulCopy)->HasAnimation("01Start"));
    Engine::GameObject* hell = Make("Prefabs/Particles/Skill_SummonFromHell");
    ASSERT_NE(hell, nullptr);
    EXPECT_TRUE(skeletonOf(hell)->HasAnimation("animation"));
}

// Effects that no code ends must end themselves: the hit effect on every blow, the per-target
// copies of the flying skills, and the fade the field looks up by name.
TEST_F(FieldTemplatesTest, SelfEndingEffectsStopAndTheFadeIsThere) {
    for (const char* path : {"Prefabs/Particles/MonsterHitEffect", "Prefabs/Particles/Skill_MonsterHit",
                             "Prefabs/Particles/Skill_ExplosiveSoul"}) {
        SCOPED_TRACE(path);
        Engine::GameObject* root = Make(path);
        ASSERT_NE(root, nullptr);
        bool releases = false;
        for (auto* particles : root->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            const auto& s = particles->Settings();
            if (s.StopAction != Engine::ParticleStopAction::Callback) continue;
            releases = true;
            EXPECT_FALSE(s.Loop) << particles->Owner()->Name();
            EXPECT_LE(s.Duration + s.StartLifetime.Max, 1.5f) << particles->Owner()->Name();
        }
        EXPECT_TRUE(releases);
    }
    ExpectComplete(Make("Prefabs/Particles/MonsterHitEffect"), "MonsterHitEffect");
    Engine::GameObject* fade = Make("Prefabs/Field/Fade");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->Name(), "@Fade");
    ASSERT_NE(fade->GetComponent<Engine::SpriteRenderer>(), nullptr);
    EXPECT_NE(fade->GetComponent<Engine::SpriteRenderer>()->GetSprite(), nullptr);
}
