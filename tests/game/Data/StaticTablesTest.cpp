#include <gtest/gtest.h>

#include <filesystem>

#include "Data/Utils/StaticTableList.h"
#include "Data/Utils/StaticTables.h"
#include "TableAssetFixture.h"

namespace {

// The lambda takes no argument, only the table type as its explicit template parameter, so Unload
// runs once for each listed type.
void UnloadAll() {
    StaticTableList::ForEach([]<typename T>() { T::Unload(); });
}

class StaticTablesTest : public TableAssetFixture {
protected:
    // Tables stay loaded in static state after a test body ends. Unloading them here keeps
    // IsLoaded in the next test from reporting this test's leftovers.
    void TearDown() override {
        UnloadAll();
        TableAssetFixture::TearDown();
    }
};

TEST_F(StaticTablesTest, LoadOrderOfTheLoginScene) {
    const std::vector<std::string_view> expected = {"DbAccessory",
                                                    "DbAccessoryAwakening",
                                                    "DbAttackLevel",
                                                    "DbAwakeningMaterial",
                                                    "DbCharacterLevel",
                                                    "DbCost",
                                                    "DbCriticalDamageRateLevel",
                                                    "DbCriticalProbabilityLevel",
                                                    "DbCurrency",
                                                    "DbGrowthMaterial",
                                                    "DbHpLevel",
                                                    "DbHpRecoveryLevel",
                                                    "DbLevelPoint",
                                                    "DbMonster",
                                                    "DbSkill",
                                                    "DbSkillAwakening",
                                                    "DbStageBase",
                                                    "DbStageLevel",
                                                    "DbStageReward",
                                                    "DbStat",
                                                    "DbSummonGradeProbability",
                                                    "DbSummonNumberProbability",
                                                    "DbSummonSkillProbability",
                                                    "DbSummonProduct",
                                                    "DbPlay",
                                                    "DbPower",
                                                    "DbWeapon",
                                                    "DbWeaponAwakening",
                                                    "DbQuest",
                                                    "DbSkillUpgrade",
                                                    "DbGrade",
                                                    "DbAwakeningDungeonReward",
                                                    "DbAwakeningDungeonLevel",
                                                    "DbSkillGrowthDungeonLevel",
                                                    "DbSkillGrowthDungeonReward",
                                                    "DbInGameShop",
                                                    "DbInAppShop",
                                                    "DbShopItem",
                                                    "DbAttendance"};
    EXPECT_EQ(StaticTables::LoadOrder(), expected);
}

// Empty assets for every table; then one table's asset is removed.
TEST_F(StaticTablesTest, FirstFailureStopsTheListAndNamesTheTable) {
    StaticTableList::ForEach([&]<typename T>() { WriteAsset(std::vector<T>{}); });
    int32_t before = DbLoadChecker::I().Remaining();
    StaticTables::LoadAll();
    EXPECT_EQ(DbLoadChecker::I().Remaining(), before - 39);
    UnloadAll();

    std::filesystem::remove(_root / "Excels/Generated/Stat");
    before = DbLoadChecker::I().Remaining();
    try {
        StaticTables::LoadAll();
        FAIL() << "the load must fail";
    } catch (const StaticTableLoadError& e) {
        EXPECT_EQ(e.Table(), "DbStat");
        EXPECT_NE(std::string(e.what()).find("static table DbStat failed to load"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Excels/Generated/Stat"), std::string::npos) << e.what();
    }
    // DbStat is the 20th table: the 19 before it reported, nothing after it loaded.
    EXPECT_EQ(DbLoadChecker::I().Remaining(), before - 19);
    EXPECT_TRUE(DbStageReward::IsLoaded());
    EXPECT_FALSE(DbStat::IsLoaded());
    EXPECT_FALSE(DbSummonGradeProbability::IsLoaded());
    EXPECT_FALSE(DbShopItem::IsLoaded());
}

TEST_F(StaticTablesTest, BadSkillScriptStopsTheListAfterTheSkillTableReported) {
    StaticTableList::ForEach([&]<typename T>() { WriteAsset(std::vector<T>{}); });
    DbSkill broken;
    broken.Id = 3;
    broken.SkillTarget = "Nowhere";
    // Overwrites the empty skill asset from the loop, so this table alone carries a bad record.
    // The asset itself can be decoded; it is the text in SkillTarget that makes the load fail.
    WriteAsset(std::vector<DbSkill>{broken});
    int32_t before = DbLoadChecker::I().Remaining();
    try {
        StaticTables::LoadAll();
        FAIL();
    } catch (const StaticTableLoadError& e) {
        EXPECT_EQ(e.Table(), "DbSkill");
    }
    // 15 and not 14: the 14 tables before DbSkill reported, and so did DbSkill itself before its
    // script was refused. A missing asset, as in the test above, fails before the table reports.
    EXPECT_EQ(DbLoadChecker::I().Remaining(), before - 15);
    EXPECT_FALSE(DbSkillAwakening::IsLoaded());
}

// The build's own assets, when the sources exist: everything the login scene loads reads back.
TEST(ShippedTablesTest, BuildAssetsLoad) {
    if (!std::filesystem::exists(std::filesystem::path(IDLE_RPG_GENERATED_DIR) / "Excels/Generated/Weapon"))
        GTEST_SKIP() << "no generated table assets in this build";
    // This test has no fixture, so it sets the asset root itself and has to undo that at its end.
    TableAssets::SetOverrideRoot(IDLE_RPG_GENERATED_DIR, true);
    StaticTables::LoadAll();
    EXPECT_EQ(DbWeapon::Count(), 35);
    EXPECT_EQ(DbAccessory::Count(), 35);
    EXPECT_EQ(DbSummonProduct::Count(), 6);
    DbSkill::ForEach([](const DbSkill& s) { EXPECT_EQ(s.ToDos.size(), s.ToDo.size()) << s.Id; });
    for (Define::Language language : EnumValues<Define::Language>()) {
        // A language whose text asset was not generated is passed over instead of failing the
        // test.
        if (!std::filesystem::exists(std::filesystem::path(IDLE_RPG_GENERATED_DIR) / "Excels/Generated" /
                                     std::string(EnumName(language))))
            continue;
        // The language file is chosen before the lookups, so the skill descriptions are checked
        // again for each language present.
        DbLanguage::SetFileNameByLanguage(language);
        EXPECT_TRUE(DbLanguage::Have(1601)) << EnumName(language);
        DbSkill::ForEach([](const DbSkill& s) { EXPECT_FALSE(s.GetDescriptionString().empty()) << s.Id; });
    }
    // Puts back the shared state for the tests that follow. DbLanguage is not in the load order
    // above, so it gets an Unload of its own.
    TableAssets::SetOverrideRoot("");
    UnloadAll();
    DbLanguage::Unload();
}

} // namespace
