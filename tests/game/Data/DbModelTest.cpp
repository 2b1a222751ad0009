#include <gtest/gtest.h>

#include "Data/DbDefinition/DbStat.h"
#include "Data/DbStage/DbStageLevel.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbSummon/DbSummonProduct.h"
#include "Data/Utils/DbLoadChecker.h"
#include "Data/Utils/DbRow.h"
#include "TableAssetFixture.h"

namespace {

// MonsterAttack is 10^12 plus the id, so it does not fit in 32 bits and differs from row to row: a
// truncated or mixed-up column shows at once. Row 3, for example, holds 1000000000003.
DbStageLevel Stage(int32_t id, StageType type, std::vector<int32_t> monsters, std::string name) {
    DbStageLevel s;
    s.Id = id;
    s.StageType = type;
    s.MinSpawnCount = 3;
    s.MaxSpawnCount = 6;
    s.MonsterAttack = 1'000'000'000'000LL + id;
    s.Monsters = std::move(monsters);
    s.Name = std::move(name);
    return s;
}

class DbModelTest : public TableAssetFixture {};

// The rows carry the values most likely to break an encoding: a name with multi-byte characters
// and quotes, an empty list and an empty name.
TEST_F(DbModelTest, AssetRoundTripKeepsEveryMemberAndRowOrder) {
    // Keys deliberately out of order: iteration must follow the rows, not the keys.
    WriteAsset(std::vector<DbStageLevel>{Stage(3, StageType::Boss, {7, 8}, "3층 \"보스\""),
                                         Stage(1, StageType::Normal, {}, ""), Stage(2, StageType::Pass, {1}, "B")});
    // Read before the load, because a successful load must lower the shared counter by exactly
    // one, whatever its value was.
    int32_t before = DbLoadChecker::I().Remaining();
    DbStageLevel::Load();
    EXPECT_EQ(DbLoadChecker::I().Remaining(), before - 1);
    EXPECT_EQ(DbStageLevel::FileName(), "StageLevel");

    ASSERT_EQ(DbStageLevel::Count(), 3);
    const DbStageLevel& boss = DbStageLevel::Get(3);
    EXPECT_EQ(boss.StageType, StageType::Boss);
    EXPECT_EQ(boss.MonsterAttack, 1'000'000'000'003LL);
    EXPECT_EQ(boss.Monsters, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(boss.Name, "3층 \"보스\"");
    EXPECT_EQ(boss.MaxSpawnCount, 6);

    std::vector<int32_t> order;
    DbStageLevel::ForEach([&](const DbStageLevel& s) { order.push_back(s.Id); });
    EXPECT_EQ(order, (std::vector<int32_t>{3, 1, 2}));

    // GetAll keeps row order too, so key 3 comes before key 2; row 1 is Normal and drops out.
    auto notNormal = DbStageLevel::GetAll([](const DbStageLevel& s) { return s.StageType != StageType::Normal; });
    ASSERT_EQ(notNormal.size(), 2u);
    EXPECT_EQ(notNormal[0]->Id, 3);
    EXPECT_EQ(notNormal[1]->Id, 2);

    std::vector<int32_t> filtered;
    // In this overload the filter comes first and the action second; only row 1 has no monsters.
    DbStageLevel::ForEach([](const DbStageLevel& s) { return s.Monsters.empty(); },
                          [&](const DbStageLevel& s) { filtered.push_back(s.Id); });
    EXPECT_EQ(filtered, (std::vector<int32_t>{1}));
}

// A table with no rows still counts as loaded, so Get fails with a key error here and not with
// DbNotLoadedError.
TEST_F(DbModelTest, EmptyTableLoadsAndReports) {
    WriteAsset(std::vector<DbStageLevel>{});
    int32_t before = DbLoadChecker::I().Remaining();
    DbStageLevel::Load();
    EXPECT_EQ(DbLoadChecker::I().Remaining(), before - 1);
    EXPECT_TRUE(DbStageLevel::IsLoaded());
    EXPECT_EQ(DbStageLevel::Count(), 0);
    for (int32_t key : {0, 1, -1}) EXPECT_FALSE(DbStageLevel::Have(key));
    EXPECT_TRUE(DbStageLevel::GetAll([](const DbStageLevel&) { return true; }).empty());
    EXPECT_THROW(DbStageLevel::Get(1), DbKeyNotFoundError);
}

TEST_F(DbModelTest, MissingKeyErrorNamesTableAndKey) {
    DbStat stat;
    stat.Id = StatType::Attack;
    // SetRecords fills the table directly, without an asset or a load.
    DbStat::SetRecords({stat});
    EXPECT_TRUE(DbStat::Have(StatType::Attack));
    EXPECT_FALSE(DbStat::Have(StatType::Hp));
    try {
        DbStat::Get(StatType::Hp);
        // Reached only if Get returns; without it a lookup that does not throw would pass
        // unnoticed.
        FAIL() << "expected a key-not-found error";
    } catch (const DbKeyNotFoundError& e) {
        // The key appears by its enumeration name, not by its number.
        EXPECT_STREQ(e.what(), "DbStat: no record with Id Hp");
        EXPECT_EQ(e.Table(), "DbStat");
        EXPECT_EQ(e.Key(), "Hp");
    }
}

TEST_F(DbModelTest, LookupBeforeLoadingIsAnError) {
    EXPECT_THROW(DbStageLevel::Get(1), DbNotLoadedError);
    EXPECT_THROW(DbStageLevel::Count(), DbNotLoadedError);
    EXPECT_THROW(DbStageLevel::ForEach([](const DbStageLevel&) {}), DbNotLoadedError);
}

// Each broken asset fails the load, leaves the table as it was and does not report.
TEST_F(DbModelTest, BrokenAssetsFailWithoutReportingOrReplacingTheTable) {
    // Encoded in memory so that the cases can cut or extend valid bytes. The second asset is valid
    // too but belongs to another table and has no rows, so only its column layout can give it
    // away.
    std::string good = DbMeta<DbStageLevel>({Stage(1, StageType::Normal, {1}, "A")}).Encode();
    std::string stat = DbMeta<DbStat>(std::vector<DbStat>{}).Encode();
    struct Case {
        const char* Name;
        std::optional<std::string> Bytes; // nullopt: no asset at all
        const char* MessagePart;
    };
    // An empty string still writes a zero-byte asset, so it fails differently from the missing
    // one. The duplicate case is well encoded and fails only because two rows share Id 4.
    const Case cases[] = {
        {"missing", std::nullopt, "Excels/Generated/StageLevel not found"},
        {"empty file", std::string(), "not a table asset"},
        {"truncated", good.substr(0, good.size() - 3), "ends early"},
        {"trailing bytes", good + "x", "bytes after the last record"},
        {"other layout", stat, "columns"},
        {"duplicate key",
         DbMeta<DbStageLevel>({Stage(4, StageType::Normal, {}, "A"), Stage(4, StageType::Boss, {}, "B")}).Encode(),
         "DbStageLevel: two records with Id 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // No case contains Id 9, so finding it afterwards proves that the old rows survived.
        DbStageLevel::SetRecords({Stage(9, StageType::Normal, {}, "kept")});
        // Clears the previous case's asset so that each case sees only its own bytes. When there
        // is nothing to delete, std::filesystem::remove returns false and does not throw.
        std::filesystem::remove(_root / "Excels/Generated/StageLevel");
        if (c.Bytes) WriteBytes("StageLevel", *c.Bytes);
        int32_t before = DbLoadChecker::I().Remaining();
        try {
            DbStageLevel::Load();
            // Non-fatal, so the checks after the catch and the remaining cases still run.
            ADD_FAILURE() << "the load must fail";
        } catch (const DbLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.MessagePart), std::string::npos) << e.what();
        }
        EXPECT_EQ(DbLoadChecker::I().Remaining(), before);
        ASSERT_EQ(DbStageLevel::Count(), 1);
        EXPECT_EQ(DbStageLevel::Get(9).Name, "kept");
    }
}

TEST_F(DbModelTest, AssetNamesMayNotLeaveTheTableFolder) {
    for (const char* name : {"../Weapon", "a/b", "", ".."})
        EXPECT_THROW(TableAssets::ReadBytes(name), DbLoadError) << name;
}

TEST_F(DbModelTest, LanguageTableIsReadFromTheLanguageAsset) {
    // Both rows use Id 1, so the text returned tells which asset was read.
    DbLanguage english, korean;
    english.Id = 1;
    english.Value = "Attack";
    korean.Id = 1;
    korean.Value = "공격력";
    WriteAsset(std::vector<DbLanguage>{english}, "English");
    WriteAsset(std::vector<DbLanguage>{korean}, "Korean");

    // Choosing the language also loads its table, so Get works without a separate Load call.
    DbLanguage::SetFileNameByLanguage(Define::Language::English);
    EXPECT_EQ(DbLanguage::FileName(), "English");
    EXPECT_EQ(DbLanguage::Get(1).Value, "Attack");
    DbLanguage::SetFileNameByLanguage(Define::Language::Korean);
    EXPECT_EQ(DbLanguage::Get(1).Value, "공격력");
    // Thai has no asset here: the load fails and the Korean texts stay.
    EXPECT_THROW(DbLanguage::SetFileNameByLanguage(Define::Language::Thai), DbLoadError);
    EXPECT_EQ(DbLanguage::Get(1).Value, "공격력");
}

TEST(DbLoadCheckerTest, FinishesOnTheLastReportOnly) {
    DbLoadChecker checker;
    int finished = 0;
    checker.SetOnFinished([&] { ++finished; });
    for (int i = 0; i < DbLoadChecker::TotalLoads() - 1; ++i) checker.Check();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(checker.Remaining(), 1);
    checker.Check();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(checker.IsFinished());
    checker.Check();
    checker.Check();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(checker.Remaining(), -2);
    // A hook set after the end is not called a second time by the same checker.
    checker.SetOnFinished([&] { ++finished; });
    EXPECT_EQ(finished, 1);
}

TEST(DbLoadCheckerTest, HookSetAfterTheLastReportRunsAtOnce) {
    DbLoadChecker checker;
    for (int i = 0; i < DbLoadChecker::TotalLoads(); ++i) checker.Check();
    int finished = 0;
    checker.SetOnFinished([&] { ++finished; });
    EXPECT_EQ(finished, 1);
}

} // namespace

