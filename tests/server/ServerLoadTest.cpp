// Many players saving at once, the server killed in the middle of it, a store that runs out of
// room: no acknowledged save is lost or mixed up, and the store stays whole.
#include "SaveTraffic.h"

#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <thread>

using namespace ServerTest;

namespace {

// Each player gets a thread and a connection of its own, against the server's 16 threads.
constexpr int Players = 200;

void Report(const std::string& engine, const SaveFigures& f) {
    std::printf("[load] %s: %d players, %zu saves in %.2f s: %.0f requests/s, p50 %.2f ms, p99 %.2f ms\n",
                engine.c_str(), Players, f.requests, f.seconds, f.requests / f.seconds, f.p50, f.p99);
}

std::string IntegrityOf(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database that would
    // pass the check. Write access lets SQLite recover from a journal that a killed server left
    // behind.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        // The check's first row is "ok" for a whole database and otherwise describes a problem. If
        // no row comes, the result stays "cannot open".
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // Comes after the text was copied into `result`, because finalizing frees the memory that
        // sqlite3_column_text points to.
        sqlite3_finalize(st);
    }
    // Also needed after a failed open, which normally still hands out a handle.
    sqlite3_close(db);
    return result;
}

class ServerLoadTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "postgres") {
            if (std::string missing = PostgresCluster::Missing(); !missing.empty()) GTEST_SKIP() << missing;
        }
        db = DbFor(GetParam(), dir.path, "load");
        // Every player connects from 127.0.0.1: no cap per address.
        server = std::make_unique<ServerProcess>(
            dir.path, db, std::vector<std::string>{"--threads", "16", "--max-connections-per-address", "0"});
        // A port of its own, so the clients find the server again after a restart.
        server->SetPort(FreePort());
        server->Start();
    }

    TempDir dir;
    std::string db;
    std::unique_ptr<ServerProcess> server;
};

TEST_P(ServerLoadTest, ManyPlayersSavingLoseNothing) {
    std::vector<SavingPlayer> players = SignInPlayers(*server, server->Port(), Players);
    std::atomic<bool> stop = false;
    std::thread timer([&stop] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        stop = true;
    });
    SaveFigures f = SaveLoop(server->Port(), players, stop);
    timer.join();
    Report(GetParam(), f);
    for (const auto& p : players) EXPECT_GT(p.acknowledged.load(), 0) << p.session.playerId << " never got a save in";
    ExpectSavesKept(server->Port(), players, true);
}

TEST_P(ServerLoadTest, FaultKilledMidLoadLosesNoAcknowledgedSave) {
    std::vector<SavingPlayer> players = SignInPlayers(*server, server->Port(), Players);
    std::atomic<bool> stop = false;
    std::thread killer([this, &stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        server->Kill(SIGKILL);
        server->Start(); // the same store, a new process
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        stop = true;
    });
    SaveLoop(server->Port(), players, stop);
    killer.join();
    server->Kill(SIGKILL);
    if (GetParam() == "sqlite") {
        EXPECT_EQ(IntegrityOf(db), "ok");
    }
    server->Start();
    ExpectSavesKept(server->Port(), players, false);
}

INSTANTIATE_TEST_SUITE_P(Engines, ServerLoadTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

TEST(ServerFaultTest, AFullStoreRefusesSavesAndStaysWhole) {
    TempDir dir;
    std::string db = (dir.path / "full.db").string();
    const int64_t cap = 256 * 1024;
    ServerProcess server(dir.path, db, {"--max-db-bytes", std::to_string(cap)});
    server.Start();
    auto client = server.Client();
    Session s = SignIn(server, *client, "f00d");
    int64_t acknowledged = 0;
    Answer refused;
    // Every save adds a new 8 KB object, until the store has no room left.
    for (int64_t sequence = 1; sequence < 200; ++sequence) {
        Json body{{"objects", {{"Part" + std::to_string(sequence), Json{{"fill", std::string(8192, 'f')}}.dump()}}},
                  {"playerData", {{"Last", std::to_string(sequence)}}},
                  {"sequence", sequence}};
        Answer a = Call(*client, "POST", "/v1/players/" + s.playerId + "/snapshot", body.dump(), s.token);
        if (a.status != 200) {
            refused = a;
            break;
        }
        acknowledged = sequence;
    }
    ASSERT_EQ(refused.status, 503) << "a full store must answer 'try again later', got " << refused.status << " "
                                   << refused.Message();
    EXPECT_GT(acknowledged, 5);
    EXPECT_FALSE(refused.Message().empty());
    // Reads still work, and what was acknowledged is there, whole.
    Answer objects = Call(*client, "GET", "/v1/players/" + s.playerId + "/objects", "", s.token);
    ASSERT_EQ(objects.status, 200) << objects.Message();
    EXPECT_EQ(objects.body["saveSequence"], acknowledged);
    EXPECT_EQ(objects.body["objects"].size(), static_cast<size_t>(acknowledged));
    Answer data = Call(*client, "GET", "/v1/players/" + s.playerId + "/data", "", s.token);
    EXPECT_EQ(data.body["data"]["Last"], std::to_string(acknowledged));
    // The cap is what the store takes on the disk: the write-ahead log counts too.
    std::error_code ec;
    auto wal = std::filesystem::file_size(db + "-wal", ec);
    int64_t onDisk = static_cast<int64_t>(std::filesystem::file_size(db) + (ec ? 0 : wal));
    EXPECT_LE(onDisk, cap) << "the file and its log hold " << onDisk << " bytes";
    server.Kill(SIGTERM);
    EXPECT_EQ(IntegrityOf(db), "ok");
}

} // namespace
