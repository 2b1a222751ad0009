// Many players saving at once against a running idle-rpg-server (or a proxy in front of several):
// saves a second and their latency. Each player signs in, then saves on its own keep-alive
// connection as fast as answers come. Every player is a new device account of the server's.
//   idle-rpg-server-save-bench PORT [SECONDS] [PLAYERS]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <httplib.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace {

using Json = nlohmann::json;

struct Player {
    std::string id, token;
};

// A new device account signed in to a new player; empty when it failed.
Player SignIn(httplib::Client& client) {
    auto device = client.Post("/v1/devices", "", "application/json");
    if (!device || device->status != 200) return {};
    Json made = Json::parse(device->body, nullptr, false);
    if (made.is_discarded()) return {};
    Json body{{"titleId", "IDLERPG01"},
              {"deviceId", made.value("deviceId", "")},
              {"deviceSecret", made.value("deviceSecret", "")},
              {"createAccount", true}};
    auto res = client.Post("/v1/login", body.dump(), "application/json");
    if (!res || res->status != 200) return {};
    Json answer = Json::parse(res->body, nullptr, false);
    if (answer.is_discarded()) return {};
    return {answer.value("playerId", ""), answer.value("sessionToken", "")};
}

// A save like the game's: a few hundred bytes of objects and player data.
std::string SaveBody(int64_t sequence) {
    return Json{{"objects", {{"Info", Json{{"level", sequence}, {"pad", std::string(200, 'p')}}.dump()}}},
                {"playerData", {{"Gold", std::to_string(sequence * 7)}}},
                {"sequence", sequence}}
        .dump();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PORT [SECONDS] [PLAYERS]\n", argv[0]);
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const double seconds = argc > 2 ? std::atof(argv[2]) : 5.0;
    const int players = argc > 3 ? std::atoi(argv[3]) : 200;

    std::atomic<int> ready = 0, failedSignIns = 0;
    std::atomic<bool> go = false;
    std::atomic<long> refused = 0;
    std::mutex mutex;
    std::vector<double> latencies;
    std::vector<std::thread> threads;
    for (int i = 0; i < players; ++i)
        threads.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(30, 0);
            // One connection, as a game keeps between saves; without TCP_NODELAY its header and body
            // would go in two segments, the second held for the server's delayed ACK (40 ms).
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            Player p = SignIn(client);
            if (p.id.empty()) ++failedSignIns;
            ++ready;
            while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (p.id.empty()) return;
            httplib::Headers auth{{"Authorization", "Bearer " + p.token}};
            const std::string path = "/v1/players/" + p.id + "/snapshot";
            auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            std::vector<double> mine;
            for (int64_t sequence = 1; std::chrono::steady_clock::now() < until; ++sequence) {
                auto t0 = std::chrono::steady_clock::now();
                auto res = client.Post(path, auth, SaveBody(sequence), "application/json");
                if (!res || res->status != 200) {
                    ++refused;
                    continue;
                }
                mine.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
            std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    while (ready < players) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto start = std::chrono::steady_clock::now();
    go = true;
    for (auto& t : threads) t.join();
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (latencies.empty()) {
        std::fprintf(stderr, "no save answered (%d sign-ins failed)\n", failedSignIns.load());
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("saves, %d players: %zu in %.2f s: %.0f saves/s, p50 %.1f ms, p99 %.1f ms, %ld not 200, "
                "%d sign-ins failed\n",
                players, latencies.size(), took, latencies.size() / took, latencies[latencies.size() / 2],
                latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)], refused.load(),
                failedSignIns.load());
    return 0;
}
