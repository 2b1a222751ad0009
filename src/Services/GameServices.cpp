#include "Services/GameServices.h"

#include <memory>

#include "platform/Analytics/JsonLinesAnalytics.h"

namespace {
Platform::Analytics* g_analytics = nullptr;
std::unique_ptr<Platform::Analytics> g_owned;
} // namespace

void GameServices::SetAnalytics(Platform::Analytics* analytics) { g_analytics = analytics; }

Platform::Analytics* GameServices::Analytics() { return g_analytics; }

void GameServices::OpenAnalytics(const std::string& dataDir) {
    auto analytics = std::make_unique<Platform::JsonLinesAnalytics>(dataDir);
    g_analytics = analytics.get();
    g_owned = std::move(analytics); // the previous owned one goes only after nothing points at it
}

void GameServices::LogEvent(const std::string& name) {
    if (g_analytics) g_analytics->LogEvent(name);
}
