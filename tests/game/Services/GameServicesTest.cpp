/*
 * Sends named events through GameServices and checks where they arrive: nowhere without a
 * receiver, in a recorder held in memory, or in a file in the data folder. The receiver is shared
 * by the whole process, so both tests set it back to null before they end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Services/GameServices.h"
#include "platform/Analytics/Analytics.h"

namespace {

// Keeps the names in order of arrival, so one comparison shows lost, extra and swapped events.
class Recorder : public Platform::Analytics {
public:
    void LogEvent(const std::string& name) override { Names.push_back(name); }
    std::vector<std::string> Names;
};

} // namespace

TEST(GameServices, EventsGoToTheSetAnalyticsAndAreDroppedWithoutOne) {
    GameServices::SetAnalytics(nullptr);
    GameServices::LogEvent("Lost"); // nowhere to go: dropped, no failure

    Recorder recorder;
    GameServices::SetAnalytics(&recorder);
    EXPECT_EQ(GameServices::Analytics(), &recorder);
    GameServices::LogEvent("Stage10");
    GameServices::LogEvent("Level007");
    // GameServices holds a plain pointer to the recorder, so it is detached before the recorder
    // goes out of scope.
    GameServices::SetAnalytics(nullptr);
    GameServices::LogEvent("AfterUnset");

    EXPECT_EQ(recorder.Names, (std::vector<std::string>{"Stage10", "Level007"}));
}

TEST(GameServices, OpenAnalyticsAppendsEventsToTheDataFolder) {
    auto dir = std::filesystem::temp_directory_path() / ("idle_rpg_services_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    GameServices::OpenAnalytics(dir.string());
    GameServices::LogEvent("FirstLogin");
    GameServices::LogEvent("GetWeapon26");
    GameServices::SetAnalytics(nullptr);

    // The file holds one line per event, in the order they were logged.
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"FirstLogin\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"GetWeapon26\""), std::string::npos);
    std::filesystem::remove_all(dir);
}
