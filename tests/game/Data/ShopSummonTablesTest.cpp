/*
 * Checks how reward texts become currency packages and how summon offers are found and summarised.
 * Shop rewards are stored as text by SetRecords and become Items only when BuildItems runs. Offers
 * are looked up by kind and a first-or-second flag, which together give the record's key. The
 * tables are static, so each test that fills one also unloads it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Data/DbShop/DbShopItem.h"
#include "Data/DbSummon/DbSummonProduct.h"

namespace {

TEST(ItemPackageTest, RewardTexts) {
    struct Case {
        const char* Text;
        CurrencyType Currency;
        int32_t Count;
    };
    // Fields after the count are ignored and negative counts are accepted; the last case is the
    // largest 32-bit value.
    for (const Case& c :
         {Case{"Dia:100", CurrencyType::Dia, 100}, Case{"Gold:5000:extra", CurrencyType::Gold, 5000},
          Case{"AdSkip:-1", CurrencyType::AdSkip, -1}, Case{"Gold:2147483647", CurrencyType::Gold, 2147483647}}) {
        ItemPackage p(c.Text);
        EXPECT_EQ(p.Currency, c.Currency) << c.Text;
        EXPECT_EQ(p.Count, c.Count) << c.Text;
    }
    // The count is required and must be a whole number, so a bare "Dia" fails. 2147483648 is one
    // above the 32-bit limit and must throw, not wrap to a negative count.
    for (const char* bad : {"Dia", "dia:100", "Dia:1.5", "Dia:", "Dia:2147483648", "Diamond:1", ""})
        EXPECT_THROW(ItemPackage{bad}, DbTextFormatError) << bad;
}

TEST(ShopItemTest, RewardsBecomePackagesInOrder) {
    DbShopItem bundle, empty;
    bundle.Id = 1;
    bundle.Rewards = {"Gold:5000", "Dia:100"};
    empty.Id = 2;
    DbShopItem::SetRecords({bundle, empty});
    DbShopItem::BuildItems();
    const auto& items = DbShopItem::Get(1).Items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Currency, CurrencyType::Gold);
    EXPECT_EQ(items[1].Count, 100);
    EXPECT_TRUE(DbShopItem::Get(2).Items.empty());

    DbShopItem broken;
    broken.Id = 9;
    // The first reward is readable, so this shows that a single bad entry makes the whole build
    // throw.
    broken.Rewards = {"Dia:1", "Dia"};
    DbShopItem::SetRecords({broken});
    EXPECT_THROW(DbShopItem::BuildItems(), DbTextFormatError);
    DbShopItem::Unload();
}

class SummonProductTest : public ::testing::Test {
protected:
    void TearDown() override { DbSummonProduct::Unload(); }
    static DbSummonProduct Product(SummonFullType id, int32_t counts, int32_t cost) {
        DbSummonProduct p;
        p.Id = id;
        p.Counts = counts;
        p.Cost = cost;
        return p;
    }
};

TEST_F(SummonProductTest, OfferOfEveryKind) {
    std::vector<DbSummonProduct> all;
    // Counts rise from 10 to 15 while costs fall from 700 to 200, so each row is distinct and the
    // extremes are known. Accessory's second offer is number 3 and therefore has 13.
    for (SummonFullType t : EnumValues<SummonFullType>())
        all.push_back(Product(t, 10 + EnumToInt(t), 100 * (7 - EnumToInt(t))));
    DbSummonProduct::SetRecords(all);
    struct Case {
        SummonType Type;
        bool IsFirst;
        SummonFullType Expected;
    };
    // A kind that is not a member, such as 9, is treated like Skill and does not throw.
    const Case cases[] = {
        {SummonType::Weapon, true, SummonFullType::WeaponSummon1},
        {SummonType::Weapon, false, SummonFullType::WeaponSummon2},
        {SummonType::Accessory, false, SummonFullType::AccessorySummon2},
        {SummonType::Skill, true, SummonFullType::SkillSummon1},
        {static_cast<SummonType>(9), false, SummonFullType::SkillSummon2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DbSummonProduct::Get(c.Type, c.IsFirst).Id, c.Expected) << EnumName(c.Expected);
    EXPECT_EQ(DbSummonProduct::Get(SummonType::Accessory, false).Counts, 13);
    EXPECT_EQ(DbSummonProduct::GetMaxCount(), 15);
    EXPECT_EQ(DbSummonProduct::GetMinCost(), 200);
}

TEST_F(SummonProductTest, EmptyTableAndMissingOffer) {
    // With no rows the summaries return their starting values, 0 and the largest int32_t, so a
    // caller must not take the latter for a real price.
    DbSummonProduct::SetRecords({});
    EXPECT_EQ(DbSummonProduct::GetMaxCount(), 0);
    EXPECT_EQ(DbSummonProduct::GetMinCost(), std::numeric_limits<int32_t>::max());
    // Only the first weapon offer exists; asking for the second throws and does not fall back to
    // the first.
    DbSummonProduct::SetRecords({Product(SummonFullType::WeaponSummon1, 1, 1)});
    EXPECT_THROW(DbSummonProduct::Get(SummonType::Weapon, false), DbKeyNotFoundError);
}

} // namespace
