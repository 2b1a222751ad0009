#pragma once

#include <string>

namespace Platform {
class Analytics;
}

// The process-wide platform services the game's rules talk to. The start-up code sets them; until
// then (and in tests that set nothing) their calls do nothing.
class GameServices {
public:
    // Not owned: the caller keeps the object alive while it is set. nullptr unsets it.
    static void SetAnalytics(Platform::Analytics* analytics);
    static Platform::Analytics* Analytics();

    // Start-up: events from now on are appended to analytics.jsonl in dataDir (owned here).
    static void OpenAnalytics(const std::string& dataDir);

    // Logs one analytics event by name; dropped when no analytics is set.
    static void LogEvent(const std::string& name);
};
