#include "engine/App/Application.h"
#include "engine/System/Prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

namespace fs = std::filesystem;
using Engine::Prefs;

namespace {

class ApplicationPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        _dir = fs::temp_directory_path() /
               ("app-prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        Prefs::Open(_dir.string());
        Prefs::SetInt("Auto", 1);
    }
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(_dir);
    }
    int32_t OnDisk() const {
        std::ifstream in(_dir / Prefs::FileName, std::ios::binary);
        return nlohmann::json::parse(in)["int"].value("Auto", -1);
    }
    fs::path _dir;
};

} // namespace

// The frame writes a waiting value once it is due, and not before.
TEST_F(ApplicationPrefsTest, FramesWriteWhatWaitsOnceItIsDue) {
    Engine::Application app(Engine::AppConfig{.Headless = true});
    app.Init();
    Prefs::SetInt("Auto", 0, Prefs::Durability::Soon);
    app.RunFrame();
    EXPECT_EQ(OnDisk(), 1);
    EXPECT_TRUE(Prefs::Pending());
    std::this_thread::sleep_for(std::chrono::duration<double>(Prefs::SoonSeconds + 0.05));
    app.RunFrame();
    EXPECT_FALSE(Prefs::Pending());
    EXPECT_EQ(OnDisk(), 0);
}

TEST_F(ApplicationPrefsTest, ShutdownWritesWhatWaits) {
    {
        Engine::Application app(Engine::AppConfig{.Headless = true});
        app.Init();
        app.RunFrame();
        Prefs::SetInt("Auto", 0, Prefs::Durability::Soon);
        EXPECT_EQ(OnDisk(), 1);
    }
    EXPECT_FALSE(Prefs::Pending());
    EXPECT_EQ(OnDisk(), 0);
}
