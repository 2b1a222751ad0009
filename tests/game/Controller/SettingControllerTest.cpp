#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Controller/ControllerRegistry.h"
#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserSetting.h"
#include "engine/Core/Log.h"
#include "engine/System/Prefs.h"

#include <nlohmann/json.hpp>

using Engine::Prefs;

namespace {

// The settings record read from a preference store in a temporary folder; "restarting" reopens
// the store from its file and reads the record again.
class SettingControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test processes that run side by side out of each
        // other's folder.
        _dir = std::filesystem::temp_directory_path() /
               ("idle_rpg_settings_" + std::to_string(::getpid()) + "_" + info->name());
        // A process id can come round again, so leftovers of an earlier run are removed first; old
        // settings would spoil the first-run defaults.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        Engine::Log::OpenFile(_dir.string());
        Restart();
    }

    // The store and the log are closed before their folder is deleted, and the controllers go
    // before the store they write to.
    void TearDown() override {
        ControllerRegistry::ResetForTests();
        Prefs::Close();
        Engine::Log::CloseFile();
        std::filesystem::remove_all(_dir);
    }

    // Set() reads the record from the store just opened, and Init() then subscribes the writers to
    // that record. In the opposite order the writers would not belong to the values just read.
    void Restart() {
        ControllerRegistry::ResetForTests();
        Prefs::Close();
        Prefs::Open(_dir.string());
        DbUserSetting::Set();
        SettingController::I().Init();
    }

    // What the file holds, read by a fresh store.
    int32_t StoredInt(const char* key) {
        Prefs::Close();
        Prefs::Open(_dir.string());
        // -1 stands for a missing key; the integer settings tested here store 0 or a positive
        // number, so the two cannot be confused.
        return Prefs::GetInt(key, -1);
    }
    // The counterpart for volumes. They lie between 0 and 1, so -1 again means that the key is
    // absent. The store stays open for the writes that follow.
    float StoredFloat(const char* key) {
        Prefs::Close();
        Prefs::Open(_dir.string());
        return Prefs::GetFloat(key, -1.0f);
    }

    // What the file holds under the key, read straight from the disk with the store left open.
    static int32_t StoredIntNoReopen(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        const nlohmann::json disk = nlohmann::json::parse(in);
        return disk["int"].value("IsAutoProgress", -1);
    }

    static SettingController& C() { return SettingController::I(); }
    static DbUserSetting& D() { return SettingController::Data(); }

    std::filesystem::path _dir;
};

TEST_F(SettingControllerTest, EverySettingIsOnDiskAsSoonAsItChanges) {
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* key;
        // Switches and steps are stored as integers but listed here as floats, so that one table
        // serves both kinds; they are cast back for the comparison.
        float stored;
    } cases[] = {
        {"sfx off", [] { C().SetSfxSound(0.0f); }, "SfxSound", 0.0f},
        {"bgm half", [] { C().SetBGMSound(0.5f); }, "BGMSound", 0.5f},
        {"auto skill toggled", [] { C().ChangeAutoSkill(); }, "IsAutoSkill", 0.0f}, // first run: on
        {"stat step", [] { C().ChangeStatUpCount(100); }, "StatUpCount", 100.0f},
        {"level step", [] { C().ChangeLevelUpCount(10); }, "LevelUpCount", 10.0f},
        {"auto energy save on", [] { C().SetAutoEnergySave(true); }, "IsAutoEnergySave", 1.0f},
        {"auto energy save off", [] { C().SetAutoEnergySave(false); }, "IsAutoEnergySave", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // The value has to be read with the type it was written as, and of the keys listed only
        // the two volumes are floats.
        bool isFloat = std::string(c.key) == "SfxSound" || std::string(c.key) == "BGMSound";
        if (isFloat)
            EXPECT_FLOAT_EQ(StoredFloat(c.key), c.stored);
        else
            EXPECT_EQ(StoredInt(c.key), static_cast<int32_t>(c.stored));
    }
}

TEST_F(SettingControllerTest, AnUnchangedValueIsWrittenAgain) {
    // Deleting the key makes the second write visible: if setting an equal value were skipped, the
    // file would give -1 instead of 1.
    Prefs::DeleteKey("StatUpCount");
    C().ChangeStatUpCount(D().StatUpCount.Value());
    EXPECT_EQ(StoredInt("StatUpCount"), 1);
}

TEST_F(SettingControllerTest, LanguageIsStoredByName) {
    // The field is set directly, without a controller method, which shows that the writing hangs
    // on the field's change event.
    D().Language.SetValue(Define::Language::Korean);
    Prefs::Close();
    Prefs::Open(_dir.string());
    EXPECT_EQ(Prefs::GetString("Language"), "Korean");
}

