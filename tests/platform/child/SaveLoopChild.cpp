// save_loop_child DATA_DIR: signs in to the backend in DATA_DIR and saves snapshots in a loop until
// it is killed. After each acknowledged save it records the sequence in the preferences and the
// analytics file, then prints "ack N". The kill-loop test kills it at random moments.
#include "platform/Analytics/JsonLinesAnalytics.h"
#include "platform/Backend/LocalBackend.h"
#include "platform/Core/MainLoop.h"
#include "platform/GameServices/ServerAuthCode.h"

#include "engine/System/Prefs.h"

#include <cstdio>
#include <filesystem>
#include <string>

// Returns 2 for wrong arguments and 3 when signing in, loading or saving fails. The save loop has
// no normal end, so any exit by itself means an error.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_loop_child DATA_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    Engine::Prefs::Open(dir);
    Platform::JsonLinesAnalytics analytics(dir);
    Platform::MainLoop loop(Platform::MainLoop::Options{true, 1});
    auto clock = std::make_shared<Platform::BackendClock>();
    Platform::LocalBackend::Options options;
    options.DataDir = dir;
    options.ServedTitleId = "KILLTEST";
    Platform::LocalBackend backend(loop, clock, options);

    // Shared by all backend calls. Login is given no success callback, so an empty string after
    // Drain is the sign that both startup requests worked.
    std::string failure;
    auto onError = [&](const Platform::BackendError& e) { failure = e.Message; };
    std::string key = Platform::LoadOrCreateSigningKey((std::filesystem::path(dir) / "signin.key").string());
    std::string code = Platform::ServerAuthCode::Issue(key, "c0ffee", clock->Now() + std::chrono::minutes(5),
                                                       Platform::ServerAuthCode::RandomHex(16));
    backend.LoginWithServerAuthCode("KILLTEST", code, true, {}, onError);
    // Continues from the stored sequence after a restart: if 41 was saved, the first write is 42.
    // Starting again from 1 would send sequences older than the stored one.
    int64_t seq = 0;
    backend.GetEntityObjects([&](const Platform::EntityObjectsResult& r) { seq = r.SaveSequence; }, onError);
    loop.Drain();
    if (!failure.empty()) {
        std::fprintf(stderr, "save_loop_child: %s\n", failure.c_str());
        return 3;
    }
    for (;;) {
        ++seq;
        const std::string n = std::to_string(seq);
        Platform::SnapshotWrite write;
        // Every part carries the same number, so a mixed snapshot would show. For 7 the gold is
        // 7000, Weapons is [7] and Time is "7".
        write.Objects["Info"] = "{\"seq\":" + n + ",\"gold\":" + n + "000}";
        write.PlayerData["Weapons"] = "[" + n + "]";
        write.PlayerData["Quests"] = "[" + n + "]";
        write.PlayerData["Time"] = "\"" + n + "\"";
        write.Sequence = seq;
        bool acked = false;
        backend.WriteSnapshot(
            write, [&] { acked = true; }, onError);
        loop.Drain();
        if (!acked) {
            std::fprintf(stderr, "save_loop_child: %s\n", failure.c_str());
            return 3;
        }
        // Done only after the acknowledgement, so a kill in between can leave these records behind
        // the store but not ahead of it.
        Engine::Prefs::SetInt("loop", static_cast<int32_t>(seq));
        analytics.LogEvent("Save" + n);
        std::printf("ack %lld\n", static_cast<long long>(seq));
        // Output to a pipe is buffered; without the flush a kill would lose acknowledgements
        // already printed.
        std::fflush(stdout);
    }
}
