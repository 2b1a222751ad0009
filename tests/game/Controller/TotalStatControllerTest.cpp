/*
 * Checks how TotalStatController puts base stats, level points and the bonuses of owned items
 * together into the final figures. The item sums are static functions that read the user records
 * at each call, while totals such as Attack() and Hp() are cached and change when Apply() or a
 * Calculate function runs. Tests therefore alter records first, then call Apply() with the
 * matching type, then read the total. The fixture supplies items with known bonuses and one
 * awakening row used for both weapons and accessories.
 */
#include "Controller/TotalStatController.h"
#include "Controller/LevelPointController.h"
#include "Controller/StatController.h"
#include "ControllerFixture.h"
#include "engine/Core/Random.h"

namespace {

// Weapon 1 (attack) and accessories 1 and 2 (hp) with growth bonuses; awakening row 0 of each kind:
// level 1 Attack +10, 2 MoveSpeedRate +20, 3 AttackSpeedRate +50, 4 HpRecoveryRate +50,
// 5 HpRecovery +7, 6 CriticalProbability +300, 7 Hp +40.
class TotalStatControllerTest : public ControllerFixture {
protected:
    // The item tables are replaced before the user records are made, since the initial records
    // come from the tables. Weapon 2 and accessory 2 start out equipped but not owned, so they add
    // nothing until a test calls Own().
    void SetUp() override {
        ControllerFixture::SetUp();
        DbWeapon weapon = Weapon(1, GradeType::Normal);
        weapon.OwnAttack = 10;
        weapon.OwnGrowthAttack = 2;
        weapon.OwnHp = 4;
        weapon.EquipAttack = 20;
        weapon.EquipGrowthAttack = 5;
        DbWeapon::SetRecords({weapon, Weapon(2, GradeType::Magic)});
        DbAccessory first = Accessory(1, GradeType::Normal), second = Accessory(2, GradeType::Magic);
        first.EquipHp = 100;
        second.EquipHp = 50;
        second.OwnAttack = 30;
        DbAccessory::SetRecords({first, second});
        DbSkill skill = Skill(1, GradeType::Normal);
        skill.OwnAttack = 6;
        skill.OwnHp = 8;
        DbSkill::SetRecords({skill});
        DbWeaponAwakening::SetRecords({Awakening<DbWeaponAwakening>()});
        DbAccessoryAwakening::SetRecords({Awakening<DbAccessoryAwakening>()});
        DbUserWeapon::Set(DbUserWeapon::GetInitials());
        DbUserAccessory::Set(DbUserAccessory::GetInitials());
        DbUserSkill::Init(DbUserSkill::GetInitials());
        DbUserEquip::Get(0).Weapon.SetValue(2);
        DbUserEquip::Get(0).Accessory.SetValue(2);
    }

    // The option number is the awakening level that unlocks it: an item at awakening 3 has options
    // 1 to 3. Both awakening tables have the same fields, so one template fills either.
    template <typename Row>
    static Row Awakening() {
        Row row;
        row.Option1 = StatType::Attack, row.Value1 = 10;
        row.Option2 = StatType::MoveSpeedRate, row.Value2 = 20;
        row.Option3 = StatType::AttackSpeedRate, row.Value3 = 50;
        row.Option4 = StatType::HpRecoveryRate, row.Value4 = 50;
        row.Option5 = StatType::HpRecovery, row.Value5 = 7;
        row.Option6 = StatType::CriticalProbability, row.Value6 = 300;
        row.Option7 = StatType::Hp, row.Value7 = 40;
        return row;
    }

    // Writes the record fields directly. The static sums show the change at once; a total that is
    // already cached needs Apply() afterwards.
    template <typename Record>
    static void Own(int32_t id, int32_t growth, int32_t awakening) {
        Record& r = Record::Get(id);
        r.Have.SetValue(true);
        r.Growth.SetValue(growth);
        r.Awakening.SetValue(awakening);
    }

