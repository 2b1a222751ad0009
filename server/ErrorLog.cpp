#include "server/ErrorLog.h"

namespace Server {

ErrorLog::ErrorLog(Clock::duration interval, Sink sink) : _interval(interval), _sink(std::move(sink)) {}

ErrorLog::~ErrorLog() {
    if (_flusher.joinable()) {
        _flusher.request_stop();
        _wake.notify_all();
        _flusher.join();
    }
    Flush(Clock::time_point::max());
}

void ErrorLog::Report(const std::string& kind, const std::string& line, Clock::time_point now) {
    std::lock_guard lock(_mutex);
    auto it = _kinds.find(kind);
    if (it != _kinds.end() && now - it->second.since < _interval) {
        ++it->second.repeats;
        return;
    }
    if (it == _kinds.end() && _kinds.size() < MaxKinds) it = _kinds.emplace(kind, Kind{}).first;
    if (it != _kinds.end()) {
        if (it->second.repeats > 0)
            _sink(kind + " (" + std::to_string(it->second.repeats) + " more like it before this)");
        it->second = Kind{now, 0};
    }
    _sink(line);
}

void ErrorLog::Flush(Clock::time_point now) {
    std::lock_guard lock(_mutex);
    for (auto it = _kinds.begin(); it != _kinds.end();) {
        if (now - it->second.since < _interval) {
            ++it;
            continue;
        }
        if (it->second.repeats > 0) {
            auto seconds = std::chrono::duration_cast<std::chrono::seconds>(_interval).count();
            _sink(it->first + " (" + std::to_string(it->second.repeats) + " more like it in " +
                  std::to_string(seconds) + " s)");
        }
        it = _kinds.erase(it);
    }
}

void ErrorLog::FlushInBackground() {
    _flusher = std::jthread([this](std::stop_token stop) {
        std::mutex m;
        std::unique_lock lock(m);
        while (!stop.stop_requested()) {
            _wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
            Flush();
        }
    });
}

} // namespace Server
