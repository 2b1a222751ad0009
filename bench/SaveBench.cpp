// Cost of a full save: what the main thread spends building the snapshot texts for one write (the
// goal is under a quarter of a 60 Hz frame, 4.17 ms), and, apart, what the worker thread spends
// committing it to SQLite with a full sync.
//
// Then the snapshot's texts (the "Info" object and the four lists) read into the snapshot classes
// and written from them, beside RapidJSON alone on the same bytes: a parse into its document and a
// walk of every value, and its writer writing those documents back. The goal: the game's reader
// and writer each within twice the reference.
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
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string>
#include <unistd.h>
#include <vector>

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
    loop.Drain();
    int64_t sequence = 0;
    Platform::SnapshotWrite write = BuildWrite(0);
    for (auto _ : state) {
        write.Sequence = ++sequence;
        bool ok = false;
        backend.WriteSnapshot(write, [&] { ok = true; }, {});
        loop.Drain();
        if (!ok) state.SkipWithError("the write failed");
    }
    // Thousands of saves in: SQLite's log must have been folded back into the database, or every
    // later save searches a longer one (a day-long session slows down).
    std::error_code ec;
    const auto log = std::filesystem::file_size(dir / "backend.db-wal", ec);
    state.counters["saves"] = static_cast<double>(sequence);
    if (!ec && sequence >= 1000)
        BenchGoals::Record("save log after 1,000 saves or more", static_cast<double>(log) / (1 << 20), 8,
                           BenchGoals::Kind::AtMost, "MiB");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveCommitOnTheWorker)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

struct Snapshot {
    std::string Info, Weapons, Accessories, Skills, Quests;
    std::vector<const std::string*> Texts() const { return {&Info, &Weapons, &Accessories, &Skills, &Quests}; }
};

// The time every snapshot below is saved at.
const std::string& SavedAt() {
    static const std::string time = SaveTime::FromUtc(std::chrono::system_clock::now()).ToJsonText();
    return time;
}

Snapshot Take() {
    return {Stores::Info::Get(SavedAt()).ToJson(), Stores::Have::GetWeapon(), Stores::Have::GetAccessory(),
            Stores::Have::GetSkill(), Stores::Have::GetQuest()};
}

// A new player's snapshot on the shipped tables, as the save writes it.
const Snapshot& TheSnapshot() {
    LoadPlayer();
    static const Snapshot snapshot = Take();
    return snapshot;
}

double Bytes(const Snapshot& s) {
    double bytes = 0;
    for (const std::string* text : s.Texts()) bytes += static_cast<double>(text->size());
    return bytes;
}

// Microseconds per pass of each reference, once measured.
double g_referenceReadUs = 0;
double g_referenceWriteUs = 0;

template <typename Body>
double MicrosecondsPerPass(benchmark::State& state, Body&& body) {
    long long passes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        body();
        ++passes;
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           static_cast<double>(passes);
}

// Every value visited, as a typed walk would.
int64_t Walk(const rapidjson::Value& v) {
    if (v.IsObject()) {
        int64_t sum = 0;
        for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) sum += Walk(m->value) + m->name.GetStringLength();
        return sum;
    }
    if (v.IsArray()) {
        int64_t sum = 0;
        for (const rapidjson::Value& e : v.GetArray()) sum += Walk(e);
        return sum;
    }
    if (v.IsInt64()) return v.GetInt64();
    if (v.IsBool()) return v.GetBool() ? 1 : 0;
    if (v.IsString()) return v.GetStringLength();
    return 0;
}

void BM_SnapshotReadRapidJsonReference(benchmark::State& state) {
    const Snapshot& s = TheSnapshot();
    g_referenceReadUs = MicrosecondsPerPass(state, [&] {
        int64_t sum = 0;
        for (const std::string* text : s.Texts()) {
            rapidjson::Document document;
            document.Parse(text->data(), text->size());
            sum += Walk(document);
        }
        benchmark::DoNotOptimize(sum);
    });
    state.counters["snapshot_bytes"] = Bytes(s);
}
BENCHMARK(BM_SnapshotReadRapidJsonReference)->Unit(benchmark::kMicrosecond);

void BM_SnapshotRead(benchmark::State& state) {
    const Snapshot& s = TheSnapshot();
    const double us = MicrosecondsPerPass(state, [&] {
        auto info = Stores::Info::FromJson(s.Info);
        auto have = Stores::Have::FromJson(s.Weapons, s.Accessories, s.Skills, s.Quests);
        benchmark::DoNotOptimize(info);
        benchmark::DoNotOptimize(have);
    });
    state.counters["snapshot_bytes"] = Bytes(s);
    if (g_referenceReadUs > 0)
        BenchGoals::Record("snapshot read, of twice RapidJSON's", us, 2 * g_referenceReadUs, BenchGoals::Kind::AtMost,
                           "us");
}
BENCHMARK(BM_SnapshotRead)->Unit(benchmark::kMicrosecond);

void BM_SnapshotWriteRapidJsonReference(benchmark::State& state) {
    const Snapshot& s = TheSnapshot();
    std::vector<rapidjson::Document> documents(5);
    const auto texts = s.Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) documents[i].Parse(texts[i]->data(), texts[i]->size());
    size_t written = 0;
    g_referenceWriteUs = MicrosecondsPerPass(state, [&] {
        written = 0;
        for (const rapidjson::Document& document : documents) {
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            document.Accept(writer);
            std::string text(buffer.GetString(), buffer.GetSize());
            written += text.size();
            benchmark::DoNotOptimize(text);
        }
    });
    if (static_cast<double>(written) != Bytes(s)) state.SkipWithError("RapidJSON wrote other bytes");
}
BENCHMARK(BM_SnapshotWriteRapidJsonReference)->Unit(benchmark::kMicrosecond);

// What the save writes: the snapshot classes from the records, then their texts.
void BM_SnapshotWrite(benchmark::State& state) {
    const Snapshot& s = TheSnapshot();
    Snapshot written;
    const double us = MicrosecondsPerPass(state, [&] {
        written = Take();
        benchmark::DoNotOptimize(written);
    });
    if (written.Texts().size() != s.Texts().size() || written.Info != s.Info || written.Quests != s.Quests)
        state.SkipWithError("the snapshot changed");
    if (g_referenceWriteUs > 0)
        BenchGoals::Record("snapshot write, of twice RapidJSON's", us, 2 * g_referenceWriteUs, BenchGoals::Kind::AtMost,
                           "us");
}
BENCHMARK(BM_SnapshotWrite)->Unit(benchmark::kMicrosecond);

} // namespace
