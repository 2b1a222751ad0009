#include "GameRun.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

GameRun GameRun::Start(const std::vector<std::string>& args, const std::string& script) {
    static int runs = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("idle-rpg-bench-run-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::vector<std::string> argv{IDLE_RPG_GAME_BINARY, "--headless", "--data-dir", (dir / "data").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    if (!script.empty()) {
        std::ofstream(dir / "script.txt") << script;
        argv.push_back("--script");
        argv.push_back((dir / "script.txt").string());
    }
    const std::string outPath = (dir / "out.txt").string();
    const std::string peakPath = (dir / "peak.txt").string();

    const auto started = std::chrono::system_clock::now();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start the game: fork failed");
    if (child == 0) {
        std::vector<char*> cargs;
        for (auto& a : argv) cargs.push_back(a.data());
        cargs.push_back(nullptr);
        if (std::freopen(outPath.c_str(), "w", stdout) == nullptr) ::_exit(126);
        ::dup2(::fileno(stdout), 2);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // wait4's ru_maxrss would count this benchmark's pages at the fork: the game writes its own.
        ::setenv("LD_PRELOAD", IDLE_RPG_PEAK_PROBE, 1);
        ::setenv("IDLE_RPG_PEAK_FILE", peakPath.c_str(), 1);
        ::execv(cargs[0], cargs.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) throw std::runtime_error("lost the game's process");
    GameRun run;
    run._started = started;
    run.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    run.CpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    if (std::ifstream peak(peakPath); !(peak >> run.PeakKib)) run.PeakKib = -1;
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(outPath);
    std::stringstream text;
    text << in.rdbuf();
    run.Output = text.str();
    std::ifstream log(dir / "data" / "log.txt");
    std::stringstream logText;
    logText << log.rdbuf();
    run.Log = logText.str();
    std::filesystem::remove_all(dir);
    return run;
}

// Uses the first line containing the text; returns -1 if none does or its timestamp cannot be
// parsed.
double GameRun::SecondsToLogLine(const std::string& text) const {
    // Lines start "2026-12-25T05:59:03.647Z [info] ...", in UTC.
    std::istringstream lines(Log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(text) == std::string::npos) continue;
        std::tm tm{};
        int millis = 0;
        if (std::sscanf(line.c_str(), "%d-%d-%dT%d:%d:%d.%dZ", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                        &tm.tm_min, &tm.tm_sec, &millis) != 7)
            return -1;
        // tm counts years from 1900 and months from 0: 2026-12 becomes 126 and 11.
        tm.tm_year -= 1900;
        tm.tm_mon -= 1;
        const auto at = std::chrono::system_clock::from_time_t(::timegm(&tm)) + std::chrono::milliseconds(millis);
        return std::chrono::duration<double>(at - _started).count();
    }
    return -1;
}
