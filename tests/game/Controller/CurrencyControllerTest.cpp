/*
 * Covers the currency controller: rewards, spending, kill payouts and shop purchases. Balances
 * live in the fields of the currency record, so a test sets a field, calls the controller and
 * reads the field back, with subscriptions where the number or order of assignments matters. Shop
 * tests go through CanBuyCount, CanBuy and Buy, which share one purchase counter per item id;
 * their fixture adds shop rows on top of the base tables.
 */
#include <limits>

#include "Controller/CurrencyController.h"
#include "Controller/LevelPointController.h"
#include "ControllerFixture.h"

namespace {

class CurrencyControllerTest : public ControllerFixture {
protected:
    // Fetched anew at each call, so a test body can finish its own setup before it first asks for
    // the controller.
    CurrencyController& C() { return CurrencyController::I(); }

    // The balance of every currency that has one, in CurrencyType order.
    std::vector<int64_t> Balances() {
        DbUserCurrency& d = Currency();
        return {d.Dia.Value(),
                d.Gold.Value(),
                d.WeaponGrowthStone.Value(),
                d.AwakeningStone.Value(),
                d.AccessoryGrowthStone.Value(),
                d.SkillGrowthStone.Value(),
                d.LevelPoint.Value(),
                d.SkillGrowthDungeonTicket.Value(),
                d.AwakeningDungeonTicket.Value()};
    }
};

TEST_F(CurrencyControllerTest, RewardsReachTheirOwnBalanceAndTypesWithoutOneChangeNothing) {
    for (int32_t type = 0; type <= 11; ++type) {
        SCOPED_TRACE(type);
        std::vector<int64_t> expected = Balances();
        // Balances follow the enum order, so the type number is the index; types 9 to 11 have no
        // balance and leave the list as it was. Amounts differ by type: type 3 adds 1003 to the
        // fourth entry, awakening stones.
        if (type <= 8) expected[static_cast<size_t>(type)] += 1000 + type;
        C().GetReward(static_cast<CurrencyType>(type), 1000 + type);
        EXPECT_EQ(Balances(), expected);
    }
}

TEST_F(CurrencyControllerTest, HaveItAndTryUseByType) {
    Currency().Gold.SetValue(100);
    Currency().LevelPoint.SetValue(5);
    // Having enough and being able to spend are expected separately because they can differ: with
    // 5 level points, HaveIt accepts 2 but TryUse refuses.
    struct Case {
        CurrencyType type;
        int64_t count;
        bool have, use;
        int64_t goldAfter, pointsAfter;
    } cases[] = {
        {CurrencyType::Gold, 100, true, true, 0, 5},     // the whole balance
        {CurrencyType::Gold, 101, false, false, 100, 5}, // one more than there is
        {CurrencyType::Ad, 1000000, true, true, 100, 5}, // the price is a watched ad
        {CurrencyType::ShowInUI, 0, false, false, 100, 5},
        {CurrencyType::AdSkip, 0, false, false, 100, 5},
        {CurrencyType::LevelPoint, 1, true, true, 100, 4},
        {CurrencyType::LevelPoint, 2, true, false, 100, 5}, // only one point at a time here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)) + " " + std::to_string(c.count));
        Currency().Gold.SetValue(100);
        Currency().LevelPoint.SetValue(5);
        EXPECT_EQ(C().HaveIt(c.type, c.count), c.have);
        EXPECT_EQ(C().TryUse(c.type, c.count), c.use);
        EXPECT_EQ(Currency().Gold.Value(), c.goldAfter);
        EXPECT_EQ(Currency().LevelPoint.Value(), c.pointsAfter);
    }
}

TEST_F(CurrencyControllerTest, SpendingAssignsOnSuccessOnlyAndRefusesNegativePrices) {
    Currency().Gold.SetValue(50);
    int changes = 0;
    // Counts assignments rather than differences, so a spend of 0 counts and a refused spend does
    // not.
    Currency().Gold.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { ++changes; });

