/*
 * Logs two events to a fresh folder, then reads the file back line by line to check that each is a
 * JSON object with a name and a positive time.
 */
#include "platform/Analytics/JsonLinesAnalytics.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(JsonLinesAnalytics, AppendsOneJsonLinePerEventInOrder) {
    auto dir = std::filesystem::temp_directory_path() / ("analytics-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        Platform::JsonLinesAnalytics analytics(dir.string());
        analytics.LogEvent("FirstLogin");
        analytics.LogEvent("Stage10");
    }
    // Read after the inner scope has destroyed the logger, so its destructor has already run. A
    // torn line would make parse throw.
    std::ifstream in(dir / "analytics.jsonl");
    std::string line;
    std::vector<std::string> names;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line);
        names.push_back(j.at("name").get<std::string>());
        EXPECT_GT(j.at("time").get<long long>(), 0);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"FirstLogin", "Stage10"}));
    std::filesystem::remove_all(dir);
}
