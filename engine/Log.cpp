/*
 * Writes each message to stderr if its level is high enough, and to a log file, whatever its
 * level, when one is open. The level functions go through Write; one mutex guards the file and the
 * console level, so lines from several threads do not mix.
 */
#include "engine/Log.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace Engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    Log::Level consoleLevel = Log::Level::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(Log::Level level) {
    switch (level) {
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    case Log::Level::Error: return "error";
    }
    return "info";
}

} // namespace

void Log::Info(std::string_view message) { Write(Level::Info, message); }
void Log::Warning(std::string_view message) { Write(Level::Warning, message); }
void Log::Error(std::string_view message) { Write(Level::Error, message); }

void Log::Write(Level level, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (level >= s.consoleLevel) {
        // A string_view need not end in a zero byte, so the length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file.is_open()) {
        auto now = std::chrono::system_clock::now();
        // Counts milliseconds since the clock's epoch, whatever the name says.
        auto secs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
        s.file << secs << " [" << LevelName(level) << "] " << message << '\n';
        s.file.flush();
    }
}

void Log::OpenFile(const std::string& dataDir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // With an error code a failure here throws nothing; if the file then can't be opened, Write
    // just skips it.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // An ofstream that is already open refuses a second open.
    if (s.file.is_open()) s.file.close();
    s.file.open(std::filesystem::path(dataDir) / "log.txt", std::ios::app);
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
}

void Log::SetConsoleLevel(Level level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

} // namespace Engine