    TotalStatController& T() { return TotalStatController::I(); }
};

TEST_F(TotalStatControllerTest, WithNothingOwnedTheTotalsAreTheBaseStats) {
    // Set before the first T() call, which builds the totals, so no Apply() is needed. Two attack
    // levels add 10 to the base of 10.
    LevelPointController::Data().AttackLevel.SetValue(2);
    LevelPointController::Attack().SetValueByLevel();
    EXPECT_EQ(T().Attack(), 10 + 10);
    EXPECT_EQ(T().Hp(), 10);
    EXPECT_EQ(T().CriticalProbability(), 100);
    EXPECT_EQ(T().CriticalDamageRate(), 10);
    EXPECT_EQ(T().HpRecoveryBase(), 10);
    EXPECT_EQ(T().HpRecoveryRate(), 0);
    EXPECT_EQ(T().HpRecovery(), 10);
    EXPECT_FLOAT_EQ(T().MoveSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(T().AttackSpeed().Value(), 1.0f);
    EXPECT_EQ(Player.MaxHp, 10); // the character was told its hp
}

TEST_F(TotalStatControllerTest, ItemsNotOwnedAddNothingWhateverTheirLevels) {
    // Growth, awakening and the equipped slot are all filled while Have stays false, so ownership
    // alone decides that nothing is added.
    DbUserWeapon& w = DbUserWeapon::Get(1);
    w.Growth.SetValue(5);
    w.Awakening.SetValue(7);
    DbUserEquip::Get(0).Weapon.SetValue(1);
    EXPECT_EQ(TotalStatController::SumOfWeaponAttack(), 0);
    EXPECT_EQ(TotalStatController::SumOfWeapon(StatType::MoveSpeedRate), 0);
    EXPECT_EQ(T().Attack(), 10);
}

TEST_F(TotalStatControllerTest, ItemSumsAddGrowthAwakeningAndTheEquippedBonus) {
    Own<DbUserWeapon>(1, 3, 1);    // 10 + 2x3 + awakening 10 = 26
    Own<DbUserAccessory>(2, 0, 0); // own attack 30
    Own<DbUserSkill>(1, 0, 0);     // own attack 6, hp 8; skills count equipped or not
    EXPECT_EQ(TotalStatController::SumOfWeaponAttack(), 26);
    EXPECT_EQ(TotalStatController::SumOfAccessoryAttack(), 30);
    EXPECT_EQ(TotalStatController::SumOfSkillAttack(), 6);
    T().CalculateAttack();
    // The item sums are percentages: 26 + 30 + 6 = 62 raises the base of 10 to 16.2, and the
    // fraction is dropped.
    EXPECT_EQ(T().Attack(), 16); // (62 x 0.01 + 1) x 10 = 16.2

    DbUserEquip::Get(0).Weapon.SetValue(1); // + 20 + 5x3
    // The equipped weapon adds its equip bonus to the owned one: 26 + 20 + 15 = 61.
    EXPECT_EQ(TotalStatController::SumOfWeaponAttack(), 61);
    EXPECT_EQ(T().Attack(), 16); // cached until recomputed
    T().Apply(StatType::Attack);
    // 61 + 30 + 6 = 97 gives 19.7, and the result of 19 shows that totals are cut, not rounded.
    EXPECT_EQ(T().Attack(), 19); // (97 x 0.01 + 1) x 10 = 19.7
}

TEST_F(TotalStatControllerTest, TheEquipHpFollowsTheEquippedAccessory) {
    Own<DbUserAccessory>(1, 0, 0);
    Own<DbUserAccessory>(2, 0, 0);
    T().Apply(StatType::Hp);
    EXPECT_EQ(T().Hp(), 15); // accessory 2 equipped: +50 %
    // Both accessories are owned, so the change from 15 to 20 comes from the equipped slot alone:
    // the bonus of one replaces that of the other.
    DbUserEquip::Get(0).Accessory.SetValue(1);
    T().Apply(StatType::Hp);
    EXPECT_EQ(T().Hp(), 20); // now accessory 1: +100 %
    EXPECT_EQ(Player.MaxHp, 20);
}

TEST_F(TotalStatControllerTest, WeaponAwakeningChangesTheSpeedsOtherItemsDoNot) {
    float seen = 0.0f;
    // The handler runs on each assignment, equal values included; that is how seen moves from 0 to
    // 1 before the attack speed has changed.
    T().AttackSpeed().ValueChanged.Subscribe([&](ControllerField<>&) { seen = T().AttackSpeed().Value(); });
    // At awakening 3 the accessory has unlocked both speed options, yet the speeds take them from
    // weapons alone.
    Own<DbUserAccessory>(1, 0, 3);
    T().Apply(StatType::MoveSpeedRate);
    T().Apply(StatType::AttackSpeedRate);
    EXPECT_FLOAT_EQ(T().MoveSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(seen, 1.0f); // assigned again, still 1

    // The same awakening on a weapon counts: +20 % gives a move speed of 1.2 and +50 % an attack
    // speed of 1.5.
    Own<DbUserWeapon>(1, 1, 3);
    T().Apply(StatType::MoveSpeedRate);
    T().Apply(StatType::AttackSpeedRate);
    EXPECT_FLOAT_EQ(T().MoveSpeed(), 1.2f);
    EXPECT_FLOAT_EQ(seen, 1.5f);
}

TEST_F(TotalStatControllerTest, RecoveryAndCriticalSumsTakeEveryOwnedKind) {
    // Awakening 6 gives the weapon options 4, 5 and 6, while awakening 5 gives the accessory
    // options 4 and 5. Recovery and its rate are therefore added twice, the critical probability
    // of 300 once.
    Own<DbUserWeapon>(1, 1, 6);
    Own<DbUserAccessory>(1, 1, 5);
    for (StatType type : {StatType::HpRecovery, StatType::HpRecoveryRate, StatType::CriticalProbability})
        T().Apply(type);
    EXPECT_EQ(T().HpRecoveryBase(), 10 + 7 + 7);
    EXPECT_EQ(T().HpRecoveryRate(), 50 + 50);
    EXPECT_EQ(T().HpRecovery(), 48); // (100 x 0.01 + 1) x 24
    EXPECT_EQ(T().CriticalProbability(), 100 + 300);
}

TEST_F(TotalStatControllerTest, AwakeningLevelsPastTheTableAddNothingMore) {
    // Level 9 goes past the seven options of the row; reading on must stop at the seventh. The 40
    // is option 7 counted once, and the weapon's OwnHp of 4 is not part of this sum.
    Own<DbUserWeapon>(1, 0, 9); // a damaged save
    EXPECT_EQ(TotalStatController::SumOfWeapon(StatType::Hp), 40);
}

TEST_F(TotalStatControllerTest, ApplyRecomputesOnlyTheTotalOfItsType) {
    ASSERT_EQ(T().Attack(), 10);
    // The attack stat now stands at 40, but the cached total keeps 10 through Apply() calls for
    // other types until its own type is applied.
    StatController::Data().AttackLevel.SetValue(4);
    StatController::Attack().SetValueByLevel();
    T().Apply(StatType::GoldBonusRate);
    T().Apply(StatType::Hp);
    EXPECT_EQ(T().Attack(), 10);
    T().Apply(StatType::Attack);
    EXPECT_EQ(T().Attack(), 40);
}

TEST_F(TotalStatControllerTest, CriticalHitsFollowTheProbabilityEnds) {
    // A fixed seed makes the random numbers the same in each run.
    Engine::Random::Seed(7);
    // 99 levels of 100 plus the 100 from the gold stat make exactly 10000, where no roll may fail.
    LevelPointController::Data().CriticalProbabilityLevel.SetValue(99); // 9900 + 100
    LevelPointController::CriticalProbability().SetValueByLevel();
    T().Apply(StatType::CriticalProbability);
    ASSERT_EQ(T().CriticalProbability(), 10000);
    for (int i = 0; i < 500; ++i) ASSERT_TRUE(T().IsCritical());

    LevelPointController::Data().CriticalProbabilityLevel.SetValue(0);
    LevelPointController::CriticalProbability().SetValueByLevel();
    // Both sources have to be at level 0, since the gold stat alone would leave a chance of 100 in
    // 10000.
    StatController::Data().CriticalProbabilityLevel.SetValue(0);
    StatController::CriticalProbability().SetValueByLevel();
    T().Apply(StatType::CriticalProbability);
    ASSERT_EQ(T().CriticalProbability(), 0);
    for (int i = 0; i < 500; ++i) ASSERT_FALSE(T().IsCritical());
}

TEST_F(TotalStatControllerTest, SkillAndCriticalDamage) {
    // Table and level are changed before the first T() call, so the totals are built from the new
    // figures. A large attack value keeps the cutting of fractions out of the results.
    DbAttackLevel::SetRecords(GoldLevels<DbAttackLevel>(1000));  // level 1: attack 1000
    StatController::Data().CriticalDamageRateLevel.SetValue(20); // 200 %
    StatController::CriticalDamageRate().SetValueByLevel();
    ASSERT_EQ(T().Attack(), 1000);
    ASSERT_EQ(T().CriticalDamageRate(), 200);
    EXPECT_EQ(T().SkillDamage(false, 150.0f), 1500);
    // 150 % of 1000 is 1500, and the critical rate of 200 % doubles it to 3000.
    EXPECT_EQ(T().SkillDamage(true, 150.0f), 3000);
    EXPECT_EQ(T().SkillDamage(false, 33.3f), 333); // 333.0 rounded
    EXPECT_EQ(T().CriticalDamage(), 2000);

    // The skill damage rate level-point stat: 2 levels x 5 = +10 % after the skill formula.
    LevelPointController::Data().SkillDamageRateLevel.SetValue(2);
    LevelPointController::SkillDamageRate().SetValueByLevel();
    EXPECT_EQ(T().SkillDamage(false, 150.0f), 1650);
    EXPECT_EQ(T().SkillDamage(true, 150.0f), 3300);
    EXPECT_EQ(T().CriticalDamage(), 2000); // normal attacks are not skills
}

} // namespace
