/*
 * Checks how a language code is drawn from a locale text and from the variables LANGUAGE, LC_ALL,
 * LC_MESSAGES and LANG. The second test sets these for the whole process and does not restore
 * them. It clears the override first, since that would win over the variables.
 */
#include "engine/System/SystemLocale.h"

#include <cstdlib>
#include <gtest/gtest.h>

TEST(SystemLocale, LanguageCodeOfLocaleTexts) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // The code is what precedes the first separator, in lower case: EN_us gives en. C and POSIX
    // name no language, and a single letter is too short for a code.
    const Case cases[] = {
        {"zh_CN.UTF-8", "zh"},
        {"zh_TW", "zh"},
        {"zh-Hans-CN", "zh"},
        {"ko_KR.UTF-8", "ko"},
        {"ja", "ja"},
        {"fr_FR@euro", "fr"},
        {"th_TH", "th"},
        {"EN_us", "en"},
        {"de_DE", "de"},
        {"C", ""},
        {"POSIX", ""},
        {"C.UTF-8", ""},
        {"", ""},
        {"x", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::LanguageOfLocale(c.locale), c.code) << c.locale;
}

TEST(SystemLocale, EnvironmentFollowsGettextPrecedence) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* code;
    };
    // A nullptr leaves the variable unset. LANGUAGE may hold a list, of which the first entry is
    // taken, but it counts only when another variable names a real locale.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "ko_KR.UTF-8", "ko"},
        {nullptr, nullptr, "ja_JP", "ko_KR", "ja"},
        {nullptr, "fr_FR", "ja_JP", "ko_KR", "fr"},
        {"zh_CN:en", nullptr, nullptr, "ko_KR", "zh"},
        {"zh_CN:en", nullptr, nullptr, "C", ""}, // the C locale ignores LANGUAGE
        {"zh_CN", nullptr, nullptr, nullptr, ""},
        {nullptr, "", nullptr, "th_TH", "th"}, // empty variables do not count
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    auto set = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    Engine::SetSystemLanguageOverride(std::nullopt);
    for (const auto& c : cases) {
        set("LANGUAGE", c.language);
        set("LC_ALL", c.lcAll);
        set("LC_MESSAGES", c.lcMessages);
        set("LANG", c.lang);
        EXPECT_EQ(Engine::SystemLanguage(), c.code)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
    // The last row left the variables unset, so zh can come only from the override, which is
    // reduced to a language code too.
    Engine::SetSystemLanguageOverride("zh_TW");
    EXPECT_EQ(Engine::SystemLanguage(), "zh");
    Engine::SetSystemLanguageOverride(std::nullopt);
}
