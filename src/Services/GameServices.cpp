#include "Services/GameServices.h"

#include "platform/Analytics/JsonLinesAnalytics.h"

namespace {
Platform::Analytics* g_analytics = nullptr;
// Never destroyed: events logged while the world is torn down at exit still have somewhere to go.
Platform::Analytics* g_owned = nullptr;
} // namespace

void GameServices::SetAnalytics(Platform::Analytics* analytics) { g_analytics = analytics; }

Platform::Analytics* GameServices::Analytics() { return g_analytics; }

void GameServices::OpenAnalytics(const std::string& dataDir) {
    Platform::Analytics* previous = g_owned;
    g_owned = new Platform::JsonLinesAnalytics(dataDir);
    g_analytics = g_owned;
    delete previous; // only once nothing points at it
}

void GameServices::LogEvent(const std::string& name) {
    if (g_analytics) g_analytics->LogEvent(name);
}
