/*
 * Tests the stats bought with gold: figures taken from level tables, the number of levels that can
 * be bought, the purchase itself and the preview of the next level. A StatLevel joins a level
 * field of the user record with the table row for that level. Changing the field alone leaves
 * value, cost and power as they were until SetValueByLevel() reads the row again, so tests that
 * set a level by hand call both in that order. BuyLevels does this by itself and also brings
 * TotalStatController up to date.
 */
#include <limits>

#include "Controller/CurrencyController.h"
#include "Controller/StatController.h"
#include "Controller/StatTypeError.h"
#include "Controller/TotalStatController.h"
#include "ControllerFixture.h"

namespace {

class StatControllerTest : public ControllerFixture {
protected:
    StatController& C() { return StatController::I(); }
    // The price in the fixture's tables worked out by hand: level 1 costs 110 and level 12 costs
    // 220.
    static int64_t CostAt(int32_t level) { return 100 + level * 10; }
};

TEST_F(StatControllerTest, LevelObjectsTakeValueCostAndPowerFromTheirLevel) {
    // The initial records stand at level 1 everywhere.
    EXPECT_EQ(StatController::Attack().Value(), 10);
    EXPECT_EQ(StatController::Attack().Cost(), 110);
    EXPECT_EQ(StatController::CriticalProbability().Value(), 100);
    // The raw value 100 times 0.0001 is a chance of 0.01, so a raw 10000 means certainty.
    EXPECT_FLOAT_EQ(StatController::CriticalProbability().Multiply, 0.0001f);
    EXPECT_EQ(StatController::CriticalProbability().Form, "P2");
    // Power = level x the stat's power row (GoldAttack 1, GoldHp 2, GoldCriticalProbability 3,
    // GoldCriticalDamageRate 4); hp recovery has none and is left out of the sum.
    EXPECT_EQ(StatController::HpRecovery().Power(), nullptr);
    // A stat without a power row returns a null pointer, so the sum has to skip it instead of
    // reading its value.
    EXPECT_EQ(C().GetPower(), 1 + 2 + 3 + 4);
    StatController::Data().HpLevel.SetValue(5);
    // Reads the row for level 5; hp power becomes 5 x 2 = 10, and the sum picks it up without a
    // further call.
    StatController::Hp().SetValueByLevel();
    EXPECT_EQ(StatController::Hp().Power()->Value(), 10);
    EXPECT_EQ(C().GetPower(), 1 + 10 + 3 + 4);
}

TEST_F(StatControllerTest, TheLevelIsTheRecordsOwnField) {
    StatLevel& attack = StatController::Attack();
    // Comparing addresses shows that the level is no copy: a write through the record and one
    // through the StatLevel reach the same field, and nothing has to be synchronised.
    EXPECT_EQ(&attack.Level, &DbUserStat::Get(0).AttackLevel);
    EXPECT_EQ(&C().Get(DbStat::Get(StatType::Hp)), &StatController::Hp());
}

TEST_F(StatControllerTest, CanLevelUpCountsTheLevelsLeftAndTheGoldForAllOfThem) {
    // The expected number is the levels that can be bought: the request cut to the levels left, or
    // 0 if the gold does not cover that whole number. From level 12, three levels cost 3 x 220 =
    // 660, so 659 gold buys none.
    struct Case {
        int32_t level, count;
        int64_t gold;
        bool checkGold;
        int32_t expected;
    } cases[] = {
        {GoldMaxLevel, 1, 1'000'000, true, 0},
        {GoldMaxLevel, 100, 1'000'000, false, 0},
        {GoldMaxLevel + 1, 1, 1'000'000, false, 0}, // above the maximum (an old save)
        {12, 10, 0, false, 3},                      // 3 left, gold not asked
        {12, 10, CostAt(12) * 3 - 1, true, 0},      // just short: none, not fewer
        {12, 10, CostAt(12) * 3, true, 3},
        {1, 10, CostAt(1) * 10, true, 10}, // the current level's price ten times
        {1, 1, CostAt(1) - 1, true, 0},
        {1, 0, 1'000'000, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " count " + std::to_string(c.count));
        StatController::Data().AttackLevel.SetValue(c.level);
        // CanLevelUp uses the cost held by the StatLevel, so the row has to be read again after
        // the level was set directly.
        StatController::Attack().SetValueByLevel();
        Currency().Gold.SetValue(c.gold);
        EXPECT_EQ(StatController::Attack().CanLevelUp(c.count, c.checkGold), c.expected);
    }
}

TEST_F(StatControllerTest, ABatchCostsTheCurrentLevelsPriceForEveryLevel) {
    Currency().Gold.SetValue(5000);
    ASSERT_TRUE(C().BuyLevels(StatType::Attack, 10));
    // 10 x 110 = 1100 gold, which leaves 3900. The price of 210 for level 11 applies from the next
    // purchase on.
    EXPECT_EQ(Currency().Gold.Value(), 5000 - 10 * CostAt(1)); // not the sum of levels 1..10
    EXPECT_EQ(StatController::Data().AttackLevel.Value(), 11);
    EXPECT_EQ(StatController::Attack().Value(), 110);
    EXPECT_EQ(StatController::Attack().Cost(), CostAt(11));
    EXPECT_EQ(StatController::Attack().Power()->Value(), 11);
    EXPECT_EQ(TotalStatController::I().Attack(), 110); // the total follows
}

TEST_F(StatControllerTest, ABatchNearTheMaximumBuysOnlyTheLevelsLeft) {
    // Three levels remain below the maximum, so a request for ten is cut to three and costs 3 x
    // 220 = 660.
    StatController::Data().HpLevel.SetValue(12);
    StatController::Hp().SetValueByLevel();
    Currency().Gold.SetValue(10000);
    ASSERT_TRUE(C().BuyLevels(StatType::Hp, 10));
    EXPECT_EQ(StatController::Data().HpLevel.Value(), GoldMaxLevel);
    EXPECT_EQ(Currency().Gold.Value(), 10000 - 3 * CostAt(12));

    EXPECT_FALSE(C().BuyLevels(StatType::Hp, 10)); // at the maximum: nothing
    EXPECT_EQ(Currency().Gold.Value(), 10000 - 3 * CostAt(12));
    EXPECT_EQ(StatController::Data().HpLevel.Value(), GoldMaxLevel);
}

TEST_F(StatControllerTest, APurchaseThatCannotBePaidChangesNothing) {
    // One gold short of the 1100 for ten levels. The request is refused as a whole, although the
    // gold would pay for nine.
    Currency().Gold.SetValue(10 * CostAt(1) - 1);
    EXPECT_FALSE(C().BuyLevels(StatType::CriticalDamageRate, 10));
    EXPECT_EQ(Currency().Gold.Value(), 10 * CostAt(1) - 1);
    EXPECT_EQ(StatController::Data().CriticalDamageRateLevel.Value(), 1);
    EXPECT_EQ(TotalStatController::I().CriticalDamageRate(), 10);
}

TEST_F(StatControllerTest, ALevelWithoutATableRowKeepsTheLastFigures) {
    // The level field takes the new number, but value, cost and power keep the figures of level 1,
    // the last row that was read.
    StatController::Data().AttackLevel.SetValue(30); // the table ends at 20
    StatController::Attack().SetValueByLevel();
    EXPECT_EQ(StatController::Attack().Value(), 10);
    EXPECT_EQ(StatController::Attack().Cost(), 110);
    EXPECT_EQ(StatController::Attack().Power()->Value(), 1);
}

// What the screens show before a purchase: the next level's value and the price of that level now.
TEST_F(StatControllerTest, ThePreviewOfTheNextLevelStopsAtTheMaximumAndAtTheTablesEnd) {
    // Attack may go to 30 here, but its table ends at 20.
    std::vector<DbStat> stats = DbStat::All();
    // Raising the maximum past the table separates the two limits: Attack runs out of rows at 20,
    // Hp reaches its maximum first.
    for (DbStat& row : stats)
        if (row.Id == StatType::Attack) row.GoldMaxLevel = 30;
    DbStat::SetRecords(std::move(stats));
    // At either limit the preview sets atMax and gives 0 for the next value and the cost, so a
    // caller has to look at the flag before showing the numbers.
    struct Case {
        StatType type;
        int32_t level;
        bool atMax;
        int64_t nextValue, cost;
    };
    const std::vector<Case> cases = {
        {StatType::Attack, 1, false, 20, CostAt(1)}, {StatType::Attack, 19, false, 200, CostAt(19)},
        {StatType::Attack, 20, true, 0, 0}, // no row for 21
        {StatType::Hp, 14, false, 150, CostAt(14)},  {StatType::Hp, GoldMaxLevel, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)) + " at " + std::to_string(c.level));
        StatLevel& stat = C().Get(c.type);
        stat.Level.SetValue(c.level);
        stat.SetValueByLevel();
        // The level and value in the preview are the current ones, while the cost belongs to the
        // current level: at 19 the next value is 200 and the price 100 + 190 = 290.
        const LevelPreview p = stat.PreviewNextLevel();
        EXPECT_EQ(p.Level, c.level);
        EXPECT_EQ(p.Value, stat.Value());
        EXPECT_EQ(p.AtMax, c.atMax);
        EXPECT_EQ(p.NextValue, c.nextValue);
        EXPECT_EQ(p.Cost, c.cost);
    }
    const int64_t gold = CurrencyController::Data().Gold.Value();
    EXPECT_EQ(C().Get(StatType::Hp).Level.Value(), GoldMaxLevel) << "a preview buys nothing";
    EXPECT_EQ(CurrencyController::Data().Gold.Value(), gold);
}

TEST_F(StatControllerTest, StatTypesItDoesNotHoldAreRefused) {
    for (StatType type : {StatType::ExpBonusRate, StatType::SkillDamageRate, StatType::None}) {
        SCOPED_TRACE(static_cast<int>(type));
        try {
            C().Get(type);
            ADD_FAILURE() << "no error";
        } catch (const StatTypeError& e) {
            // The text is compared exactly, so changing the message in the controller means
            // changing it here too.
            EXPECT_STREQ(e.what(), "존재하지 않는 스탯 타입");
        }
    }
    // The overload that takes a table row refuses such types in the same way as the one that takes
    // a type.
    EXPECT_THROW(C().Get(DbStat::Get(StatType::MoveSpeedRate)), StatTypeError);
}

} // namespace
