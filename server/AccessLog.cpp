#include "server/AccessLog.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace Server {

AccessLog::AccessLog(const std::string& path, Report report)
    : _path(path), _report(std::move(report)), _file(std::fopen(path.c_str(), "ae")) {
    if (!_file) throw std::runtime_error("the access log " + path + " cannot be opened: " + std::strerror(errno));
    _writer = std::jthread([this](std::stop_token stop) {
        std::mutex m;
        std::unique_lock lock(m);
        while (!stop.stop_requested()) {
            _wake.wait_for(lock, stop, std::chrono::seconds(1), [this] {
                std::lock_guard pending(_mutex);
                return _pending.size() >= WakeBytes;
            });
            Write();
        }
    });
}

AccessLog::~AccessLog() {
    _writer.request_stop();
    _wake.notify_all();
    _writer.join();
    Write();
    std::fclose(_file);
}

std::string AccessLog::Line(const Entry& e) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(e.Time.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char date[32], time[48];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(time, sizeof time, "%s.%03dZ", date, static_cast<int>(ms % 1000));
    std::string path;
    for (unsigned char c : e.Path.substr(0, e.Path.find('?'))) {
        if (c > 0x20 && c < 0x7f && c != '%') {
            path += static_cast<char>(c);
            continue;
        }
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        path += hex;
    }
    return std::string(time) + " " + (e.Address.empty() ? "-" : e.Address) + " " + (e.Method.empty() ? "-" : e.Method) +
           " " + (path.empty() ? "-" : path) + " " + std::to_string(e.Status) + " " + std::to_string(e.Bytes) + " " +
           std::to_string(e.Duration.count()) + "\n";
}

void AccessLog::Add(const Entry& e) {
    std::string line = Line(e);
    bool wake = false;
    {
        std::lock_guard lock(_mutex);
        _pending += line;
        wake = _pending.size() >= WakeBytes;
    }
    if (wake) _wake.notify_one();
}

void AccessLog::Write() {
    std::lock_guard writing(_writeMutex);
    std::string lines;
    {
        std::lock_guard lock(_mutex);
        lines.swap(_pending);
    }
    if (lines.empty()) return;
    errno = 0;
    bool written = std::fwrite(lines.data(), 1, lines.size(), _file) == lines.size() && std::fflush(_file) == 0;
    if (written) {
        _failing = false;
        return;
    }
    std::string why = errno ? std::strerror(errno) : "short write";
    std::clearerr(_file);
    if (_failing) return;
    _failing = true;
    _report("[error] the access log " + _path + " cannot be written (" + why + "): its lines are dropped");
}

} // namespace Server
