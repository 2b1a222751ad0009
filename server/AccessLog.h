#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Server {

// One line a request, appended to a file by a thread of its own: a request only adds its line to
// a buffer, written out within a second. A write that fails is reported once (until one succeeds
// again) and its lines are dropped; the server serves on.
class AccessLog {
public:
    using Report = std::function<void(const std::string& line)>;
    struct Entry {
        std::chrono::system_clock::time_point Time;
        std::string Address, Method, Path;
        int Status = 0;
        size_t Bytes = 0;
        std::chrono::microseconds Duration{0};
    };

    // Throws std::runtime_error when `path` cannot be opened for appending.
    AccessLog(const std::string& path, Report report);
    ~AccessLog();
    AccessLog(const AccessLog&) = delete;
    AccessLog& operator=(const AccessLog&) = delete;

    void Add(const Entry& e);
    // "2027-01-04T02:03:04.567Z 127.0.0.1 GET /v1/players/ID/objects 200 123 456": the path
    // without its query, a byte outside printable ASCII (or a '%') as %XX, so a line stays one.
    static std::string Line(const Entry& e);

private:
    void Write();

    static constexpr size_t WakeBytes = 64 * 1024; // written sooner than the second past this

    std::string _path;
    Report _report;
    std::FILE* _file;
    std::mutex _mutex;
    std::string _pending;
    bool _failing = false; // reported, and not written since
    std::condition_variable_any _wake;
    std::mutex _writeMutex;
    std::jthread _writer;
};

} // namespace Server
