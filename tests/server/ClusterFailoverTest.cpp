// Three servers behind HAProxy on a PostgreSQL primary with a synchronous standby, all made by
// scripts/cluster: 200 players save while servers are killed and restarted, then the primary is
// killed and the standby promoted. No acknowledged save is lost or mixed up, and the players carry
// on by themselves.
#include "ClusterScript.h"
#include "SaveTraffic.h"

#include <csignal>
#include <cstdlib>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

using namespace ServerTest;

namespace {

using namespace std::chrono_literals;

constexpr int Servers = 3;
constexpr int Players = 200;

class ClusterFailoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string missing = ClusterScript::Missing(); !missing.empty()) GTEST_SKIP() << missing;
        cluster = std::make_unique<ClusterScript>(Servers);
    }

    // The saves acknowledged so far, player by player.
    std::vector<int64_t> Acknowledged(const std::vector<SavingPlayer>& players) {
        std::vector<int64_t> out;
        for (const auto& p : players) out.push_back(p.acknowledged);
        return out;
    }

    std::unique_ptr<ClusterScript> cluster;
};

TEST_F(ClusterFailoverTest, ServersAndPrimaryKilledLoseNoAcknowledgedSave) {
    std::vector<SavingPlayer> players = SignInPlayers(cluster->Signer(), cluster->ProxyPort(), Players);
    std::atomic<bool> stop = false;
    std::vector<int64_t> beforeFailover;
    std::string faults;
    std::thread killer([&] {
        // One server after another dies mid-save; the script's up starts it again.
        for (int round = 0; round < 4; ++round) {
            std::this_thread::sleep_for(1500ms);
            int i = round % Servers + 1;
            pid_t pid = cluster->ServerPid(i);
            kill(pid, SIGKILL);
            if (!AwaitExit(pid, 5s)) faults += "server " + std::to_string(i) + " outlived SIGKILL\n";
            if (cluster->Run("up") != 0) faults += "up did not restart server " + std::to_string(i) + "\n";
        }
        // The primary's WAL sender stalls, as over a slow link: a save acknowledged now that the
        // standby never got would be lost with the primary. Synchronous, none is acknowledged meanwhile.
        std::this_thread::sleep_for(1000ms);
        pid_t sender = std::atoi(cluster->Sql("SELECT pid FROM pg_stat_replication").c_str());
        if (sender <= 0) faults += "the primary has no WAL sender\n";
        if (sender > 0) kill(sender, SIGSTOP);
        std::this_thread::sleep_for(300ms);
        beforeFailover = Acknowledged(players);
        if (!cluster->KillPrimaryNode()) faults += "the primary outlived SIGKILL\n";
        // The servers stay in HAProxy's rotation and answer 503 with Retry-After themselves.
        if (Call(*ClientOf(cluster->ServerPort(1)), "GET", "/v1/time").status != 200)
            faults += "a server whose database is away fails its health check\n";
        std::this_thread::sleep_for(500ms); // the players meet a store that is gone
        if (cluster->Run("promote") != 0) faults += "promote failed\n";
        // Until every player has had a save taken by the new primary, or long enough to say it never will.
        auto until = std::chrono::steady_clock::now() + 20s;
        for (bool all = false; !all && std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(100ms)) {
            all = true;
            for (size_t k = 0; all && k < players.size(); ++k) all = players[k].acknowledged > beforeFailover[k];
        }
        std::this_thread::sleep_for(1000ms);
        stop = true;
    });
    SaveFigures f = SaveLoop(cluster->ProxyPort(), players, stop, Ledger::On);
    killer.join();
    EXPECT_EQ(faults, "") << cluster->ScriptLog();
    std::printf("[cluster] %d players, %zu saves acknowledged in %.1f s through HAProxy\n", Players, f.requests,
                f.seconds);

    for (size_t k = 0; k < players.size(); ++k)
        EXPECT_GT(players[k].acknowledged, beforeFailover[k])
            << players[k].session.playerId << " got no save in after the failover";
    ExpectSavesKept(cluster->ProxyPort(), players, false);
    // Every server was restarted and serves on the new primary.
    for (int i = 1; i <= Servers; ++i) {
        auto client = ClientOf(cluster->ServerPort(i));
        EXPECT_EQ(Call(*client, "GET", "/v1/title-data").status, 200) << "server " << i;
    }
}

// PostgreSQL answers a commit whose wait for the standby is cancelled as done, with a warning: the
// save may be on the primary alone, so the server must not acknowledge it.
TEST_F(ClusterFailoverTest, ASaveTheStandbyNeverConfirmedIsNotAcknowledged) {
    const int port = cluster->ServerPort(1);
    std::vector<SavingPlayer> players = SignInPlayers(cluster->Signer(), port, 1);
    const Session& s = players[0].session;
    auto save = [port, &s](int64_t sequence) {
        Json body{
            {"objects", Json::object()}, {"playerData", {{"Tag", std::to_string(sequence)}}}, {"sequence", sequence}};
        auto client = ClientOf(port);
        return Call(*client, "POST", "/v1/players/" + s.playerId + "/snapshot", body.dump(), s.token);
    };
    ASSERT_EQ(save(1).status, 200);
    pid_t sender = std::atoi(cluster->Sql("SELECT pid FROM pg_stat_replication").c_str());
    ASSERT_GT(sender, 0) << "the primary has no WAL sender";
    kill(sender, SIGSTOP);
    struct Resume {
        pid_t pid;
        void Now() {
            if (pid > 0) kill(pid, SIGCONT);
            pid = 0;
        }
        ~Resume() { Now(); } // however the test ends, or the cluster would not stop
    } resume{sender};
    auto pending = std::async(std::launch::async, save, 2);
    // Its commit waits for the standby until cancelled.
    bool cancelled = false;
    for (int i = 0; i < 250 && !cancelled; ++i) {
        std::this_thread::sleep_for(20ms);
        cancelled = cluster->Sql("SELECT pg_cancel_backend(pid) FROM pg_stat_activity WHERE wait_event = 'SyncRep'")
                        .rfind("t", 0) == 0;
    }
    Answer answer = pending.get();
    resume.Now();
    EXPECT_TRUE(cancelled) << "no commit waited for the standby";
    EXPECT_EQ(answer.status, 503) << "a save the standby never confirmed was answered " << answer.status;
    // With the standby back, the player carries on.
    EXPECT_EQ(save(3).status, 200);
}

} // namespace
