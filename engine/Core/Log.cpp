/*
 * Writes each message to stderr and, while a file is open, to that file, and counts the errors.
 * Everything goes through Write, and one state built on first use holds the file, the console
 * level and the count. Each public operation that touches this state takes its mutex, so lines
 * from different threads do not mix and the count stays exact.
 */
#include "engine/Core/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace Engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    Log::Level consoleLevel = Log::Level::Info;
    long long errors = 0;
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

// UTC wall time with milliseconds, e.g. 2026-12-23T18:15:02.123Z.
std::string Timestamp() {
    auto now = std::chrono::system_clock::now();
    // The remainder keeps only the part within the second: 5123 ms since the epoch gives 123.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return text;
}

} // namespace

void Log::Info(std::string_view message) { Write(Level::Info, message); }
void Log::Warning(std::string_view message) { Write(Level::Warning, message); }
void Log::Error(std::string_view message) { Write(Level::Error, message); }

void Log::Write(Level level, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Counted before any output, so the total does not depend on the console level or on a file
    // being open.
    if (level == Level::Error) ++s.errors;
    // Relies on the enum running from least to most severe: with Warning set, Info (0) is below 1
    // and skipped here, yet still reaches the file.
    if (level >= s.consoleLevel) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file.is_open()) {
        s.file << Timestamp() << " [" << LevelName(level) << "] " << message << '\n';
        // Flushed per line so that the last messages are not left in the stream's buffer if the
        // process dies.
        s.file.flush();
    }
}

void Log::OpenFile(const std::string& dataDir) {
    auto& s = State();
    // Held until the return, so the failure below is printed directly: Log::Warning would lock
    // this same non-recursive mutex again.
    std::lock_guard lock(s.mutex);
    // Takes the error instead of an exception; if the folder could not be made, the open below
    // fails and reports it.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // Opening a stream that already has a file fails, so a second call must close the first one.
    if (s.file.is_open()) s.file.close();
    const auto path = std::filesystem::path(dataDir) / "log.txt";
    s.file.open(path, std::ios::app);
    // The console still gets every line; say once that the file will not.
    if (!s.file.is_open())
        std::fprintf(stderr, "[warning] cannot write the log file %s: %s\n", path.string().c_str(),
                     std::strerror(errno));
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

namespace Engine {

long long Log::ErrorCount() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.errors;
}

void Log::ResetErrorCount() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.errors = 0;
}

} // namespace Engine
