#pragma once

#include <string>
#include <vector>

#include "platform/Analytics/Analytics.h"

// Keeps every event name, in order.
class RecordingAnalytics : public Platform::Analytics {
public:
    void LogEvent(const std::string& name) override { Names.push_back(name); }
    std::vector<std::string> Names;
};
