#include "SaveTraffic.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace ServerTest {

namespace {

std::string TagOf(const SavingPlayer& p, int64_t sequence) {
    return p.session.playerId + ":" + std::to_string(sequence);
}

std::string SaveBody(const SavingPlayer& p, int64_t sequence, Ledger ledger) {
    // Both halves name the player and the sequence, so a mixed-up or torn save shows.
    std::string tag = TagOf(p, sequence);
    Json data{{"Tag", tag}};
    if (ledger == Ledger::On) data["S" + std::to_string(sequence)] = tag;
    return Json{{"objects", {{"Info", Json{{"tag", tag}, {"pad", std::string(200, 'p')}}.dump()}}},
                {"playerData", data},
                {"sequence", sequence}}
        .dump();
}

} // namespace

std::unique_ptr<httplib::Client> ClientOf(int port) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_connection_timeout(5, 0);
    client->set_read_timeout(15, 0);
    return client;
}

std::vector<SavingPlayer> SignInPlayers(const ServerProcess& signer, int port, int count) {
    std::vector<SavingPlayer> players(static_cast<size_t>(count));
    auto client = ClientOf(port);
    for (int i = 0; i < count; ++i) {
        char account[16];
        std::snprintf(account, sizeof account, "%08x", 0x10000 + i);
        players[static_cast<size_t>(i)].session = SignIn(signer, *client, account);
    }
    return players;
}

SaveFigures SaveLoop(int port, std::vector<SavingPlayer>& players, const std::atomic<bool>& stop, Ledger ledger) {
    std::mutex mutex;
    std::vector<double> latencies;
    auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (auto& p : players)
        threads.emplace_back([port, ledger, &p, &stop, &mutex, &latencies] {
            auto client = ClientOf(port);
            std::vector<double> mine;
            auto pause = std::chrono::milliseconds(20);
            for (int64_t sequence = p.sent + 1; !stop;) {
                auto t0 = std::chrono::steady_clock::now();
                p.sent = sequence;
                Answer a = Call(*client, "POST", "/v1/players/" + p.session.playerId + "/snapshot",
                                SaveBody(p, sequence, ledger), p.session.token);
                if (a.status == 0 || a.status >= 500) {
                    std::this_thread::sleep_for(pause); // the server or its store is down: the same again
                    pause = std::min(pause * 2, std::chrono::milliseconds(320));
                    continue;
                }
                pause = std::chrono::milliseconds(20);
                if (a.status == 200) {
                    p.acknowledged = sequence;
                    if (ledger == Ledger::On) p.ledger.push_back(sequence);
                    mine.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
                }
                ++sequence; // whether this one was taken or refused
            }
            std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    for (auto& t : threads) t.join();
    SaveFigures f;
    f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    f.requests = latencies.size();
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        f.p50 = latencies[latencies.size() / 2];
        f.p99 = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    }
    return f;
}

void ExpectSavesKept(int port, const std::vector<SavingPlayer>& players, bool exact) {
    auto client = ClientOf(port);
    for (const auto& p : players) {
        const std::string base = "/v1/players/" + p.session.playerId;
        Answer objects = Call(*client, "GET", base + "/objects", "", p.session.token);
        Answer data = Call(*client, "GET", base + "/data", "", p.session.token);
        ASSERT_EQ(objects.status, 200) << objects.Message();
        ASSERT_EQ(data.status, 200) << data.Message();
        int64_t stored = objects.body["saveSequence"].get<int64_t>();
        if (exact)
            EXPECT_EQ(stored, p.acknowledged) << p.session.playerId;
        else
            EXPECT_GE(stored, p.acknowledged) << p.session.playerId << " lost an acknowledged save";
        EXPECT_LE(stored, p.sent) << p.session.playerId << " has a save it never sent";
        if (stored == 0) {
            EXPECT_TRUE(objects.body["objects"].empty()) << "objects stored without a save";
            EXPECT_TRUE(data.body["data"].empty()) << "player data stored without a save";
            continue;
        }
        std::vector<int64_t> lost;
        for (int64_t sequence : p.ledger)
            if (data.body["data"].value("S" + std::to_string(sequence), "") != TagOf(p, sequence))
                lost.push_back(sequence);
        EXPECT_TRUE(lost.empty()) << p.session.playerId << " lost " << lost.size()
                                  << " acknowledged saves, the first " << lost.front();
        std::string tag = TagOf(p, stored);
        std::string info = objects.body["objects"].value("Info", "{}");
        EXPECT_EQ(Json::parse(info).value("tag", ""), tag) << "the objects half is not this save";
        EXPECT_EQ(data.body["data"].value("Tag", ""), tag) << "the player-data half is not this save";
    }
}

} // namespace ServerTest
