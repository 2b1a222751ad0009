/*
 * Checks that the language enum, the engine's installed language list and the lookup by system
 * code agree with each other. Each language is followed from its enum value to its font path, from
 * there to the engine's entry, and from the locale code back to the enum value.
 */
#include "Utils/GameLanguages.h"
#include "Data/Enums/EnumTraits.h"
#include "Utils/Define.h"

#include "engine/Text/TextLanguage.h"

#include <gtest/gtest.h>

namespace {

// The engine knows the game's languages only from the list the game hands it.
TEST(GameLanguages, EveryLanguageReachesTheEngineWithItsFontPathAndLocale) {
    struct Case {
        Define::Language language;
        const char* locale;
        const char* script;
    };
    const Case cases[] = {
        {Define::Language::Thai, "th", "Thai"},    {Define::Language::Chinese, "zh", "Hani"},
        {Define::Language::English, "en", "Latn"}, {Define::Language::French, "fr", "Latn"},
        {Define::Language::Japanese, "ja", ""},    {Define::Language::Korean, "ko", "Hang"},
    };
    // Ties the table to the enum: a language added without a row here stops the test instead of
    // going unchecked.
    ASSERT_EQ(std::size(cases), EnumValues<Define::Language>().size());
    for (const Case& c : cases) {
        const std::string name(EnumName(c.language));
        const std::string path = GameLanguages::FontPath(c.language);
        EXPECT_EQ(path, "Fonts/Font_" + name);
        // The font path is the key between game and engine; Thai, for example, is looked up as
        // "Fonts/Font_Thai".
        const Engine::TextLanguage* installed = Engine::TextLanguage::ForFontPath(path);
        ASSERT_NE(installed, nullptr) << name;
        EXPECT_EQ(installed->Name, name);
        EXPECT_EQ(installed->Locale, c.locale) << name;
        EXPECT_EQ(installed->Script, c.script) << name;
        EXPECT_FALSE(installed->Families.empty()) << name;
        EXPECT_EQ(GameLanguages::OfCode(c.locale), c.language) << "the system code names the language back";
    }
    // A code that matches no language, or no code at all, falls back to English.
    EXPECT_EQ(GameLanguages::OfCode("de"), Define::Language::English);
    EXPECT_EQ(GameLanguages::OfCode(""), Define::Language::English);
}

} // namespace
