/*
 * Checks the stats bought with level points: what a level is worth in value and power, and how
 * buying, resetting and previewing levels behave. Some tests write a level straight into a stat
 * through SetLevel, while others go through BuyLevels and ResetStat, which also move points and
 * dia. The results are read back from the currency record, the user's level record and the total
 * stats, which have to agree after a purchase or a reset. Refused calls are checked as closely as
 * successful ones, since they must leave the balances as they were.
 */
#include "Controller/LevelPointController.h"
#include "Controller/CurrencyController.h"
#include "Controller/StatTypeError.h"
#include "Controller/TotalStatController.h"
#include "ControllerFixture.h"

namespace {

class LevelPointControllerTest : public ControllerFixture {
protected:
    LevelPointController& C() { return LevelPointController::I(); }
    static DbUserLevelPoint& Record() { return DbUserLevelPoint::Get(0); }
    // Puts a stat at a level without spending points. The value is derived from the level, so the
    // recalculation has to follow the write; without it the stat would still show the value of its
    // former level.
    static void SetLevel(LevelPointLevel& stat, int32_t level) {
        stat.Level.SetValue(level);
        stat.SetValueByLevel();
    }
};

TEST_F(LevelPointControllerTest, ValueAndPowerAreLevelTimesTheirRows) {
    SetLevel(LevelPointController::Attack(), 2);
    SetLevel(LevelPointController::Hp(), 1);
    SetLevel(LevelPointController::ExpBonusRate(), 10);
    SetLevel(LevelPointController::GoldBonusRate(), 10);
    // Level times worth per level: Attack 2 x 5, Hp 1 x 50, the exp rate 10 x 5.
    EXPECT_EQ(LevelPointController::Attack().Value(), 10);
    EXPECT_EQ(LevelPointController::Hp().Value(), 50);
    EXPECT_EQ(LevelPointController::ExpBonusRate().Value(), 50);
    // LevelUpAttack is worth 5, LevelUpHp 6; the two bonus rates have no power at all.
    EXPECT_EQ(LevelPointController::ExpBonusRate().Power(), nullptr);
    EXPECT_EQ(LevelPointController::GoldBonusRate().Power(), nullptr);
    // The sum has to step over stats whose power is null. Both rates stand at level 10 here and
    // still add nothing to 16.
    EXPECT_EQ(C().GetPower(), 2 * 5 + 1 * 6);
    SetLevel(LevelPointController::SkillDamageRate(), 3); // LevelUpSkillDamageRate: 9 a level
    EXPECT_EQ(C().GetPower(), 2 * 5 + 1 * 6 + 3 * 9);
}

TEST_F(LevelPointControllerTest, CanLevelUpNeedsAPointForEveryLevel) {
    // The expected result is a number of levels, not a yes or no. Too few points give 0 rather
    // than a smaller purchase, as 9 points for 10 levels show, while the maximum does trim the
    // count: from 18, a request for 10 gives the 2 levels left up to 20. With checkPoint false the
    // points are ignored, but the maximum still holds.
    struct Case {
        int32_t level, count;
        int64_t points;
        bool checkPoint;
        int32_t expected;
    } cases[] = {
        {0, 10, 9, true, 0},
        {0, 10, 10, true, 10},
        {0, 10, 0, false, 10},
        {18, 10, 100, true, 2},
        {LevelPointMax, 1, 100, true, 0},
        {LevelPointMax, 100, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " count " + std::to_string(c.count));
        SetLevel(LevelPointController::CriticalDamageRate(), c.level);
        Currency().LevelPoint.SetValue(c.points);
        EXPECT_EQ(LevelPointController::CriticalDamageRate().CanLevelUp(c.count, c.checkPoint), c.expected);
    }
}

TEST_F(LevelPointControllerTest, BuyingSpendsOnePointALevelAndRaisesTheTotal) {
    Currency().LevelPoint.SetValue(5);
    EXPECT_FALSE(C().BuyLevels(StatType::Attack, 10)); // 10 levels need 10 points
    EXPECT_EQ(Currency().LevelPoint.Value(), 5);
    EXPECT_EQ(Record().AttackLevel.Value(), 0);

    Currency().LevelPoint.SetValue(12);
    ASSERT_TRUE(C().BuyLevels(StatType::Attack, 10));
    EXPECT_EQ(Currency().LevelPoint.Value(), 2);
    EXPECT_EQ(Record().AttackLevel.Value(), 10);
    EXPECT_EQ(TotalStatController::I().Attack(), 10 + 50); // gold stat level 1 + 10 x 5

    // Two points are left, so this refusal can come only from the maximum, and it must not take a
    // point.
    SetLevel(LevelPointController::Attack(), LevelPointMax);
    EXPECT_FALSE(C().BuyLevels(StatType::Attack, 1));
    EXPECT_EQ(Currency().LevelPoint.Value(), 2);
}

TEST_F(LevelPointControllerTest, ResettingRefundsEveryPointForTheResetPriceOnce) {
    Currency().LevelPoint.SetValue(12);
    ASSERT_TRUE(C().BuyLevels(StatType::Hp, 12));
    EXPECT_EQ(TotalStatController::I().Hp(), 10 + 12 * 50);
    // Ten dia more than the price, so the remainder of 10 shows that the price was taken exactly
    // once.
    Currency().Dia.SetValue(ResetDia + 10);

    ASSERT_TRUE(C().ResetStat(StatType::Hp));
    EXPECT_EQ(Currency().Dia.Value(), 10);
    EXPECT_EQ(Currency().LevelPoint.Value(), 12);
    EXPECT_EQ(Record().HpLevel.Value(), 0);
    // A reset has to bring the power down along with the value and the total.
    EXPECT_EQ(LevelPointController::Hp().Power()->Value(), 0);
    EXPECT_EQ(TotalStatController::I().Hp(), 10);

    // Plenty of dia again, so the refusal below comes from the level being 0 and not from the
    // price.
    Currency().Dia.SetValue(1000);
    EXPECT_FALSE(LevelPointController::Hp().CanReset());
    EXPECT_FALSE(C().ResetStat(StatType::Hp)); // nothing to reset: no dia taken
    EXPECT_EQ(Currency().Dia.Value(), 1000);
}

TEST_F(LevelPointControllerTest, AResetWithoutTheDiaChangesNothing) {
    // The four levels were set without points, so a balance still at 0 afterwards means that
    // nothing was refunded.
    SetLevel(LevelPointController::CriticalProbability(), 4);
    Currency().Dia.SetValue(ResetDia - 1);
    EXPECT_FALSE(C().ResetStat(StatType::CriticalProbability));
    EXPECT_EQ(Record().CriticalProbabilityLevel.Value(), 4);
    EXPECT_EQ(Currency().LevelPoint.Value(), 0);
    EXPECT_EQ(Currency().Dia.Value(), ResetDia - 1);
}

TEST_F(LevelPointControllerTest, ResetReturnsTheOldLevel) {
    SetLevel(LevelPointController::GoldBonusRate(), 7);
    EXPECT_EQ(LevelPointController::GoldBonusRate().Reset(), 7);
    EXPECT_EQ(LevelPointController::GoldBonusRate().Value(), 0);
}

TEST_F(LevelPointControllerTest, StatTypesItDoesNotHoldAreRefused) {
    EXPECT_THROW(C().Get(StatType::HpRecovery), StatTypeError);
    EXPECT_THROW(C().Get(StatType::MoveSpeedRate), StatTypeError);
    // Compares addresses: looking a stat up by its table row must give the very same object, not
    // an equal copy.
    EXPECT_EQ(&C().Get(DbLevelPoint::Get(StatType::SkillDamageRate)), &LevelPointController::SkillDamageRate());
}

TEST_F(LevelPointControllerTest, BonusRatesRaiseTheirAmountByTheirPercentTruncated) {
    // Each level adds 5 percent, so level 3 turns 7 into 7 x 1.15 = 8.05, paid as 8. The first
    // amount, 2^40 + 1, fits neither 32 bits nor a float exactly, so a detour through either would
    // show at level 0.
    struct Case {
        int32_t level;
        int64_t amount, expected;
    } cases[] = {
        {0, (int64_t{1} << 40) + 1, (int64_t{1} << 40) + 1}, // level 0: exactly as it was
        {0, 7, 7},
        {3, 200, 230}, // 15 %
        {3, 7, 8},     // 8.05, truncated
        {1, 1000, 1050},
        {20, 100, 200}, // 100 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " amount " + std::to_string(c.amount));
        SetLevel(LevelPointController::ExpBonusRate(), c.level);
        // The previous case left this rate at its own level, so it goes back to 0 before the two
        // bonuses are compared.
        SetLevel(LevelPointController::GoldBonusRate(), 0);
        EXPECT_EQ(C().ExpBonus(c.amount), c.expected);
        EXPECT_EQ(C().GoldBonus(c.amount), c.amount); // the other rate is at 0
        SetLevel(LevelPointController::GoldBonusRate(), c.level);
        EXPECT_EQ(C().GoldBonus(c.amount), c.expected);
    }
}

// The next level is worth one row's Value more and costs one point; at MaxLevel there is none.
TEST_F(LevelPointControllerTest, ThePreviewOfTheNextLevelCostsOnePointAndStopsAtTheMaximum) {
    // At the maximum nextValue and cost are both 0, so a caller must look at AtMax before showing
    // them.
    struct Case {
        int32_t level;
        bool atMax;
        int64_t value, nextValue, cost;
    };
    // Attack is worth 5 a level.
    const std::vector<Case> cases = {{0, false, 0, 5, 1},
                                     {7, false, 35, 40, 1},
                                     {LevelPointMax - 1, false, 95, 100, 1},
                                     {LevelPointMax, true, 100, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        SetLevel(LevelPointController::Attack(), c.level);
        const LevelPreview p = LevelPointController::Attack().PreviewNextLevel();
        EXPECT_EQ(p.Level, c.level);
        EXPECT_EQ(p.Value, c.value);
        EXPECT_EQ(p.AtMax, c.atMax);
        EXPECT_EQ(p.NextValue, c.nextValue);
        EXPECT_EQ(p.Cost, c.cost);
    }
}

} // namespace
