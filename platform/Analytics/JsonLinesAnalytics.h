#pragma once

#include "platform/Analytics/Analytics.h"

#include <mutex>
#include <string>

namespace Platform {

// Appends one JSON line per event ({"name":..., "time":...}) to analytics.jsonl in the data folder.
class JsonLinesAnalytics final : public Analytics {
public:
    explicit JsonLinesAnalytics(std::string dataDir);
    void LogEvent(const std::string& name) override;
    const std::string& FilePath() const { return _path; }

private:
    std::string _path;
    std::mutex _mutex;
    bool _failureReported = false;
};

} // namespace Platform