TEST_F(SettingControllerTest, AutoProgressSurvivesARestart) {
    ASSERT_TRUE(D().IsAutoProgress.Value()); // first-run default
    // A failed stage turns auto progress off, and that change must reach the file like one made by
    // the player.
    C().OnStageFailed();
    EXPECT_EQ(StoredInt("IsAutoProgress"), 0);
    Restart();
    EXPECT_FALSE(D().IsAutoProgress.Value());
    D().IsAutoProgress.SetValue(true);
    Restart();
    EXPECT_TRUE(D().IsAutoProgress.Value());
}

TEST_F(SettingControllerTest, AutoEnergySaveSurvivesARestart) {
    EXPECT_FALSE(D().IsAutoEnergySave.Value()) << "a first start leaves it off";
    EXPECT_EQ(StoredInt("IsAutoEnergySave"), -1) << "and writes nothing for it";
    C().SetAutoEnergySave(true);
    Restart();
    EXPECT_TRUE(D().IsAutoEnergySave.Value());
    C().SetAutoEnergySave(false);
    Restart();
    EXPECT_FALSE(D().IsAutoEnergySave.Value());
    EXPECT_EQ(StoredInt("IsAutoEnergySave"), 0);
}

TEST_F(SettingControllerTest, AFailedStageWithAutoProgressOffWritesNothing) {
    C().OnStageFailed();
    // Auto progress is already off at this point. With the key removed, a write by the second
    // failure would bring back a 0.
    Prefs::DeleteKey("IsAutoProgress");
    C().OnStageFailed();
    EXPECT_EQ(StoredInt("IsAutoProgress"), -1);
}

TEST_F(SettingControllerTest, NothingIsWrittenBeforeInitAndInitSubscribesOnce) {
    // Dropping the controllers and reading a new record undoes the Init() call made in SetUp.
    ControllerRegistry::ResetForTests();
    DbUserSetting::Set(); // a fresh record, no writers yet
    Prefs::DeleteKey("SfxSound");
    SettingController::Data().SfxSound.SetValue(0.25f);
    EXPECT_FLOAT_EQ(StoredFloat("SfxSound"), -1.0f);

    int writes = 0;
    C().Init();
    // A repeated Init() must not add a second writer, or each change would be stored twice; the
    // subscriber count at the end checks this.
    C().Init();
    D().SfxSound.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { ++writes; });
    C().SetSfxSound(0.75f);
    EXPECT_EQ(writes, 1);
    EXPECT_FLOAT_EQ(StoredFloat("SfxSound"), 0.75f);
    EXPECT_EQ(D().SfxSound.ValueChanged.Count(), 2u); // one writer and the counter above
}

TEST_F(SettingControllerTest, VolumesStayBetweenZeroAndOne) {
    C().SetBGMSound(3.0f);
    EXPECT_FLOAT_EQ(D().BGMSound.Value(), 1.0f);
    C().SetSfxSound(-1.0f);
    EXPECT_FLOAT_EQ(D().SfxSound.Value(), 0.0f);
    // NaN fails ordinary range comparisons, so it needs care beside the two limits. The volume
    // must read 0 afterwards, which is also what the step before left.
    C().SetSfxSound(std::nanf(""));
    EXPECT_FLOAT_EQ(D().SfxSound.Value(), 0.0f);
}

TEST_F(SettingControllerTest, TheAccountIdIsKeptForTheRun) {
    EXPECT_EQ(SettingController::Id(), "");
    SettingController::SetId("abc-123");
    EXPECT_EQ(SettingController::Id(), "abc-123");
}

} // namespace

// The game's own switch-off after a lost stage may wait for the disk; a player's setting may not.
TEST_F(SettingControllerTest, ALostStageSwitchOffWaitsAndThePlayersTapDoesNot) {
    const std::filesystem::path file = _dir / Prefs::FileName;
    auto onDisk = [&] { return StoredIntNoReopen(file); };
    ASSERT_TRUE(D().IsAutoProgress.Value()); // first-run default
    ASSERT_EQ(onDisk(), 1);

    C().OnStageFailed();
    EXPECT_FALSE(D().IsAutoProgress.Value());
    EXPECT_EQ(Prefs::GetInt("IsAutoProgress"), 0) << "the store holds it at once";
    EXPECT_TRUE(Prefs::Pending());
    EXPECT_EQ(onDisk(), 1) << "the disk hears of it a moment later";

    // Turned back on before then: the disk already says on, and nothing is left waiting.
    D().IsAutoProgress.SetValue(true);
    EXPECT_FALSE(Prefs::Pending());
    EXPECT_EQ(onDisk(), 1);

    C().OnStageFailed();
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(onDisk(), 0);

    // The player's own switches are on disk when the call returns.
    D().IsAutoProgress.SetValue(true);
    EXPECT_FALSE(Prefs::Pending());
    EXPECT_EQ(onDisk(), 1);
    C().ChangeAutoSkill();
    EXPECT_FALSE(Prefs::Pending());
    Restart();
    EXPECT_TRUE(D().IsAutoProgress.Value());
    EXPECT_FALSE(D().IsAutoSkill.Value());
}
