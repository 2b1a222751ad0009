// Cost of a full save: what the main thread spends building the snapshot texts for one write (the
// goal is under a quarter of a 60 Hz frame, 4.17 ms), and, apart, what the worker thread spends
// committing it to SQLite with a full sync.
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/Have.h"
#include "Data/Stores/Info.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Stores/SaveTime.h"
#include "Data/Utils/StaticTables.h"
#include "Data/Utils/TableAssets.h"

#include "platform/Backend/LocalBackend.h"
#include "platform/Core/MainLoop.h"
#include "platform/GameServices/ServerAuthCode.h"

#include "BenchGoals.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace {

// The shipped tables and a new player's records, once.
void LoadPlayer() {
    // Shared by both benchmarks, so whichever runs first does the loading. The override root has
    // to be set before LoadAll, which reads the tables, and the player's records come last.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    TableAssets::SetOverrideRoot(IDLE_RPG_GENERATED_DIR);
    StaticTables::LoadAll();
    DbUserSetting::Set();
    PlayerData::LoadNewPlayer();
}

// Builds everything one save writes from the current records, so LoadPlayer must have run. The
// time is taken once and used both for the info object and for the "Time" entry, which keeps the
// two equal within a write.
Platform::SnapshotWrite BuildWrite(int64_t sequence) {
    Platform::SnapshotWrite write;
    const std::string time = SaveTime::FromUtc(std::chrono::system_clock::now()).ToJsonText();
    write.Objects[Stores::Info::Key] = Stores::Info::Get(time).ToJson();
    write.PlayerData[Stores::Have::WeaponsKey] = Stores::Have::GetWeapon();
    write.PlayerData[Stores::Have::AccessoriesKey] = Stores::Have::GetAccessory();
    write.PlayerData[Stores::Have::SkillsKey] = Stores::Have::GetSkill();
    write.PlayerData[Stores::Have::QuestsKey] = Stores::Have::GetQuest();
    write.PlayerData["Time"] = time;
    write.Sequence = sequence;
    return write;
}

void BM_SaveSnapshotOnTheMainThread(benchmark::State& state) {
    LoadPlayer();
    size_t bytes = 0;
    long long saves = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The sequence can stay at 1 because this write is never handed to a backend; only the
        // building of the texts is measured.
        auto write = BuildWrite(1);
        // Starts again from the info text in each iteration, so the counter shows the size of one
        // save. BuildWrite puts exactly one entry in Objects, which is why begin() is enough; the
        // keys themselves are not counted.
        bytes = write.Objects.begin()->second.size();
        for (const auto& [key, value] : write.PlayerData) bytes += value.size();
        benchmark::DoNotOptimize(write);
        ++saves;
    }
    // A mean over all iterations, kept by hand because the goal is checked in milliseconds. It
    // includes the small cost of adding up the sizes.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(saves);
    state.counters["snapshot_bytes"] = static_cast<double>(bytes);
    // The commit itself runs on the backend's worker thread (below).
    BenchGoals::Record("full save, main thread's part", ms, 1000.0 / 60 / 4, BenchGoals::Kind::AtMost, "ms");
}
BENCHMARK(BM_SaveSnapshotOnTheMainThread)->Unit(benchmark::kMicrosecond);

void BM_SaveCommitOnTheWorker(benchmark::State& state) {
    LoadPlayer();
    // The process id in the name keeps two runs at the same time out of each other's folder, and
    // remove_all clears what an earlier process with that id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("idle-rpg-savebench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Platform::MainLoop loop(Platform::MainLoop::Options{true, 1});
    Platform::LocalBackend::Options options;
    options.DataDir = dir.string();
    Platform::LocalBackend backend(loop, std::make_shared<Platform::BackendClock>(), options);
    std::string key = Platform::LoadOrCreateSigningKey((dir / "signin.key").string());
    backend.LoginWithServerAuthCode(
        "bench",
        Platform::ServerAuthCode::Issue(key, "beef", std::chrono::system_clock::now() + std::chrono::minutes(5), "01"),
        true, {}, {});
    // Lets the login finish before the timed loop, so its work is not charged to the first write.
    loop.Drain();
    int64_t sequence = 0;
    // Built once, outside the loop, so the iterations time the commit and not the building of
    // texts. The same texts are written each time; only the sequence moves on, 1, 2, 3 and so
    // forth.
    Platform::SnapshotWrite write = BuildWrite(0);
    for (auto _ : state) {
        write.Sequence = ++sequence;
        bool ok = false;
        // The callback holds a reference to ok, a local of this iteration, so Drain has to run
        // before the iteration ends. If the success callback has not run by then, ok is still
        // false and the benchmark reports an error.
        backend.WriteSnapshot(write, [&] { ok = true; }, {});
        loop.Drain();
        if (!ok) state.SkipWithError("the write failed");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveCommitOnTheWorker)->Unit(benchmark::kMillisecond);

} // namespace