// A kept row follows its key across reloads: never the freed row of the table it was found in.
TEST_F(DbModelTest, AKeptRowIsFoundAgainAfterEveryReload) {
    DbStageLevel::SetRecords({Stage(1, StageType::Normal, {}, "first"), Stage(2, StageType::Boss, {}, "two")});
    DbRow<DbStageLevel> kept(DbStageLevel::Get(2));
    EXPECT_EQ(&kept.Get(), &DbStageLevel::Get(2));

    DbStageLevel::SetRecords({Stage(2, StageType::Boss, {}, "reloaded"), Stage(1, StageType::Normal, {}, "")});
    EXPECT_EQ(&kept.Get(), &DbStageLevel::Get(2));
    EXPECT_EQ(kept->Name, "reloaded");

    // A reload without the key: nothing to find, and the error names the table and key.
    DbStageLevel::SetRecords({Stage(1, StageType::Normal, {}, "")});
    EXPECT_EQ(kept.Find(), nullptr);
    EXPECT_THROW(kept.Get(), DbKeyNotFoundError);
    DbStageLevel::Unload();
    EXPECT_EQ(kept.Find(), nullptr);

    const DbRow<DbStageLevel> none;
    EXPECT_FALSE(none.IsSet());
    EXPECT_EQ(none.Find(), nullptr);
    EXPECT_THROW(none.Get(), std::logic_error);
}
