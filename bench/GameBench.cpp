// Whole-game figures, each from runs of the built game in its own process: start to the login
// screen's ready state, headless game seconds per second of one core in a battle, and the peak
// memory of an hour's battle.
#include "BenchGoals.h"
#include "GameRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

constexpr double StartBudgetSeconds = 0.5; // a tenth of the 5 s that phone stores count as slow
constexpr double HeadlessBudget = 2000;    // game seconds per second
constexpr double PeakBudgetMib = 256;      // a quarter of a GiB

// Best of a few runs: the machine may be busy with other work.
template <typename F>
GameRun Best(int runs, F better, const std::vector<std::string>& args, const std::string& script = "") {
    GameRun best;
    for (int i = 0; i < runs; ++i) {
        GameRun run = GameRun::Start(args, script);
        if (run.ExitCode != 0) return run;
        if (i == 0 || better(run, best)) best = run;
    }
    return best;
}

bool Leaner(const GameRun& a, const GameRun& b) { return a.CpuSeconds < b.CpuSeconds; }

// The process from its start until the login offers "touch to start" (its log line says when,
// to the millisecond).
void BM_StartToLoginReady(benchmark::State& state) {
    constexpr const char* Ready = "login: touch to start";
    for (auto _ : state) {
        double best = -1;
        for (int i = 0; i < 5; ++i) {
            GameRun run = GameRun::Start({"--seed", "7"}, "wait 2\nexpect /ui/login == \"ready\"\nquit\n");
            const double seconds = run.SecondsToLogLine(Ready);
            if (run.ExitCode != 0 || seconds < 0) {
                state.SkipWithError(("the login was not ready: " + run.Output).c_str());
                return;
            }
            if (best < 0 || seconds < best) best = seconds;
        }
        state.counters["ms"] = best * 1000;
        BenchGoals::Record("start to the login's ready state", best, StartBudgetSeconds, BenchGoals::Kind::AtMost, "s");
    }
}
BENCHMARK(BM_StartToLoginReady)->Iterations(1)->Unit(benchmark::kMillisecond);

// An unattended new player fights for an hour of game time. The battle's pace is the difference
// between that run and a one-minute run (both pay the same start-up), per second of processor
// time: one core, whatever else the machine is doing.
void BM_HourOfHeadlessBattle(benchmark::State& state) {
    for (auto _ : state) {
        GameRun minute = Best(2, Leaner, {"--seed", "7", "--seconds", "60"});
        GameRun hour = Best(2, Leaner, {"--seed", "7", "--seconds", "3600"});
        if (minute.ExitCode != 0 || hour.ExitCode != 0) {
            state.SkipWithError(("the headless run failed: " + minute.Output + hour.Output).c_str());
            return;
        }
        if (hour.PeakKib < 0) {
            state.SkipWithError("the hour's run wrote no peak memory figure");
            return;
        }
        const double pace = (3600.0 - 60.0) / std::max(1e-6, hour.CpuSeconds - minute.CpuSeconds);
        state.counters["startup_and_minute_cpu_s"] = minute.CpuSeconds;
        state.counters["hour_cpu_s"] = hour.CpuSeconds;
        state.counters["hour_wall_s"] = hour.WallSeconds;
        state.counters["peak_mib"] = static_cast<double>(hour.PeakKib) / 1024.0;
        BenchGoals::Record("headless game seconds per second, battle", pace, HeadlessBudget, BenchGoals::Kind::AtLeast,
                           "x real time");
        BenchGoals::Record("headless game seconds per second, whole hour", 3600.0 / hour.CpuSeconds, HeadlessBudget,
                           BenchGoals::Kind::AtLeast, "x real time, start-up included");
        BenchGoals::Record("peak memory of an hour's battle", static_cast<double>(hour.PeakKib) / 1024.0, PeakBudgetMib,
                           BenchGoals::Kind::AtMost, "MiB");
    }
}
BENCHMARK(BM_HourOfHeadlessBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
