#pragma once

#include <string>

namespace Platform {

// Where the game's analytics events go. A real SDK can stand behind this.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name) = 0;
};

} // namespace Platform
