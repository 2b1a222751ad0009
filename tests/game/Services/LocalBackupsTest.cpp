#include <gtest/gtest.h>

#include "Services/LocalBackups.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class LocalBackupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = fs::temp_directory_path() / ("idle-rpg-backups-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    static LocalBackups::Snapshot Save(int64_t sequence) {
        return {sequence,
                {{"Info", "{\"gold\":" + std::to_string(sequence) + "}"}},
                {{"Weapons", "[]"}, {"Time", "\"t\""}}};
    }

    fs::path _folder;
};

} // namespace

// The roll keeps the newest three by sequence, whatever the order they came in; the newest reads back whole.
TEST_F(LocalBackupsTest, KeepsTheNewestThreeAndReadsTheNewestBack) {
    LocalBackups backups(_folder.string());
    EXPECT_FALSE(backups.Newest().has_value()) << "no folder yet";
    for (int64_t seq : {4, 1, 7, 5, 2}) backups.Keep(Save(seq));
    EXPECT_EQ(backups.Sequences(), (std::vector<int64_t>{7, 5, 4}));
    ASSERT_TRUE(backups.Newest().has_value());
    EXPECT_EQ(*backups.Newest(), Save(7));
    // Written whole and renamed into place: nothing half written is left beside them, and a
    // backup of the player's save is the owner's alone.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        files.push_back(entry.path().filename().string());
        EXPECT_EQ(entry.status().permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << files.back();
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"snapshot-4.json", "snapshot-5.json", "snapshot-7.json"}));

    // A sequence kept already is not rewritten (the first copy of a save is the one that loaded).
    LocalBackups::Snapshot changed = Save(7);
    changed.Objects["Info"] = "{}";
    backups.Keep(changed);
    EXPECT_EQ(*backups.Newest(), Save(7));
}

// A damaged backup file is skipped for the next one; files of other names are not part of the roll,
// and a damaged save set aside never counts as a backup.
TEST_F(LocalBackupsTest, ADamagedBackupIsSkippedAndOtherFilesAreLeftAlone) {
    LocalBackups backups(_folder.string());
    backups.Keep(Save(3));
    backups.Keep(Save(8));
    std::ofstream(_folder / "snapshot-8.json", std::ios::trunc) << "{\"sequence\": 8, \"objects\": ";
    std::ofstream(_folder / "notes.txt") << "mine";
    std::ofstream(_folder / "snapshot-x.json") << "{}";
    backups.KeepDamaged(Save(9));
    ASSERT_TRUE(backups.Newest().has_value());
    EXPECT_EQ(backups.Newest()->Sequence, 3);
    EXPECT_EQ(backups.Sequences(), (std::vector<int64_t>{8, 3}));
    EXPECT_TRUE(fs::exists(_folder / "damaged-9.json"));

    backups.Keep(Save(10));
    backups.Keep(Save(11));
    EXPECT_EQ(backups.Sequences(), (std::vector<int64_t>{11, 10, 8}));
    EXPECT_TRUE(fs::exists(_folder / "notes.txt"));
    EXPECT_TRUE(fs::exists(_folder / "damaged-9.json"));
}

// A folder that cannot be made is an error naming it, not a silent loss.
TEST_F(LocalBackupsTest, AnUnwritableFolderIsReported) {
    fs::create_directories(_folder);
    std::ofstream(_folder / "file") << "x";
    LocalBackups backups((_folder / "file" / "backups").string());
    try {
        backups.Keep(Save(1));
        ADD_FAILURE() << "the write was reported as done";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("backups"), std::string::npos) << e.what();
    }
}
