#include "AppOptions.h"

#include <gtest/gtest.h>

TEST(AppOptions, ReadsEveryOption) {
    auto o = AppOptions::Parse({"--headless", "--seconds", "3.5", "--seed", "42", "--data-dir", "/tmp/d", "--script",
                                "s.txt", "--pref", "Language=Thai", "--pref", "BGMSound=0"});
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 3.5);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.scriptFile, "s.txt");
    ASSERT_EQ(o.prefs.size(), 2u);
    EXPECT_EQ(o.prefs[0], (std::pair<std::string, std::string>{"Language", "Thai"}));
    EXPECT_EQ(o.prefs[1].second, "0");
}

TEST(AppOptions, RejectsBadInputNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {{"--seconds"}, "option --seconds needs a value"},
        {{"--seconds", "soon"}, "option --seconds: 'soon' is not a non-negative number of seconds"},
        {{"--seconds", "-1"}, "option --seconds: '-1' is not a non-negative number of seconds"},
        {{"--seed", "1x"}, "option --seed: '1x' is not a non-negative integer"},
        {{"--pref", "=3"}, "option --pref: '=3' is not KEY=VALUE"},
        {{"--pref", "Language"}, "option --pref: 'Language' is not KEY=VALUE"},
        {{"--fast"}, "unknown option '--fast' (see --help)"},
    };
    for (const auto& c : cases) {
        try {
            AppOptions::Parse(c.args);
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const AppOptionsError& e) {
            EXPECT_STREQ(e.what(), c.expected);
        }
    }
}
