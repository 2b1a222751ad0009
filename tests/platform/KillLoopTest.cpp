#include "platform/Backend/LocalBackend.h"
#include "platform/Backend/SqliteDatabase.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ChildRun {
    int64_t lastAck = 0;
    int acks = 0;
};

// Starts the child, lets it save for `lifetime`, kills it with SIGKILL and returns the last
// sequence it reported as acknowledged. With `fromFirstAck` the lifetime counts from the child's
// first acknowledged save (waited for up to 10 s), so a loaded machine still kills mid-loop.
ChildRun SaveThenKill(const std::string& dir, std::chrono::microseconds lifetime, bool fromFirstAck) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(SAVE_LOOP_CHILD, SAVE_LOOP_CHILD, dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string out;
    bool waitingForAck = fromFirstAck;
    auto deadline = std::chrono::steady_clock::now() + (waitingForAck ? std::chrono::seconds(10) : lifetime);
    char buffer[4096];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
        if (waitingForAck && out.find("ack") != std::string::npos) {
            waitingForAck = false;
            deadline = std::chrono::steady_clock::now() + lifetime;
        }
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Whatever it printed before it died was acknowledged too.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    if (WIFEXITED(status))
        throw std::runtime_error("the child ended by itself with code " + std::to_string(WEXITSTATUS(status)));
    ChildRun run;
    std::istringstream lines(out);
    for (std::string word; lines >> word;) {
        if (word != "ack") continue;
        lines >> run.lastAck;
        ++run.acks;
    }
    return run;
}

} // namespace

// The kill loop: a process saving in a loop is killed at random moments, again and again. Every
// reopen must find the last acknowledged save or a later one, both halves from the same write, a
// database that passes its integrity check, and preferences and analytics that still read.
TEST(KillLoop, EveryReopenFindsTheLastAcknowledgedSaveWhole) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("idle-rpg-killloop-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::mt19937 random(20261225);
    // Mostly mid-loop (timed from the first save); every eighth kill during start-up (before the
    // first save, or even the sign-in).
    std::uniform_int_distribution<int> lifetimeUs(3'000, 90'000);

    constexpr int Kills = 200;
    int64_t acknowledged = 0;
    int totalAcks = 0, killsAfterAck = 0;
    auto started = std::chrono::steady_clock::now();
    for (int k = 0; k < Kills; ++k) {
        ChildRun run = SaveThenKill(dir.string(), std::chrono::microseconds(lifetimeUs(random)), k % 8 != 0);
        if (run.acks > 0) {
            ASSERT_GT(run.lastAck, acknowledged) << "kill " << k << ": sequences went backwards";
            acknowledged = run.lastAck;
            totalAcks += run.acks;
            ++killsAfterAck;
        }

        Platform::SqliteDatabase db((dir / "backend.db").string());
        {
            Platform::SqliteDatabase::Statement check(db, "PRAGMA integrity_check");
            ASSERT_TRUE(check.Step());
            ASSERT_EQ(check.Text(0), "ok") << "kill " << k;
        }
        {
            // Killed between two steps of the schema's migration: each step is whole, the next run goes on.
            Platform::SqliteDatabase::Statement version(db, "PRAGMA user_version");
            version.Step();
            if (version.Int(0) < Platform::LocalBackend::SchemaVersion) {
                ASSERT_EQ(acknowledged, 0) << "kill " << k << ": a save came before the schema was complete";
                continue;
            }
        }
        Platform::SqliteDatabase::Statement player(db, "SELECT id, save_sequence FROM players");
        if (!player.Step()) {
            ASSERT_EQ(acknowledged, 0) << "kill " << k << ": the player is gone";
            continue;
        }
        const std::string id = player.Text(0);
        const int64_t stored = player.Int(1);
        ASSERT_GE(stored, acknowledged) << "kill " << k << ": an acknowledged save is lost";
        if (stored == 0) continue;
        Platform::SqliteDatabase::Statement info(db, "SELECT json FROM entity_objects WHERE player_id = ?");
        info.Bind(1, id);
        ASSERT_TRUE(info.Step());
        auto infoJson = nlohmann::json::parse(info.Text(0));
        ASSERT_EQ(infoJson["seq"].get<int64_t>(), stored) << "kill " << k;
        Platform::SqliteDatabase::Statement data(db, "SELECT key, value FROM player_data WHERE player_id = ?");
        data.Bind(1, id);
        std::map<std::string, std::string> values;
        while (data.Step()) values[data.Text(0)] = data.Text(1);
        const std::string n = std::to_string(stored);
        ASSERT_EQ(values["Weapons"], "[" + n + "]") << "kill " << k << ": the halves come from different writes";
        ASSERT_EQ(values["Quests"], "[" + n + "]");
        ASSERT_EQ(values["Time"], "\"" + n + "\"");

        // The preferences were written after the acknowledgement: the file reads whole.
        if (acknowledged > 0) {
            std::ifstream prefs(dir / "prefs.json");
            nlohmann::json p = nlohmann::json::parse(prefs);
            ASSERT_GE(p["int"]["loop"].get<int64_t>(), acknowledged) << "kill " << k;
        }
        for (const auto& entry : fs::directory_iterator(dir))
            ASSERT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
                << "kill " << k << ": " << entry.path();
        // Every analytics line is whole; the last one names the last acknowledged save or a later one.
        std::ifstream analytics(dir / "analytics.jsonl");
        int64_t lastEvent = 0;
        for (std::string line; std::getline(analytics, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << "kill " << k << ": a torn analytics line: " << line;
            lastEvent = std::stoll(j["name"].get<std::string>().substr(4));
        }
        ASSERT_GE(lastEvent, acknowledged);
    }
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("kill loop: %d kills in %.1f s, %d kills after at least one acknowledged save, %d saves "
                "acknowledged, last sequence %lld\n",
                Kills, seconds, killsAfterAck, totalAcks, static_cast<long long>(acknowledged));
    EXPECT_GT(killsAfterAck, Kills / 2) << "too few kills landed mid-loop to mean anything";
    fs::remove_all(dir);
}
