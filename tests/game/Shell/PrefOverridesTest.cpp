#include "PrefOverrides.h"

#include "Data/DbUser/DbUserSetting.h"

#include "engine/System/Prefs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PrefOverridesTest : public ::testing::Test {
protected:
    // Closed before as well as after: NothingGivenTouchesNothing relies on starting without a
    // Setting entry.
    void SetUp() override { Engine::Prefs::Close(); }
    void TearDown() override { Engine::Prefs::Close(); }
};

TEST_F(PrefOverridesTest, WritesEachKeyWithItsStoredType) {
    PrefOverrides::Apply({{"Language", "Thai"},
                          {"BGMSound", "0.5"},
                          {"SfxSound", "0"},
                          {"IsAutoProgress", "off"},
                          {"IsAutoSkill", "1"},
                          {"StatUpCount", "10"},
                          {"LevelUpCount", "100"},
                          {"Setting", "1"}});
    EXPECT_EQ(Engine::Prefs::GetString("Language"), "Thai");
    // The fallback of -1 is outside the accepted values, so a missing entry cannot pass for a
    // stored 0.
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("BGMSound", -1), 0.5f);
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("SfxSound", -1), 0.0f);
    EXPECT_EQ(Engine::Prefs::GetInt("IsAutoProgress", -1), 0);
    EXPECT_EQ(Engine::Prefs::GetInt("IsAutoSkill", -1), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("StatUpCount"), 10);
    EXPECT_EQ(Engine::Prefs::GetInt("LevelUpCount"), 100);
    EXPECT_EQ(Engine::Prefs::GetInt("Setting", -1), 1);
}

// On a first start the migration writes its defaults; a value given here must outlive them.
TEST_F(PrefOverridesTest, FirstStartKeepsTheGivenValueOverTheDefaults) {
    PrefOverrides::Apply({{"Language", "Thai"}, {"BGMSound", "0.25"}});
    // Neither Setting nor IsAutoProgress was given, so Apply itself must have brought in the
    // first-run values.
    EXPECT_EQ(Engine::Prefs::GetInt("Setting"), 2);
    EXPECT_EQ(Engine::Prefs::GetInt("IsAutoProgress"), 1); // the first-run default
    DbUserSetting::VersionSetting(Engine::Prefs::GetInt("Setting"));
    EXPECT_EQ(Engine::Prefs::GetString("Language"), "Thai");
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("BGMSound"), 0.25f);
}

TEST_F(PrefOverridesTest, NothingGivenTouchesNothing) {
    PrefOverrides::Apply({});
    // An empty list must not even set off the first-run defaults, which would have created this
    // key.
    EXPECT_FALSE(Engine::Prefs::HasKey("Setting"));
}

TEST_F(PrefOverridesTest, TheLastOfTwoForOneKeyWins) {
    PrefOverrides::Apply({{"Language", "Thai"}, {"Language", "French"}});
    EXPECT_EQ(Engine::Prefs::GetString("Language"), "French");
}

struct BadCase {
    const char* key;
    const char* value;
    const char* says; // part of the message
};

class PrefOverridesRejects : public PrefOverridesTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(PrefOverridesRejects, NamesTheOptionAndWritesNothing) {
    const BadCase& c = GetParam();
    Engine::Prefs::SetString("Language", "Korean");
    try {
        // A good pair before the bad one must not be written either.
        PrefOverrides::Apply({{"Language", "Thai"}, {c.key, c.value}});
        // FAIL returns from the test, so an accepted pair is reported here and the check after the
        // catch block is not reached.
        FAIL() << c.key << "=" << c.value << " was accepted";
    } catch (const PrefOverrideError& e) {
        std::string message = e.what();
        // The message repeats the pair as typed, even with an empty value: the case for
        // IsAutoProgress expects "--pref IsAutoProgress=".
        EXPECT_NE(message.find(std::string("--pref ") + c.key + "=" + c.value), std::string::npos) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
    EXPECT_EQ(Engine::Prefs::GetString("Language"), "Korean");
}

// Near misses matter most here: "10x" starts with an allowed number, "nan" is a word that float
// parsers accept, and 1.5 and -0.1 lie just outside the volume range.
INSTANTIATE_TEST_SUITE_P(
    Values, PrefOverridesRejects,
    ::testing::Values(BadCase{"Colour", "red", "unknown preference"},
                      BadCase{"language", "Thai", "unknown preference"}, // keys are exact
                      BadCase{"Language", "German", "unknown language"},
                      BadCase{"Language", "thai", "unknown language"}, BadCase{"BGMSound", "1.5", "volume"},
                      BadCase{"BGMSound", "-0.1", "volume"}, BadCase{"SfxSound", "loud", "volume"},
                      BadCase{"SfxSound", "nan", "volume"}, BadCase{"IsAutoSkill", "2", "1 or 0"},
                      BadCase{"IsAutoProgress", "", "1 or 0"}, BadCase{"StatUpCount", "5", "1, 10 or 100"},
                      BadCase{"LevelUpCount", "10x", "1, 10 or 100"}, BadCase{"Setting", "-1", "version"}));

} // namespace
