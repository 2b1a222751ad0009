#pragma once

#include <chrono>
#include <string>
#include <vector>

// Runs the built game as its own process (headless, in a fresh data folder) and reports what
// the run cost: the whole-game figures of the benchmarks.
struct GameRun {
    double WallSeconds = 0;
    double CpuSeconds = 0; // user and system time of every thread of the run
    long PeakKib = -1;     // the game process's own peak resident memory (VmHWM); -1 unknown
    int ExitCode = -1;
    std::string Output; // what the game printed (both streams)
    std::string Log;    // the game's log.txt

    // Seconds from the start of the process to the first log line holding text (negative
    // when there is none).
    double SecondsToLogLine(const std::string& text) const;

    // args follow "--headless --data-dir <fresh folder>"; script, when not empty, is written to
    // a file and passed with --script.
    static GameRun Start(const std::vector<std::string>& args, const std::string& script = "");

private:
    std::chrono::system_clock::time_point _started;
};