    EXPECT_TRUE(C().TryUseGold(0)); // unchanged balance, still assigned
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(C().TryUseGold(51));
    EXPECT_FALSE(C().TryUseGold(-10)); // would pay the player
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Currency().Gold.Value(), 50);
    EXPECT_TRUE(C().TryUseGold(50));
    EXPECT_EQ(Currency().Gold.Value(), 0);

    // Pairs each spend method with its balance field through member pointers, so one loop checks
    // them all. A method that drew on another field would leave its own at 7 instead of 4.
    struct Spend {
        bool (CurrencyController::*use)(int64_t);
        DbField<int64_t> DbUserCurrency::*field;
    } spends[] = {
        {&CurrencyController::TryUseDia, &DbUserCurrency::Dia},
        {&CurrencyController::TryUseWeaponGrowthStone, &DbUserCurrency::WeaponGrowthStone},
        {&CurrencyController::TryUseAwakeningStone, &DbUserCurrency::AwakeningStone},
        {&CurrencyController::TryUseAccessoryGrowthStone, &DbUserCurrency::AccessoryGrowthStone},
        {&CurrencyController::TryUseSkillGrowthStone, &DbUserCurrency::SkillGrowthStone},
    };
    for (const Spend& s : spends) {
        (Currency().*s.field).SetValue(7);
        EXPECT_FALSE((C().*s.use)(8));
        EXPECT_TRUE((C().*s.use)(3));
        EXPECT_EQ((Currency().*s.field).Value(), 4);
    }
}

TEST_F(CurrencyControllerTest, DungeonTicketsLogTheirEventOnlyWhenSpent) {
    Currency().AwakeningDungeonTicket.SetValue(1);
    Currency().SkillGrowthDungeonTicket.SetValue(0);
    EXPECT_FALSE(C().TryUseSkillGrowthDungeonTicket(1));
    EXPECT_TRUE(C().TryUseAwakeningDungeonTicket(1));
    EXPECT_FALSE(C().TryUseAwakeningDungeonTicket(1));
    Currency().SkillGrowthDungeonTicket.SetValue(2);
    EXPECT_TRUE(C().TryUse(CurrencyType::SkillGrowthDungeonTicket, 2));
    // Four attempts leave two names, in spending order; the last one spends two tickets yet logs
    // once.
    EXPECT_EQ(Events.Names, (std::vector<std::string>{"DungeonAwakening", "DungeonSkillBooster"}));
    EXPECT_EQ(Currency().SkillGrowthDungeonTicket.Value(), 0);
}

TEST_F(CurrencyControllerTest, LevelPointsSpendAndComeBack) {
    Currency().LevelPoint.SetValue(10);
    EXPECT_FALSE(C().TryUseLevelPoint(11));
    EXPECT_TRUE(C().TryUseLevelPoint(10));
    // Nothing is left after the full spend, so the 12 below is the returned amount alone; a return
    // is not capped by what was spent.
    C().ReturnLevelPoint(12);
    EXPECT_EQ(Currency().LevelPoint.Value(), 12);
}

TEST_F(CurrencyControllerTest, BalancesStopAtTheLargestAmountInsteadOfWrapping) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    // Adding 100 to max - 5 would overflow a signed 64-bit value, so the sum has to be capped at
    // max.
    Currency().Gold.SetValue(max - 5);
    C().GetReward(CurrencyType::Gold, 100);
    EXPECT_EQ(Currency().Gold.Value(), max);
}

TEST_F(CurrencyControllerTest, MonsterKillPaysTheCurrentStagesRowInOrder) {
    // Stage 2 pays 200 gold, 4 weapon stones and 6 accessory stones a kill, so two kills give 400,
    // 8 and 12.
    DbUserLevel::Get(0).Stage.SetValue(2);
    std::vector<int32_t> order; // which field changed, by its place in the record
    Currency().Gold.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { order.push_back(1); });
    Currency().WeaponGrowthStone.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { order.push_back(2); });
    Currency().AccessoryGrowthStone.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { order.push_back(3); });

    C().GetMonsterKillReward();
    C().GetMonsterKillReward();
    EXPECT_EQ(Currency().Gold.Value(), 400);
    EXPECT_EQ(Currency().WeaponGrowthStone.Value(), 8);
    EXPECT_EQ(Currency().AccessoryGrowthStone.Value(), 12);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3, 1, 2, 3}));
}

TEST_F(CurrencyControllerTest, GoldBonusRateRaisesKillGoldOnly) {
    // 3 levels x 5 = 15 %: 200 gold becomes 230; the stones stay as they are.
    DbUserLevelPoint::Get(0).GoldBonusRateLevel.SetValue(3);
    // Both levels are written before this test first calls the controller, so the payout must pick
    // them up from the records.
    DbUserLevel::Get(0).Stage.SetValue(2);
    C().GetMonsterKillReward();
    EXPECT_EQ(Currency().Gold.Value(), 230);
    EXPECT_EQ(Currency().WeaponGrowthStone.Value(), 4);
    EXPECT_EQ(Currency().AccessoryGrowthStone.Value(), 6);
}

