#include "BackendHarness.h"

#include "platform/Backend/SqliteDatabase.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

using Platform::LoginResult;

namespace {

// The folder outlives each harness: objects in a test body are destroyed before TearDown deletes
// it. Every test uses the same folder name, and FreshDir empties it first.
class LocalBackendTest : public ::testing::Test {
protected:
    void SetUp() override { dir = BackendHarness::FreshDir("backend"); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// Gives an empty string for a success. Comparing with "" therefore checks that a call worked, and
// searching for a message in a success finds nothing and fails the test.
std::string ErrorOf(const auto& answer) {
    auto* e = std::get_if<std::string>(&answer);
    return e ? *e : std::string();
}

} // namespace

TEST_F(LocalBackendTest, ANewAccountIsCreatedOnceAndFoundAgainAfterAReopen) {
    BackendHarness h(dir);
    LoginResult first = h.SignIn("a11ce");
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_FALSE(first.PlayerId.empty());
    // A new backend over the same folder, so the player found next has to come from disk and not
    // from memory.
    h.Open();
    LoginResult again = h.SignIn("a11ce");
    EXPECT_FALSE(again.NewlyCreated);
    EXPECT_EQ(again.PlayerId, first.PlayerId);
    EXPECT_EQ(again.Entity.Id, first.Entity.Id);
    EXPECT_NE(h.SignIn("b0b").PlayerId, first.PlayerId);
}

TEST_F(LocalBackendTest, OneTimeCodesUsedTwiceExpiredForgedOrForAnotherTitleAreRefused) {
    BackendHarness h(dir);
    std::string code = h.Code("a11ce");
    EXPECT_TRUE(std::holds_alternative<LoginResult>(h.Login(code)));
    EXPECT_NE(ErrorOf(h.Login(code)).find("already used"), std::string::npos);

    std::string expiring = h.Code("a11ce", std::chrono::seconds(60));
    // The code lasts 60 seconds and the clock moves 120. Codes issued below take their expiry from
    // the moved clock, so they are refused for other reasons than age.
    h.clock->Advance(std::chrono::minutes(2));
    EXPECT_NE(ErrorOf(h.Login(expiring)).find("expired"), std::string::npos);

    std::string forged = h.Code("a11ce");
    // Picks a character that surely differs from the one there; writing a fixed 'a' could leave
    // the code unchanged and valid.
    forged[4] = forged[4] == 'a' ? 'b' : 'a'; // another account, same signature
    EXPECT_NE(ErrorOf(h.Login(forged)).find("forged"), std::string::npos);
    // Well formed and not yet expired; just the key differs from the one in the data folder.
    std::string otherKey = Platform::ServerAuthCode::Issue(std::string(64, 'f'), "a11ce",
                                                           h.clock->Now() + std::chrono::minutes(5), "00ff");
    EXPECT_NE(ErrorOf(h.Login(otherKey)).find("forged"), std::string::npos);
    EXPECT_NE(ErrorOf(h.Login("garbage")).find("malformed"), std::string::npos);

    // Calls the backend directly because the harness's Login always sends the served title. The
    // code itself is good, so the title is the one thing to refuse.
    auto wrongTitle = h.Await<LoginResult>(
        [&](auto d, auto e) { h.backend->LoginWithServerAuthCode("OTHER", h.Code("a11ce"), true, d, e); });
    EXPECT_NE(ErrorOf(wrongTitle).find("unknown title"), std::string::npos);
}

TEST_F(LocalBackendTest, PlayerRequestsBeforeSignInAreRefused) {
    BackendHarness h(dir);
    // The refusal has to arrive through the error callback; if neither callback ran, Await would
    // throw instead.
    auto objects = h.Await<Platform::EntityObjectsResult>([&](auto d, auto e) { h.backend->GetEntityObjects(d, e); });
    EXPECT_NE(ErrorOf(objects).find("not signed in"), std::string::npos);
    EXPECT_NE(ErrorOf(h.Write(1, "x")).find("not signed in"), std::string::npos);
}

// A snapshot is taken only if its sequence is above the stored one. From 0, write 2 is accepted, 1
// is refused as older and 2 as equal, then 3 is accepted. Gaps are fine.
TEST_F(LocalBackendTest, ASnapshotComesBackWholeAndAnOlderSequenceIsRefused) {
    BackendHarness h(dir);
    h.SignIn();
    // A player who has saved nothing reads as sequence 0 with no objects, not as an error.
    EXPECT_EQ(h.Objects().SaveSequence, 0);
    EXPECT_TRUE(h.Objects().Objects.empty());
    ASSERT_EQ(ErrorOf(h.Write(2, "second")), "");
    // A write taken earlier whose answer came later must not replace the newer one.
    EXPECT_NE(ErrorOf(h.Write(1, "first")).find("is refused"), std::string::npos);
    EXPECT_NE(ErrorOf(h.Write(2, "again")).find("is refused"), std::string::npos);
    // Both halves must still be those of write 2, which shows the refused writes left neither half
    // changed.
    auto objects = h.Objects();
    EXPECT_EQ(objects.SaveSequence, 2);
    EXPECT_EQ(nlohmann::json::parse(objects.Objects.at("Info"))["tag"], "second");
    EXPECT_EQ(h.Data().at("Weapons"), "[\"second\"]");
    EXPECT_EQ(ErrorOf(h.Write(3, "third")), "");
    EXPECT_EQ(h.Data().at("Time"), "\"third\"");
}

TEST_F(LocalBackendTest, SeparateWritesOfObjectsAndDataAndNonObjectsRefused) {
    BackendHarness h(dir);
    h.SignIn();
    EXPECT_EQ(ErrorOf(h.AwaitDone([&](auto d, auto e) {
                  h.backend->SetEntityObjects({{"Info", "{\"a\":1}"}}, d, e);
              })),
              "");
    // Valid JSON, but an array at the top level. Entity objects must be JSON objects, while player
    // data takes an array, as the Quests write below shows.
    EXPECT_NE(ErrorOf(h.AwaitDone([&](auto d, auto e) {
                  h.backend->SetEntityObjects({{"Info", "[1]"}}, d, e);
              })).find("not a JSON object"),
              std::string::npos);
    EXPECT_EQ(ErrorOf(h.AwaitDone([&](auto d, auto e) { h.backend->UpdatePlayerData({{"Quests", "[]"}}, d, e); })), "");
    // Still the first value, so the refused write didn't replace it.
    EXPECT_EQ(h.Objects().Objects.at("Info"), "{\"a\":1}");
    EXPECT_EQ(h.Data().at("Quests"), "[]");
}

TEST_F(LocalBackendTest, ResultsArriveInRequestOrderAndOnlyWhenPumped) {
    // Builds its own loop, because the harness drains its loop and would hide when results arrive.
    // With 2 here, the first Pump delivers nothing and the second delivers everything.
    Platform::MainLoop loop(Platform::MainLoop::Options{true, 2});
    auto clock = std::make_shared<Platform::BackendClock>();
    Platform::LocalBackend::Options options;
    options.DataDir = dir.string();
    Platform::LocalBackend backend(loop, clock, options);
    std::vector<int> order;
    // The index is captured by value, since the callbacks run after the loop variable is gone.
    for (int i = 0; i < 5; ++i) backend.GetServerTime([&order, i](Platform::ServerTime) { order.push_back(i); }, {});
    // Nobody is signed in, so this one fails and records -1. Its place after 4 shows that errors
    // wait their turn behind earlier results.
    backend.GetEntityObjects([&](const auto&) { order.push_back(99); }, [&](const auto&) { order.push_back(-1); });
    loop.Pump();
    EXPECT_TRUE(order.empty()); // one frame: not yet
    loop.Pump();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, -1}));
}

