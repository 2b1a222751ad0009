#include "game/Field/HeroFixture.h"

#include "Field/SkillEffects/SkillEffect.h"
#include "Utils/ShellComponents.h"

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
        ShellComponents::Register();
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