// Adds a small shop to the world: two products, five in-game offers and one in-app offer. The ids
// differ between the two shops because GetBuying looks a counter up by id alone.
class CurrencyShopTest : public CurrencyControllerTest {
protected:
    static constexpr int32_t DiaPack = 1, MixedPack = 2;
    static constexpr int32_t GameInfinite = 200, GameOnce = 201, GameDaily = 202, GameAd = 203, GameAdSkip = 6;
    static constexpr int32_t AppDaily = 100;

    void SetUp() override {
        // The base step comes first because it empties the shop tables; the other way round it
        // would wipe the rows set below.
        CurrencyControllerTest::SetUp();
        DbShopItem::SetRecords(
            {ShopItem(DiaPack, {Package(CurrencyType::Dia, 100)}),
             ShopItem(MixedPack, {Package(CurrencyType::Gold, 500), Package(CurrencyType::Dia, 10)})});
        // The infinite offer carries a limit of 0, which does not mean sold out. The ad offer and
        // the ad skip have a price of 0, so buying them needs no balance.
        DbInGameShop::SetRecords({GameRow(GameInfinite, RenewalType::Infinite, 0, CurrencyType::Gold, 100, DiaPack),
                                  GameRow(GameOnce, RenewalType::OnlyOnce, 1, CurrencyType::Dia, 30, MixedPack),
                                  GameRow(GameDaily, RenewalType::Daily, 3, CurrencyType::Gold, 10, DiaPack),
                                  GameRow(GameAd, RenewalType::Daily, 5, CurrencyType::Ad, 0, MixedPack),
                                  GameRow(GameAdSkip, RenewalType::OnlyOnce, 1, CurrencyType::Dia, 0, DiaPack)});
        DbInAppShop app;
        app.Id = AppDaily;
        app.ItemId = MixedPack;
        app.RenewalInterval = RenewalType::Daily;
        app.BuyLimit = 2;
        DbInAppShop::SetRecords({app});
    }

    static DbInGameShop GameRow(int32_t id, RenewalType renewal, int32_t limit, CurrencyType priceType, int32_t price,
                                int32_t item) {
        DbInGameShop row;
        row.Id = id;
        row.RenewalInterval = renewal;
        row.BuyLimit = limit;
        row.PriceType = priceType;
        row.Price = price;
        row.ItemId = item;
        return row;
    }
};

TEST_F(CurrencyShopTest, InfiniteItemsStayBuyableButStillCountEveryPurchase) {
    Currency().Gold.SetValue(1000);
    const DbInGameShop& row = DbInGameShop::Get(GameInfinite);
    for (int i = 1; i <= 3; ++i) {
        // An infinite offer reports 1 however often it was bought, so the figure means available
        // rather than a stock.
        EXPECT_EQ(C().CanBuyCount(row), 1);
        ASSERT_TRUE(C().CanBuy(row));
        C().Buy(row);
        ASSERT_NE(C().GetBuying(GameInfinite), nullptr);
        EXPECT_EQ(C().GetBuying(GameInfinite)->BuyCnt, i);
    }
    EXPECT_EQ(Currency().Gold.Value(), 700);
    EXPECT_EQ(Currency().Dia.Value(), 300);
    EXPECT_EQ(Currency().Buy.Count(), 1); // one counter per item
    EXPECT_TRUE(Events.Names.empty());    // not an ad purchase
}

TEST_F(CurrencyShopTest, LimitedItemsCountDownToZero) {
    Currency().Gold.SetValue(1000);
    Currency().Dia.SetValue(30);
    const DbInGameShop& daily = DbInGameShop::Get(GameDaily);
    for (int32_t left = 3; left > 0; --left) {
        EXPECT_EQ(C().CanBuyCount(daily), left);
        C().Buy(daily);
    }
    EXPECT_EQ(C().CanBuyCount(daily), 0);
    EXPECT_FALSE(C().CanBuy(daily));

    // The three daily packs paid 300 dia, so the balance is 330 here and would cover the price of
    // 30 more than once. The refusal after one purchase therefore comes from the limit.
    const DbInGameShop& once = DbInGameShop::Get(GameOnce);
    EXPECT_TRUE(C().CanBuy(once));
    C().Buy(once);
    EXPECT_FALSE(C().CanBuy(once));
    EXPECT_EQ(C().CanBuyCount(once), 0);
}