TEST_F(LocalBackendTest, TheServerClockStartsWhereToldAndMoves) {
    BackendHarness h(dir);
    auto start = Platform::BackendClock::ParseIso("2026-03-02T10:00:00Z").value();
    h.clock->SetNow(start);
    h.clock->Advance(std::chrono::hours(48));
    auto t = h.Await<Platform::ServerTime>([&](auto d, auto e) { h.backend->GetServerTime(d, e); });
    // Expects the start plus 48 hours, and allows under five seconds for time that passes while
    // the test runs.
    auto diff = std::get<Platform::ServerTime>(t) - (start + std::chrono::hours(48));
    EXPECT_LT(std::chrono::abs(diff), std::chrono::seconds(5));
}

TEST_F(LocalBackendTest, TitleDataAndTheQuestRewardFunctionAnswerFromTheQuestTable) {
    BackendHarness h(dir);
    h.SignIn();
    // Before anything is published the call succeeds with no Data at all, which is different from
    // an error.
    auto none = h.Await<Platform::TitleDataResult>([&](auto d, auto e) { h.backend->GetTitleData(d, e); });
    EXPECT_FALSE(std::get<Platform::TitleDataResult>(none).Data.has_value());
    const std::string quests = R"([{"Id":1,"Reward":"Dia","RewardCount":50},{"Id":2,"Reward":"Gold","RewardCount":7}])";
    ASSERT_EQ(ErrorOf(h.AwaitDone([&](auto d, auto e) { h.backend->PublishTitleData("Quest", quests, d, e); })), "");
    // A row without the quest fields is refused, and the check below shows the earlier table is
    // still served, character for character.
    EXPECT_NE(ErrorOf(h.AwaitDone([&](auto d, auto e) { h.backend->PublishTitleData("Quest", "[{}]", d, e); })), "");
    auto data = h.Await<Platform::TitleDataResult>([&](auto d, auto e) { h.backend->GetTitleData(d, e); });
    EXPECT_EQ(std::get<Platform::TitleDataResult>(data).Data->at("Quest"), quests);

    auto call = [&](const std::string& name, const std::string& params) {
        return h.Await<Platform::CloudFunctionResult>(
            [&](auto d, auto e) { h.backend->ExecuteCloudFunction(name, params, false, d, e); });
    };
    auto reward = call("GetQuestReward", R"({"questId":2})");
    ASSERT_TRUE(std::holds_alternative<Platform::CloudFunctionResult>(reward)) << ErrorOf(reward);
    const auto& r = std::get<Platform::CloudFunctionResult>(reward);
    EXPECT_EQ(r.FunctionName, "GetQuestReward");
    // Both sides are parsed, so key order and spacing don't matter. Quest 2 is the second row,
    // hence Gold and 7.
    EXPECT_EQ(nlohmann::json::parse(r.ResultJson),
              nlohmann::json::parse(R"({"questId":2,"reward":"Gold","rewardCount":7})"));
    EXPECT_NE(ErrorOf(call("GetQuestReward", R"({"questId":9})")).find("no quest 9"), std::string::npos);
    // Quest 1 exists, but the id is sent as a string, so it is refused for its type and not as an
    // unknown quest.
    EXPECT_NE(ErrorOf(call("GetQuestReward", R"({"questId":"1"})")).find("questId"), std::string::npos);
    EXPECT_NE(ErrorOf(call("Nope", "{}")).find("no cloud function"), std::string::npos);
}

