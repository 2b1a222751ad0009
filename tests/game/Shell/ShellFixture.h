#pragma once

#include "game/GameFixture.h"

#include "engine/Resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A headless engine plus a throw-away resource root searched before every other root.
class ShellTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::random_device rd;
        store =
            std::filesystem::temp_directory_path() / ("idle-rpg-shell-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(store);
        Engine::Resources::Reset();
        Engine::Resources::PushOverrideRoot(store);
    }
    void TearDown() override {
        GameTest::TearDown();
        Engine::Resources::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(store, ignored);
    }

    // Writes a file under the test root, creating folders.
    void Write(const std::string& relative, const std::string& content) const {
        auto path = store / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    std::filesystem::path store;
};
