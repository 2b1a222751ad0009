/*
 * Checks how the settings record is built from the preferences store, and what is written back.
 * DbUserSetting::Set looks at the stored version first: a first start stores defaults, version 1
 * is brought up to 2, and version 2 is read and mended where a value is out of range. Each test
 * prepares the store, calls Set and compares the record with the store, reopening it where the
 * file itself matters. The device language is overridden throughout, because it supplies the
 * language when none usable is stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "Data/DbUser/DbUserSetting.h"
#include "Data/Utils/DbLoadChecker.h"
#include "engine/Core/Log.h"
#include "engine/System/Prefs.h"
#include "engine/System/SystemLocale.h"

namespace fs = std::filesystem;
using Engine::Prefs;

namespace {

// Binary mode keeps the bytes as they are, which the comparison with a damaged file needs. A file
// that cannot be opened gives an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

class DbUserSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("idle_rpg_settings_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        // The log is opened before the store so that messages from opening the preferences end up
        // in log.txt as well.
        Engine::Log::OpenFile(_dir.string());
        // A fixed language makes the results independent of the machine; tests that expect another
        // one override it again.
        Engine::SetSystemLanguageOverride("ko_KR.UTF-8");
        Prefs::Open(_dir.string());
    }
    void TearDown() override {
        // The store and the log are closed before their folder goes, and the override is lifted
        // because it applies to the whole process.
        Prefs::Close();
        Engine::SetSystemLanguageOverride(std::nullopt);
        Engine::Log::CloseFile();
        fs::remove_all(_dir);
    }
    // Reopens the store from its file, as the next start of the game does.
    void Restart() {
        // Values read after this come from prefs.json and not from memory, so a check that follows
        // also proves that they were saved.
        Prefs::Close();
        Prefs::Open(_dir.string());
    }
    // Reads the log while it is still open for writing, so the tests rely on messages reaching the
    // file at once.
    std::string LogText() const { return ReadText(_dir / "log.txt"); }

    fs::path _dir;
};

TEST_F(DbUserSettingTest, FirstStartStoresDefaultsWithTheDeviceLanguage) {
    // Has to come before Set, which asks for the device language while it builds the defaults.
    Engine::SetSystemLanguageOverride("zh_CN.UTF-8");
    int32_t before = DbLoadChecker::I().Remaining();
    DbUserSetting::Set();
    EXPECT_EQ(DbLoadChecker::I().Remaining(), before - 1);

    Restart(); // what was written is on disk
    // A first start writes version 2 directly and does not pass through version 1.
    EXPECT_EQ(Prefs::GetInt("Setting"), 2);
    EXPECT_EQ(Prefs::GetInt("IsAutoProgress"), 1);
    EXPECT_EQ(Prefs::GetInt("IsAutoSkill"), 1);
    EXPECT_EQ(Prefs::GetString("Language"), "Chinese");
    EXPECT_EQ(Prefs::GetFloat("BGMSound"), 1.0f);
    EXPECT_EQ(Prefs::GetFloat("SfxSound"), 1.0f);
    EXPECT_EQ(Prefs::GetInt("StatUpCount"), 1);
    EXPECT_EQ(Prefs::GetInt("LevelUpCount"), 1);

    ASSERT_EQ(DbUserSetting::EntityCount(), 1);
    auto& s = DbUserSetting::Get(0);
    EXPECT_TRUE(s.IsAutoProgress.Value());
    EXPECT_TRUE(s.IsAutoSkill.Value());
    EXPECT_EQ(s.Language.Value(), Define::Language::Chinese);
    EXPECT_EQ(s.BGMSound.Value(), 1.0f);
    EXPECT_EQ(s.SfxSound.Value(), 1.0f);
    EXPECT_EQ(s.StatUpCount.Value(), 1);
    EXPECT_EQ(s.LevelUpCount.Value(), 1);
    // Settings fields follow the same ownership rule as other player records, with Id 0 for the
    // single record.
    s.VisitMembers([&](const char* name, const auto& field) {
        EXPECT_EQ(field.Model(), &s) << name;
        EXPECT_EQ(field.Id(), 0) << name;
    });
}

TEST_F(DbUserSettingTest, VersionOneKeepsEverythingButThePurchaseSteps) {
    // The older version. All values below differ from the defaults except IsAutoSkill, so a value
    // that was reset would show.
    Prefs::SetInt("Setting", 1);
    Prefs::SetInt("IsAutoProgress", 0);
    Prefs::SetInt("IsAutoSkill", 1);
    Prefs::SetString("Language", "French");
    Prefs::SetFloat("BGMSound", 0.25f);
    Prefs::SetFloat("SfxSound", 0.0f);
    Prefs::SetInt("StatUpCount", 10);
    Prefs::SetInt("LevelUpCount", 100);
    Restart();
    DbUserSetting::Set();

    auto& s = DbUserSetting::Get(0);
    EXPECT_FALSE(s.IsAutoProgress.Value());
    EXPECT_TRUE(s.IsAutoSkill.Value());
    EXPECT_EQ(s.Language.Value(), Define::Language::French);
    EXPECT_EQ(s.BGMSound.Value(), 0.25f);
    EXPECT_EQ(s.SfxSound.Value(), 0.0f);
    // The stored 10 and 100 are given up in the step from version 1 to 2.
    EXPECT_EQ(s.StatUpCount.Value(), 1);
    EXPECT_EQ(s.LevelUpCount.Value(), 1);
    Restart();
    // The new version is saved along with the values. Otherwise the next start would treat the
    // file as version 1 again and reset the steps once more.
    EXPECT_EQ(Prefs::GetInt("Setting"), 2);
    EXPECT_EQ(Prefs::GetInt("StatUpCount"), 1);
    EXPECT_EQ(Prefs::GetInt("IsAutoProgress"), 0);
    EXPECT_EQ(Prefs::GetString("Language"), "French");
}

TEST_F(DbUserSettingTest, VersionTwoIsReadAsStored) {
    struct Case {
        int32_t stored;
        bool on;
    };
    // Exactly 1 means on. 2 and -1 are off, so a plain test for non-zero would be wrong here.
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        // Clears what the previous case stored, so each case starts from the keys set here.
        Prefs::DeleteAll();
        Prefs::SetInt("Setting", 2);
        Prefs::SetInt("IsAutoProgress", c.stored);
        Prefs::SetInt("IsAutoSkill", c.stored);
        Prefs::SetString("Language", "Japanese");
        Prefs::SetFloat("BGMSound", 0.5f);
        Prefs::SetFloat("SfxSound", 0.75f);
        Prefs::SetInt("StatUpCount", 100);
        Prefs::SetInt("LevelUpCount", 10);
        DbUserSetting::Set();
        auto& s = DbUserSetting::Get(0);
        EXPECT_EQ(s.IsAutoProgress.Value(), c.on) << c.stored;
        EXPECT_EQ(s.IsAutoSkill.Value(), c.on) << c.stored;
        EXPECT_EQ(s.Language.Value(), Define::Language::Japanese);
        EXPECT_EQ(s.BGMSound.Value(), 0.5f);
        EXPECT_EQ(s.SfxSound.Value(), 0.75f);
        EXPECT_EQ(s.StatUpCount.Value(), 100);
        EXPECT_EQ(s.LevelUpCount.Value(), 10);
        // The odd value is not normalised in the store: a stored 2 reads as off and is still 2
        // afterwards.
        EXPECT_EQ(Prefs::GetInt("IsAutoProgress"), c.stored) << "reading changes nothing stored";
    }
}

TEST_F(DbUserSettingTest, AutoEnergySaveIsOnOnlyForAStoredOne) {
    struct Case {
        const char* name;
        std::function<void()> store;
        bool on;
        const char* logged; // what the log says, or nullptr for nothing
    };
    // Two cases are silent, the proper 1 and 0. The others are logged so that an unexpected state
    // can be traced. A float of 1.0 counts as on because it is a whole number, while 2 and a text
    // fall back to off.
    const Case cases[] = {
        {"absent", [] {}, false, "\"IsAutoEnergySave\" is not stored; off"},
        {"1", [] { Prefs::SetInt("IsAutoEnergySave", 1); }, true, nullptr},
        {"0", [] { Prefs::SetInt("IsAutoEnergySave", 0); }, false, nullptr},
        {"2", [] { Prefs::SetInt("IsAutoEnergySave", 2); }, false, "\"IsAutoEnergySave\" = 2 is not 1 or 0"},
        {"text", [] { Prefs::SetString("IsAutoEnergySave", "yes"); }, false, "\"IsAutoEnergySave\" = a value is not"},
        {"whole float", [] { Prefs::SetFloat("IsAutoEnergySave", 1.0f); }, true, "read as the integer 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        Prefs::SetInt("Setting", 2);
        Prefs::SetString("Language", "English");
        c.store();
        // All cases write to one log file, so only what is added from here on belongs to this
        // case.
        const size_t logBefore = LogText().size();
        DbUserSetting::Set();
        EXPECT_EQ(DbUserSetting::Get(0).IsAutoEnergySave.Value(), c.on);
        const std::string logged = LogText().substr(logBefore);
        if (c.logged)
            EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
        else
            EXPECT_EQ(logged.find("IsAutoEnergySave"), std::string::npos) << logged;
    }
    // A first start stores nothing for it: absent stays the way to say off.
    Prefs::DeleteAll();
    DbUserSetting::Set();
    EXPECT_FALSE(DbUserSetting::Get(0).IsAutoEnergySave.Value());
    // With the key stored neither by the defaults nor by reading, "absent" keeps its meaning for
    // later starts.
    EXPECT_FALSE(Prefs::HasKey("IsAutoEnergySave"));
}

TEST_F(DbUserSettingTest, DeviceLanguages) {
    struct Case {
        const char* locale;
        Define::Language language;
    };
    // Region, script and encoding do not matter, only the language in front: zh_TW and zh-Hans
    // both give Chinese. A language the game lacks, such as German, and the neutral "C" locale
    // give English.
    const Case cases[] = {
        {"zh_CN", Define::Language::Chinese},   {"zh_TW.UTF-8", Define::Language::Chinese},
        {"zh-Hans", Define::Language::Chinese}, {"fr_CA", Define::Language::French},
        {"ja_JP", Define::Language::Japanese},  {"ko_KR", Define::Language::Korean},
        {"th_TH", Define::Language::Thai},      {"de_DE", Define::Language::English},
        {"en_GB", Define::Language::English},   {"C", Define::Language::English},
    };
    for (const auto& c : cases) {
        Engine::SetSystemLanguageOverride(c.locale);
        EXPECT_EQ(DbUserSetting::DeviceLanguage(), c.language) << c.locale;
        // The initial record asks for the language on each call, so the override of this round
        // takes effect.
        EXPECT_EQ(DbUserSetting::GetInitials()[0]->Language.Value(), c.language) << c.locale;
    }
}

TEST_F(DbUserSettingTest, UnknownStoredLanguageFallsBackToTheDeviceLanguage) {
    // Thai differs from the Korean set up by the fixture. If "korean" were matched without regard
    // to case, the result would be Korean and the check would fail.
    Engine::SetSystemLanguageOverride("th_TH");
    for (const char* stored : {"Klingon", "korean", ""}) {
        Prefs::SetInt("Setting", 2);
        Prefs::SetString("Language", stored);
        DbUserSetting::Set();
        EXPECT_EQ(DbUserSetting::Get(0).Language.Value(), Define::Language::Thai) << stored;
        // Falling back affects the record only; reading does not overwrite the stored text.
        EXPECT_EQ(Prefs::GetString("Language"), stored) << "the stored text is left for the settings to replace";
    }
    EXPECT_NE(LogText().find("\"Language\" = \"Klingon\" is not a language of the game"), std::string::npos);
}

TEST_F(DbUserSettingTest, OutOfRangeVolumesAndStepsAreMended) {
    Prefs::SetInt("Setting", 2);
    Prefs::SetString("Language", "Korean");
    // Volumes are brought to the nearer end of 0 to 1, so 7.5 becomes 1 and -1 becomes 0.
    Prefs::SetFloat("BGMSound", 7.5f);
    Prefs::SetFloat("SfxSound", -1.0f);
    Prefs::SetInt("StatUpCount", 0);
    // Steps are not moved to the nearest allowed number: 55 becomes 1, just as 0 does, while 10
    // and 100 are accepted in the tests above.
    Prefs::SetInt("LevelUpCount", 55);
    DbUserSetting::Set();
    auto& s = DbUserSetting::Get(0);
    EXPECT_EQ(s.BGMSound.Value(), 1.0f);
    EXPECT_EQ(s.SfxSound.Value(), 0.0f);
    EXPECT_EQ(s.StatUpCount.Value(), 1);
    EXPECT_EQ(s.LevelUpCount.Value(), 1);
    std::string log = LogText();
    EXPECT_NE(log.find("\"BGMSound\""), std::string::npos);
    EXPECT_NE(log.find("\"LevelUpCount\" = 55"), std::string::npos);
}

TEST_F(DbUserSettingTest, CorruptPreferencesAreKeptAsideAndDefaultsUsed) {
    // The store is closed while its file is replaced, so the next Open has to read the damaged
    // one.
    Prefs::Close();
    // Cut off in the middle of an object. The values in it are readable by eye, but the text as a
    // whole is not valid JSON.
    const std::string broken = "{\"int\": {\"Setting\": 2, \"IsAutoProgress\": 0";
    std::ofstream(_dir / "prefs.json") << broken;
    Prefs::Open(_dir.string());
    DbUserSetting::Set();

    auto& s = DbUserSetting::Get(0);
    // The broken text says 0, so true proves that nothing was picked out of it.
    EXPECT_TRUE(s.IsAutoProgress.Value()) << "first-run defaults";
    EXPECT_EQ(s.Language.Value(), Define::Language::Korean);
    // The damaged file is kept byte for byte under a new name, so its content can still be
    // recovered by hand.
    EXPECT_EQ(ReadText(_dir / "prefs.json.corrupt-1"), broken);
    // Read without closing the store first: Set has already saved the new defaults to disk.
    auto fresh = nlohmann::json::parse(ReadText(_dir / "prefs.json"));
    EXPECT_EQ(fresh["int"]["Setting"], 2);
    EXPECT_EQ(fresh["string"]["Language"], "Korean");
    EXPECT_NE(LogText().find("moved aside"), std::string::npos);
}

TEST_F(DbUserSettingTest, AGarbledVersionKeepsTheStoredSettings) {
    // Hand-edited or damaged files: the version lost, or stored in a form it is not written in.
    struct Case {
        const char* what;
        const char* file;
    };
    // The first four damage the version itself: wrong type, text, absent, or too large for 32
    // bits. The last has a good version but a volume stored as an integer. The other settings are
    // present in each case and must survive.
    const Case cases[] = {
        {"version as a decimal", R"({"float": {"Setting": 2.0, "BGMSound": 0.5, "SfxSound": 0.25},
            "int": {"IsAutoProgress": 0, "StatUpCount": 10}, "string": {"Language": "Thai"}})"},
        {"version as text", R"({"float": {"BGMSound": 0.5, "SfxSound": 0.25},
            "int": {"IsAutoProgress": 0, "StatUpCount": 10}, "string": {"Setting": "2", "Language": "Thai"}})"},
        {"version missing", R"({"float": {"BGMSound": 0.5, "SfxSound": 0.25},
            "int": {"IsAutoProgress": 0, "StatUpCount": 10}, "string": {"Language": "Thai"}})"},
        {"version beyond 32 bits", R"({"float": {"BGMSound": 0.5, "SfxSound": 0.25},
            "int": {"Setting": 99999999999, "IsAutoProgress": 0, "StatUpCount": 10}, "string": {"Language": "Thai"}})"},
        {"volumes as integers", R"({"float": {"SfxSound": 0.25}, "int": {"Setting": 2, "BGMSound": 0,
            "IsAutoProgress": 0, "StatUpCount": 10}, "string": {"Language": "Thai"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::Close();
        // Removes the files of the previous case, including any copy moved aside. The log is
        // spared because it is still open.
        for (const auto& entry : fs::directory_iterator(_dir))
            if (entry.path().filename() != "log.txt") fs::remove(entry.path());
        std::ofstream(_dir / "prefs.json") << c.file;
        Prefs::Open(_dir.string());
        DbUserSetting::Set();

        auto& s = DbUserSetting::Get(0);
        EXPECT_EQ(s.Language.Value(), Define::Language::Thai);
        EXPECT_FALSE(s.IsAutoProgress.Value());
        // A version that cannot be read must not be taken for version 1, which would turn this 10
        // into 1, nor for a first start, which would also reset the language.
        EXPECT_EQ(s.StatUpCount.Value(), 10);
        EXPECT_EQ(s.SfxSound.Value(), 0.25f);
        EXPECT_EQ(Prefs::GetString("Language"), "Thai") << "nothing stored was reset";
        // Whatever form the version had, it can afterwards be read as the current integer, so the
        // next start takes the normal path.
        EXPECT_EQ(Prefs::GetInt("Setting"), DbUserSetting::CurrentVersion);
    }
}

TEST_F(DbUserSettingTest, CloudListDoesNotReplaceTheSettings) {
    DbUserSetting::Set();
    // The address is remembered because equal values would not show whether the record had been
    // replaced.
    DbUserSetting* before = &DbUserSetting::Get(0);
    int32_t remaining = DbLoadChecker::I().Remaining();
    DbUserSetting::List list;
    list.push_back(std::make_unique<DbUserSetting>(0, false, false, Define::Language::Thai, 0.0f, 0.0f, 10, 10));
    // Unlike the other player tables, this one ignores a list handed to it: settings belong to the
    // device. The record stays the same object, so references and subscriptions to it hold, and no
    // second load is reported.
    DbUserSetting::Set(std::move(list));
    EXPECT_EQ(&DbUserSetting::Get(0), before);
    EXPECT_EQ(DbLoadChecker::I().Remaining(), remaining);
}