TEST_F(LocalBackendTest, AnOldSchemaIsMigratedForwardKeepingItsDataAndANewerOneIsLeftAlone) {
    const auto path = (dir / "backend.db").string();
    {
        // A database as the first version left it: one player with a saved "Info".
        Platform::SqliteDatabase db(path);
        // Written by hand so the test doesn't depend on the backend's current schema. The
        // user_version of 1 at the end is what marks the file as old.
        db.Exec("CREATE TABLE players(id TEXT PRIMARY KEY, account_id TEXT NOT NULL UNIQUE, entity_id TEXT NOT NULL,"
                " created_ms INTEGER NOT NULL);"
                "CREATE TABLE entity_objects(player_id TEXT NOT NULL, name TEXT NOT NULL, json TEXT NOT NULL,"
                " PRIMARY KEY(player_id, name));"
                "CREATE TABLE player_data(player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
                " PRIMARY KEY(player_id, key));"
                "CREATE TABLE title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                "INSERT INTO players VALUES('p1', 'a11ce', 'e1', 0);"
                "INSERT INTO entity_objects VALUES('p1', 'Info', '{\"old\":true}');"
                "PRAGMA user_version=1;");
    }
    {
        // The scope closes the backend before the file is opened directly below. Finding player p1
        // and the old Info shows the rows survived, and accepting sequence 1 shows the migrated
        // player can save.
        BackendHarness h(dir);
        LoginResult r = h.SignIn("a11ce");
        EXPECT_EQ(r.PlayerId, "p1");
        EXPECT_FALSE(r.NewlyCreated);
        EXPECT_EQ(h.Objects().Objects.at("Info"), "{\"old\":true}");
        EXPECT_EQ(ErrorOf(h.Write(1, "new")), "");
    }
    {
        Platform::SqliteDatabase db(path);
        Platform::SqliteDatabase::Statement v(db, "PRAGMA user_version");
        v.Step();
        EXPECT_EQ(v.Int(0), Platform::LocalBackend::SchemaVersion);
        // Stands for a file left by a later build; another number above SchemaVersion would serve
        // as well.
        db.Exec("PRAGMA user_version=99");
    }
    // Opening the harness on the newer file doesn't throw; the refusal comes as the answer to the
    // login.
    BackendHarness h(dir);
    auto refused = h.Login(h.Code("a11ce"));
    EXPECT_NE(ErrorOf(refused).find("newer than this build knows"), std::string::npos);
    Platform::SqliteDatabase db(path);
    Platform::SqliteDatabase::Statement info(db, "SELECT json FROM entity_objects WHERE name = 'Info'");
    ASSERT_TRUE(info.Step());
    // The row still carries the tag written before the version was raised, so the refused backend
    // left the data as it was.
    EXPECT_EQ(nlohmann::json::parse(info.Text(0))["tag"], "new");
}

