#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Server {

// Errors alike are written once per interval with a count: a store that is down for a few seconds
// fails every request, and a line each would bury the log (and fill the disk) in an outage.
class ErrorLog {
public:
    using Clock = std::chrono::steady_clock;
    using Sink = std::function<void(const std::string& line)>;

    ErrorLog(Clock::duration interval, Sink sink);
    ~ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // `kind`: what makes errors alike; `line`: what is written for the first of them.
    void Report(const std::string& kind, const std::string& line, Clock::time_point now = Clock::now());
    // Writes how many more came of each kind whose interval has ended.
    void Flush(Clock::time_point now = Clock::now());
    // Flushes every interval from a thread of its own until destroyed.
    void FlushInBackground();

private:
    struct Kind {
        Clock::time_point since;
        size_t repeats = 0;
    };
    static constexpr size_t MaxKinds = 256; // more are written each time, uncounted

    Clock::duration _interval;
    Sink _sink;
    std::mutex _mutex;
    std::map<std::string, Kind> _kinds;
    std::condition_variable_any _wake;
    std::jthread _flusher;
};

} // namespace Server