// Saved purchase counters at the ends of a 32-bit count neither overflow the count left nor wrap.
TEST_F(CurrencyShopTest, SavedCountersAtTheirLimitsDoNotOverflow) {
    Currency().Gold.SetValue(1000);
    const DbInGameShop& daily = DbInGameShop::Get(GameDaily);
    // The first purchase creates the counter that the test then overwrites.
    C().Buy(daily);
    Buying* counter = C().GetBuying(GameDaily).get();
    ASSERT_NE(counter, nullptr);
    counter->BuyCnt = INT32_MIN;
    // 3 - INT32_MIN is 2147483651, more than a 32-bit count can hold, so the result stops at
    // INT32_MAX.
    EXPECT_EQ(C().CanBuyCount(daily), INT32_MAX);
    counter->BuyCnt = INT32_MAX;
    // 3 - INT32_MAX is -2147483644, which fits, so the count left goes negative and CanBuy treats
    // it as none.
    EXPECT_EQ(C().CanBuyCount(daily), 3 - INT32_MAX);
    EXPECT_FALSE(C().CanBuy(daily));

    const DbInGameShop& infinite = DbInGameShop::Get(GameInfinite);
    C().Buy(infinite);
    C().GetBuying(GameInfinite)->BuyCnt = INT32_MAX;
    // One more purchase at the top keeps the counter there; wrapping would turn it into a large
    // negative count.
    C().Buy(infinite);
    EXPECT_EQ(C().GetBuying(GameInfinite)->BuyCnt, INT32_MAX);
}

TEST_F(CurrencyShopTest, CanBuyNeedsTheBalanceUnlessTheItemCostsAnAd) {
    Currency().Dia.SetValue(29);
    EXPECT_FALSE(C().CanBuy(DbInGameShop::Get(GameOnce)));
    EXPECT_TRUE(C().CanBuy(DbInGameShop::Get(GameAd)));
    Currency().Dia.SetValue(30);
    EXPECT_TRUE(C().CanBuy(DbInGameShop::Get(GameOnce)));
}

TEST_F(CurrencyShopTest, AnUnpaidPurchaseChangesNothingAndCountsNothing) {
    Currency().Dia.SetValue(29);
    C().Buy(DbInGameShop::Get(GameOnce));
    EXPECT_EQ(Currency().Dia.Value(), 29);
    EXPECT_EQ(Currency().Gold.Value(), 0);
    // A null counter shows that the refused purchase did not even create an entry.
    EXPECT_EQ(C().GetBuying(GameOnce), nullptr);
    EXPECT_EQ(Currency().Buy.Count(), 0);
}

TEST_F(CurrencyShopTest, AdItemsLogOneEventPerPackage) {
    C().Buy(DbInGameShop::Get(GameAd));
    // Each name is built from the currency and amount of a package, in package order, while the
    // purchase itself counts once.
    EXPECT_EQ(Events.Names, (std::vector<std::string>{"AdsViewGold500", "AdsViewDia10"}));
    EXPECT_EQ(Currency().Gold.Value(), 500);
    EXPECT_EQ(Currency().Dia.Value(), 10);
    EXPECT_EQ(C().GetBuying(GameAd)->BuyCnt, 1);
}

TEST_F(CurrencyShopTest, InAppItemsPayWithoutPriceOrEventsAndRespectTheirLimit) {
    const DbInAppShop& row = DbInAppShop::Get(AppDaily);
    EXPECT_EQ(C().CanBuyCount(row), 2);
    // Balances start at 0 and nothing is charged, so after two purchases they hold just the
    // payouts: 2 x 500 gold and 2 x 10 dia.
    C().Buy(row);
    EXPECT_TRUE(C().CanBuy(row));
    C().Buy(row);
    EXPECT_FALSE(C().CanBuy(row));
    EXPECT_EQ(Currency().Gold.Value(), 1000);
    EXPECT_EQ(Currency().Dia.Value(), 20);
    EXPECT_TRUE(Events.Names.empty());
}

TEST_F(CurrencyShopTest, TheAdSkipProductTurnsAdSkipOn) {
    EXPECT_FALSE(C().HaveAdSkip());
    Currency().Gold.SetValue(100);
    C().Buy(DbInGameShop::Get(GameDaily)); // another item: no effect
    ASSERT_NE(C().GetBuying(GameDaily), nullptr);
    EXPECT_FALSE(C().HaveAdSkip());
    C().Buy(DbInGameShop::Get(GameAdSkip));
    EXPECT_TRUE(C().HaveAdSkip());
    // Writing the counter directly shows that HaveAdSkip follows its current value and does not
    // stay on after a purchase.
    C().GetBuying(GameAdSkip)->BuyCnt = 0; // a renewed counter
    EXPECT_FALSE(C().HaveAdSkip());
}

} // namespace
