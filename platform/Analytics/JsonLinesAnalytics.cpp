/*
 * Writes each event as its own line of JSON, opening and closing the file within the call, so no
 * handle is held between events.
 */
#include "platform/Analytics/JsonLinesAnalytics.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Platform {

JsonLinesAnalytics::JsonLinesAnalytics(std::string dataDir)
    : _path((std::filesystem::path(dataDir) / "analytics.jsonl").string()) {
    // The error-code overload keeps a failed folder creation from throwing; the first failed write
    // reports it instead.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
}

void JsonLinesAnalytics::LogEvent(const std::string& name) {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    nlohmann::json line = {{"name", name}, {"time", ms}};
    std::lock_guard lock(_mutex);
    std::ofstream out(_path, std::ios::app);
    out << line.dump() << '\n';
    // Flushed before the test below, since an error in a buffered write may show only then.
    out.flush();
    // Events are worth little one by one; say once that they are being lost, not at every event.
    if (!out && !_failureReported) {
        _failureReported = true;
        std::fprintf(stderr, "[warning] cannot write analytics to %s: %s\n", _path.c_str(), std::strerror(errno));
    }
}

} // namespace Platform
