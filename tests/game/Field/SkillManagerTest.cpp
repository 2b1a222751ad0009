/*
 * Installs small skill tables, uses the skills through the skill manager and compares the damage
 * on placed monsters with figures taken from the hero's totals. A case runs in a fixed order:
 * install, place the monsters, read the expected hit, use the skill, then read the damage. Tests
 * that loop over cases clear their monster and run a frame before the next round, because targets
 * are picked from the monsters on the field. Later tests cover the effect list, the hero's own
 * state and a hit held back until a strike.
 */
#include "HeroFixture.h"

#include "Field/SkillEffects/SkillEffect.h"

struct SkillManagerAccess {
    // A fresh executor's saved bonus (the root keeps one executor for the whole test).
    static void ForgetSavedBonus(SkillManager& skills) {
        // All three go back together. Heal is none of the kinds the bonus test saves, so its check
        // on the saved kind can pass only through a save made in the same case.
        skills._nextSkillId = 0;
        skills._nextSkillBuff = 0;
        skills._nextSkillBuffType = SkillUpgradeType::Heal;
    }
};

namespace {
using U = SkillUpgradeType;

// (1 + percent / 100) x base as the hits compute it.
int64_t Raised(int32_t percent, int64_t base) {
    // The product is worked out in float and cut toward zero, not rounded. The checks compare
    // exact numbers, so integer or double arithmetic here could be off by one. At 0 percent the
    // factor is 1 and the base comes back unchanged, as long as float can hold it exactly (every
    // integer up to 16,777,216).
    return static_cast<int64_t>((1.0f + static_cast<float>(percent) * 0.01f) * static_cast<float>(base));
}

class SkillManagerTest : public HeroFixture {};

TEST_F(SkillManagerTest, NumberTargetsRoundHalvesToEvenAndAddTheUpgrade) {
    struct Case {
        float Value1;
        int32_t AddNumber;
        int32_t Expected;
    };
    // 2.5 and 3.5 are both ties and go to the even neighbour, 2 and 4. The case 2.5 with AddNumber
    // 1 fixes the order: rounding first gives 2 + 1 = 3, while adding first would give 3.5 and so
    // 4.
    const Case cases[] = {{2.5f, 0, 2}, {3.5f, 0, 4}, {2.4f, 0, 2}, {2.6f, 0, 3}, {2.5f, 1, 3}, {1.0f, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value1 " << c.Value1 << ", AddNumber " << c.AddNumber);
        SkillUpgrades upgrades;
        // Without an upgrade the entry stays unset, so these cases also cover a lookup that finds
        // nothing.
        if (c.AddNumber) upgrades.Set(U::AddNumber, c.AddNumber);
        EXPECT_EQ(SkillManager::TargetCount(c.Value1, upgrades), c.Expected);
    }
}

// One live monster is picked as often as the count asks: 2.5 picks twice, with AddNumber 1 three times.
TEST_F(SkillManagerTest, NumberTargetHitsTheOnlyMonsterOncePerPick) {
    for (int32_t awakening : {0, 3}) {
        SCOPED_TRACE(testing::Message() << "awakening " << awakening);
        // The last list is the awakening of each skill: at 0 the AddNumber upgrade does not count,
        // at 3 it does.
        InstallSkills({{1, "Number:2.5", {"Attack:100"}, "Skill_WarStomp"}}, {{U::AddNumber, 1}}, {awakening});
        ::Monster* monster = Place(Center());
        const int64_t hit = Totals().SkillDamage(false, 100);
        // With a hit of 0 the equality below would hold even if nothing landed.
        ASSERT_GT(hit, 0);
        ASSERT_TRUE(Skills().UseSkill(1));
        EXPECT_EQ(Damage(*monster), hit * (awakening == 3 ? 3 : 2));
        // A monster left standing would give the next round two targets to share the picks.
        monster->Clear();
        Frames(1);
    }
}

// The count is 2, and the monsters stand 1, 5 and 2 away from the hero. The far one is placed
// before the second nearest, and that one stands on the other side, so neither the order of
// placing nor the sign of x can give the right pair by chance.
TEST_F(SkillManagerTest, NumberTargetPicksTheNearestMonstersOnly) {
    InstallSkills({{1, "Number:2.5", {"Attack:100"}, "Skill_WarStomp"}});
    SpawnHero();
    const Engine::Vec3 hero = FieldManager::PlayerStart;
    ::Monster* near = Place(hero + Engine::Vec3{1, 0, 0});
    ::Monster* far = Place(hero + Engine::Vec3{5, 0, 0});
    ::Monster* second = Place(hero + Engine::Vec3{-2, 0, 0});
    ASSERT_TRUE(Skills().UseSkill(1));
    EXPECT_GT(Damage(*near), 0);
    EXPECT_GT(Damage(*second), 0);
    EXPECT_EQ(Damage(*far), 0);
}

TEST_F(SkillManagerTest, NoMonsterMeansNothingHappens) {
    InstallSkills({{1, "Number:1", {"Attack:100"}, "Skill_WarStomp"}});
    EXPECT_FALSE(Skills().UseSkill(1));
    EXPECT_TRUE(Skills().Effects().empty()) << "no effect is made for a use that does not happen";
}

// value2 0.5 s, value3 3 s: 6 ticks (0, 0.5 .. 2.5 s); with AddTime 50 the 4.5 s give 9.
TEST_F(SkillManagerTest, DotAttackTicksFollowDurationAndAddTime) {
    for (int32_t awakening : {0, 3}) {
        SCOPED_TRACE(testing::Message() << "awakening " << awakening);
        InstallSkills({{1, "Number:1", {"DotAttack:10:0.5:3"}, "Skill_DarkCloud"}}, {{U::AddTime, 50}}, {awakening});
        ::Monster* monster = Place(Center());
        const int64_t tick = Totals().SkillDamage(false, 10);
        ASSERT_GT(tick, 0);
        ASSERT_TRUE(Skills().UseSkill(1));
        // No frame has run since the use, so this tick comes from UseSkill itself.
        EXPECT_EQ(Damage(*monster), tick) << "the first tick comes at once";
        ASSERT_EQ(Skills().Effects().size(), 1u);
        // Six seconds outlast both durations, 3 s and 4.5 s, so a tick too many would show in the
        // total as well.
        Seconds(6);
        EXPECT_EQ(Damage(*monster), tick * (awakening == 3 ? 9 : 6));
        EXPECT_TRUE(Skills().Effects().empty()) << "the cloud ends itself after the last tick";
        monster->Clear();
        Frames(1);
    }
}

TEST_F(SkillManagerTest, GameOverStopsADamageOverTimeAndEndsItsEffect) {
    InstallSkills({{1, "Number:1", {"DotAttack:10:0.5:3"}, "Skill_DarkCloud"}});
    ::Player* hero = SpawnHero();
    Place(FieldManager::PlayerStart + Engine::Vec3{3, 0, 0});
    ASSERT_TRUE(Skills().UseSkill(1));
    // The hero has to be in SkillTime here, or the check for Die at the end would say nothing
    // about how a stopped skill leaves that state.
    EXPECT_EQ(hero->State(), ::Player::PlayerState::SkillTime);
    Field().GameOver(false);
    EXPECT_TRUE(Skills().Effects().empty());
    // Half a second is the tick interval, so a tick still pending would have come due.
    Seconds(0.5);
    EXPECT_EQ(hero->State(), ::Player::PlayerState::Die) << "the stopped skill does not send the hero back to Idle";
}

// The gate is read from the saved bonus before each use; kind and amount when each hit lands.
TEST_F(SkillManagerTest, SavedNextSkillBonusPassesOnlyItsGate) {
    struct Case {
        const char* Name;
        SkillUpgradeType Saved;
        // Bonus percent of a later use of skill 2, and of skill 17.
        int32_t Other;
        int32_t Seventeen;
        bool Critical;
    };
    const Case cases[] = {
        {"for skill 17 only", U::NextAddAttackRate, 0, 30, false},
        {"for every skill", U::NextAddAttackRate17, 30, 30, false},
        {"a certain critical", U::NextIsCritical, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The awakenings follow the order of the skills: only skill 5 has the upgrade and the
        // level for it, so a bonus on 2 or 17 can come only from what skill 5 saved.
        InstallSkills({{5, "Number:1", {"Attack:100"}, "Skill_WarStomp"},
                       {2, "Number:1", {"Attack:100"}, "Skill_WarStomp"},
                       {17, "Number:1", {"Attack:100"}, "Skill_WarStomp"}},
                      {{c.Saved, 30}}, {3, 0, 0});
        // Has to come before the first use: a bonus left by the previous case could raise the
        // saving use, which is expected to deal plain damage.
        SkillManagerAccess::ForgetSavedBonus(Skills());
        ::Monster* monster = Place(Center());
        const int64_t plain = Totals().SkillDamage(false, 100);
        const int64_t critical = Totals().SkillDamage(true, 100);

        ASSERT_TRUE(Skills().UseSkill(5));
        EXPECT_EQ(Damage(*monster), plain) << "the saving use itself had no bonus yet";
        EXPECT_EQ(Skills().NextSkillBuffType(), c.Saved);

        // Skill 2 comes again after 17 to show that a use does not spend the bonus: in the second
        // case all three uses are raised by 30 percent.
        for (int32_t id : {2, 17, 2}) {
            SCOPED_TRACE(testing::Message() << "skill " << id);
            // Damage adds up over the monster's life, so each use is measured as a difference.
            const int64_t before = Damage(*monster);
            ASSERT_TRUE(Skills().UseSkill(id));
            // For the critical case both percentages are 0, so the expected hit is the critical
            // figure itself.
            const int64_t base = c.Critical ? critical : plain;
            EXPECT_EQ(Damage(*monster) - before, Raised(id == 17 ? c.Seventeen : c.Other, base));
        }
        monster->Clear();
        Frames(1);
    }
}

TEST_F(SkillManagerTest, StatusBonusCountsAfterTheMarkOfAnEarlierHit) {
    // AddAttackRate 20 and AddAttackToPoison 50 on a Poison skill.
    InstallSkills({{1, "Number:1", {"Attack:100"}, "Skill_WarStomp"}},
                  {{U::AddAttackRate, 20, U::AddAttackToPoison, 50, U::Poison, 1}}, {5});
    ::Monster* monster = Place(Center());
    const int64_t base = Totals().SkillDamage(false, 100);
    ASSERT_TRUE(Skills().UseSkill(1));
    // The monster is not poisoned yet when this damage is worked out, so only the 20 counts. The
    // mark is set by the same hit.
    EXPECT_EQ(Damage(*monster), Raised(20, base));
    EXPECT_EQ(monster->Status(), MonsterStatus::Poison);
    const int64_t before = Damage(*monster);
    ASSERT_TRUE(Skills().UseSkill(1));
    // The percentages are added before they are applied: 20 + 50 = 70, a factor of 1.7, where
    // applying them in turn would give 1.2 x 1.5 = 1.8.
    EXPECT_EQ(Damage(*monster) - before, Raised(70, base));
}

// With Attack then Stun the effect starts at once and stuns after the damage; the other order
// never starts the effect.
TEST_F(SkillManagerTest, StepOrderDecidesWhetherTheEffectStarts) {
    struct Case {
        std::vector<std::string> ToDo;
        bool Hits;
    };
    const Case cases[] = {{{"Attack:100", "Stun:2"}, true}, {{"Stun:2", "Attack:100"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ToDo.front());
        InstallSkills({{1, "Number:1", c.ToDo, "Skill_MonsterHit"}});
        ::Monster* monster = Place(Center());
        ASSERT_TRUE(Skills().UseSkill(1));
        ASSERT_EQ(Skills().Effects().size(), 1u);
        // The hit is called by hand, so the damage and the stun can be checked even in the case
        // where the effect was never started.
        Skills().Effects().front()->Hit();
        EXPECT_GT(Damage(*monster), 0) << "the effect's hit carries both steps either way";
        EXPECT_EQ(monster->State(), MonsterState::Stun);
        EXPECT_EQ(Skills().Effects().front()->StartCount(), c.Hits ? 1 : 0);
        // The next round expects exactly one effect and reads the front of the list, so this one
        // must be gone by then.
        Skills().ClearAll();
        monster->Clear();
        Frames(1);
    }
}

TEST_F(SkillManagerTest, RangeOnThePlayerWithNegativeRadiusHitsTheWholeField) {
    InstallSkills({{1, "Range:True:-1", {"Attack:100"}, "Skill_WarStomp"}});
    SpawnHero();
    ::Monster* a = Place({1, -1, 0});
    ::Monster* b = Place({22, -5, 0});
    // The two monsters are more than 21 units apart, so wherever the hero starts, at least one of
    // them is over 10 away.
    ASSERT_TRUE(Skills().UseSkill(1));
    EXPECT_GT(Damage(*a), 0);
    EXPECT_GT(Damage(*b), 0);
}

TEST_F(SkillManagerTest, ClearAllEndsEveryEffectInOrderAndEmptiesTheList) {
    InstallSkills({{1, "Number:1", {"Stun:1"}, "Skill_MonsterHit"}});
    Place(Center());
    ASSERT_TRUE(Skills().UseSkill(1));
    ASSERT_TRUE(Skills().UseSkill(1));
    ASSERT_EQ(Skills().Effects().size(), 2u);
    // The objects are noted before ClearAll, since the list is empty afterwards. Reading them
    // later relies on a released effect being switched off and kept, not destroyed.
    std::vector<Engine::GameObject*> objects;
    for (const auto& e : Skills().Effects()) objects.push_back(e->gameObject());
    Skills().ClearAll();
    EXPECT_TRUE(Skills().Effects().empty());
    for (Engine::GameObject* obj : objects) EXPECT_FALSE(obj->ActiveSelf()) << "back in its pool";
}

TEST_F(SkillManagerTest, SelfSkillsBuffAndHealTheHero) {
    InstallSkills({{1, "Self", {"AttackBuff:30:10"}, "Skill_EnchantAttack"}, {2, "Self", {"Heal:5:1:3"}, ""}});
    ::Player* hero = SpawnHero();
    EXPECT_TRUE(Skills().UseSkill(1)) << "a self skill needs no monster";
    EXPECT_FLOAT_EQ(hero->SkillAttackBuff(), 0.3f);
    // Leaves room for the heal, which a hero at full health would not show. The skill gives 5
    // percent of the total hp: with a total of 1000 the hero goes from 1 to 51, and never above
    // the maximum.
    hero->GetStat().Hp = 1;
    EXPECT_TRUE(Skills().UseSkill(2));
    EXPECT_EQ(hero->GetStat().Hp,
              std::min<int64_t>(1 + static_cast<int64_t>(5.0f * static_cast<float>(Totals().Hp()) * 0.01f),
                                hero->GetStat().maxHp));
}

// A strike skill's damage comes at the hero's next strike moment.
TEST_F(SkillManagerTest, UseHitAttackLandsAtTheStrike) {
    InstallSkills({{1, "Number:1", {"Attack:100"}, "Skill_WarStomp", true}});
    ::Player* hero = SpawnHero();
    ::Monster* monster = Place(FieldManager::PlayerStart + Engine::Vec3{5, 0, 0});
    ASSERT_TRUE(Skills().UseSkill(1));
    EXPECT_EQ(hero->State(), ::Player::PlayerState::Action);
    EXPECT_TRUE(hero->HasHitAction());
    const int64_t before = Damage(*monster);
    // Stands in for the strike event of the attack clip, so the moment does not depend on any
    // animation.
    hero->OnAttackHit();
    // The held action is used up by one strike, so a later strike does not repeat the skill's
    // damage.
    EXPECT_FALSE(hero->HasHitAction());
    EXPECT_EQ(Damage(*monster) - before, Totals().SkillDamage(false, 100));
}
} // namespace
