#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Command-line options of idle-rpg.
struct AppOptions {
    bool headless = false;
    std::optional<double> seconds;                          // stop after this much game time
    std::optional<unsigned long long> seed;                 // random seed
    std::string dataDir;                                    // empty: the user's data folder
    std::string scriptFile;                                 // automation script, empty for none
    std::vector<std::pair<std::string, std::string>> prefs; // --pref KEY=VALUE, in order
    std::optional<std::string> now;                         // --now: the backend clock's start
    std::optional<double> simulateHours;                    // --simulate: play a new player this long
    std::string outDir;                                     // --out: where the simulation writes
    std::string backendUrl;                                 // --backend: a backend server, empty for the embedded one
    bool help = false;

    // Throws AppOptionsError naming the offending option.
    static AppOptions Parse(const std::vector<std::string>& args);
    static std::string Usage();
    static std::string DefaultDataDir();
};

class AppOptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
