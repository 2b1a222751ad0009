/*
 * Checks that FileWrite::Replace swaps in the whole new content, and that a failed write leaves
 * the old content alone. Replace returns an empty string on success and the reason otherwise, so
 * tests compare its result directly and read files back with ReadText. Ordinary files live in a
 * folder named after the process id, which is emptied before each test and removed after it.
 */
#include "engine/System/FileWrite.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class FileWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("filewrite-test-" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }
    fs::path _dir;
};

TEST_F(FileWriteTest, ReplacesTheWholeFileAndLeavesNoTemporary) {
    const fs::path file = _dir / "state.json";
    EXPECT_EQ(Engine::FileWrite::Replace(file.string(), "first, and longer"), "");
    // The second text is shorter, so any tail left from the first would show.
    EXPECT_EQ(Engine::FileWrite::Replace(file.string(), "second"), "");
    EXPECT_EQ(ReadText(file), "second");
    EXPECT_FALSE(fs::exists(_dir / "state.json.tmp"));

    // Through a link the linked file is replaced and the link stays.
    const fs::path link = _dir / "link.json";
    fs::create_symlink(file, link);
    EXPECT_EQ(Engine::FileWrite::Replace(link.string(), "third"), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadText(file), "third");
}

// A write that fails names the system's reason and leaves the old content in place.
TEST_F(FileWriteTest, FailedWritesSayWhyAndKeepTheOldFile) {
    const fs::path file = _dir / "shot.png";
    ASSERT_EQ(Engine::FileWrite::Replace(file.string(), "good"), "");
    // A folder already holds the name Replace uses for its temporary, so the write fails before
    // the real file is touched.
    fs::create_directories(_dir / "shot.png.tmp"); // the temporary cannot be made
    EXPECT_NE(Engine::FileWrite::Replace(file.string(), "partial"), "");
    EXPECT_EQ(ReadText(file), "good");

    // On Linux this device refuses each write as if the disk were full, which exercises that error
    // without filling one.
    EXPECT_EQ(Engine::FileWrite::Replace("/dev/full", "x"), "No space left on device");
    EXPECT_EQ(Engine::FileWrite::Replace((_dir / "no" / "folder.txt").string(), "x"), "No such file or directory");
    EXPECT_EQ(Engine::FileWrite::Replace(_dir.string(), "x"), "it is a folder");
    EXPECT_EQ(Engine::FileWrite::Replace("/dev/null", "x"), "") << "a device that takes the bytes";
}

} // namespace
