#pragma once

#include "engine/Resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A throw-away resource root for one test: files written into it are found by the store
// ahead of every other root. Removed with everything in it when the test ends.
class TempStore {
public:
    TempStore() {
        std::random_device rd;
        _dir =
            std::filesystem::temp_directory_path() / ("idle-rpg-store-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(_dir);
        Engine::Resources::Reset();
        Engine::Resources::PushOverrideRoot(_dir);
    }
    ~TempStore() {
        Engine::Resources::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    const std::filesystem::path& Dir() const { return _dir; }

    // Writes a file under the root, creating folders; returns its full path.
    std::filesystem::path Write(const std::string& relative, const std::string& content) const {
        return WriteIn(_dir, relative, content);
    }

    static std::filesystem::path WriteIn(const std::filesystem::path& root, const std::string& relative,
                                         const std::string& content) {
        auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

private:
    std::filesystem::path _dir;
};
