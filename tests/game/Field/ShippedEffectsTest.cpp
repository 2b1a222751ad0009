#include "game/Field/HeroFixture.h"

#include "Field/SkillEffects/SkillEffect.h"
#include "Field/SkillEffects/SkillEffectTypes.h"
#include "GameRegistration.h"

#include <algorithm>
#include <string>

namespace {

// The hero and the skill effects as they ship (the generated atlas and the asset templates).
class ShippedEffectsTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        Engine::Resources::ClearOverrideRoots();
        Engine::Resources::AddRoot(IDLE_RPG_GENERATED_DIR);
        Engine::Resources::AddRoot(IDLE_RPG_ASSET_DIR);
        GameRegistration::Components();
    }
    void TearDown() override {
        HeroFixture::TearDown();
        Engine::Resources::Reset();
    }
    void RunSeconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }
};

} // namespace

// Where the effect class neither lands the hit nor ends the effect, the template's clips do: one
// hit per use, and the effect leaves the skill manager's list on its own.
TEST_F(ShippedEffectsTest, EffectsTheirTemplatesDriveHitOnceAndEndThemselves) {
    ::Player* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    for (const char* name : {"Skill_WarStomp", "Skill_RollingScythe", "Skill_DeathScythe", "Skill_Meteor",
                             "Skill_SummonFromHell", "Skill_HealingFlow", "Skill_EnchantAttack"}) {
        SCOPED_TRACE(name);
        SkillEffect* effect = Manager::Skill().MakeSkillEffect(name);
        ASSERT_NE(effect, nullptr);
        int hits = 0;
        effect->SetHitAction([&hits] { ++hits; });
        effect->SetPosition(hero->Position());
        effect->Skill();
        RunSeconds(3.0f);
        const bool heals = std::string(name) == "Skill_HealingFlow" || std::string(name) == "Skill_EnchantAttack";
        EXPECT_EQ(hits, heals ? 0 : 1);
        const auto& live = Manager::Skill().Effects();
        EXPECT_TRUE(std::none_of(live.begin(), live.end(), [effect](const auto& e) { return e.Get() == effect; }))
            << "still in the list after 3 s";
    }
}

// The copies that fly to a monster land once and go back to their pool by themselves (nothing in
// the code ends them); the dash's parts relay to its end; the grasp releases itself.
TEST_F(ShippedEffectsTest, FlyingCopiesRelaysAndTheGraspEndThemselves) {
    ::Player* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    Engine::GameObject* slime = Manager::Resource().Instantiate("Characters/Monster_Slime", 5, nullptr);
    ASSERT_NE(slime, nullptr);
    auto* monster = slime->GetTransform()->GetChild(0)->Owner()->GetOrAddComponent<::Monster>();
    const Engine::Vec3 at = hero->Position();
    monster->Spawn(at.X + 2.0f, at.Y);
    for (const char* name : {"Skill_ExplosiveSoul", "Skill_ExplosiveSoulBundle", "Skill_MonsterHit"}) {
        SCOPED_TRACE(name);
        Engine::GameObject* obj = Manager::Resource().Instantiate(std::string("Particles/") + name, 1, nullptr);
        ASSERT_NE(obj, nullptr);
        SkillEffect* copy = SkillEffectTypes::Attach(obj, name);
        ASSERT_NE(copy, nullptr);
        copy->BeginUse();
        int hits = 0;
        copy->SetHitAction([&hits] { ++hits; });
        copy->SetPosition(monster->GetTransform(), at);
        copy->Skill();
        Frames(150);
        EXPECT_EQ(hits, 1);
        EXPECT_FALSE(obj->ActiveSelf()) << "not back in its pool";
    }

    SkillEffect* blink = Manager::Skill().MakeSkillEffect("Skill_Blink");
    ASSERT_NE(blink, nullptr);
    int blinkHits = 0;
    blink->SetHitAction([&blinkHits] { ++blinkHits; });
    blink->SetPosition(at, at + Engine::Vec3{3, 0, 0});
    blink->Skill();
    Frames(90);
    EXPECT_EQ(blinkHits, 1);
    SkillEffect* grasp = Manager::Skill().MakeSkillEffect("Skill_GraspOfTheDead");
    ASSERT_NE(grasp, nullptr);
    Engine::GameObject* graspObj = grasp->Owner();
    Frames(1);
    grasp->SetPosition(at);
    grasp->Skill();
    Frames(60 * 6);
    EXPECT_FALSE(graspObj->ActiveSelf()) << "the grasp did not release itself";
    const auto& live = Manager::Skill().Effects();
    EXPECT_TRUE(std::none_of(live.begin(), live.end(), [blink](const auto& e) { return e.Get() == blink; }));
}