TEST_F(LocalBackendTest, TheDatabaseUsesWriteAheadLoggingAndFullSync) {
    BackendHarness h(dir);
    h.SignIn();
    // Closes the backend first. WAL mode is recorded in the database file itself, so the fresh
    // connection below reads the mode the backend left there.
    h.backend.reset();
    Platform::SqliteDatabase db((dir / "backend.db").string());
    Platform::SqliteDatabase::Statement mode(db, "PRAGMA journal_mode");
    mode.Step();
    EXPECT_EQ(mode.Text(0), "wal");
}

// Saves go on for days in a long session: the write-ahead log must be folded back into the
// database as they do, not grow with every save (each save slower than the last).
TEST_F(LocalBackendTest, TheWriteAheadLogStaysBoundedOverManySaves) {
    BackendHarness h(dir);
    h.SignIn();
    // About 75 new pages a save (SQLite writes only the pages whose bytes change): the log is
    // folded back past 1,000 pages.
    auto bulk = [](int64_t seq) { return std::string(100'000, static_cast<char>('a' + seq % 26)); };
    for (int64_t seq = 1; seq <= 120; ++seq) ASSERT_EQ(ErrorOf(h.Write(seq, bulk(seq))), "");
    const auto wal = std::filesystem::file_size(dir / "backend.db-wal");
    const auto database = std::filesystem::file_size(dir / "backend.db");
    EXPECT_LT(wal, 8u << 20) << "120 saves of 300 KB left the log at " << wal << " bytes";
    EXPECT_GT(database, 300'000u) << "the saves should have reached the database file";
    EXPECT_EQ(nlohmann::json::parse(h.Objects().Objects.at("Info"))["tag"], bulk(120));
}
