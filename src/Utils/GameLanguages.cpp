/*
 * Keeps one table of languages and serves from it the list for the engine's text system and the
 * lookup by language code. Font paths are built from the language's enum name, and asking for one
 * first installs the list if the engine has none.
 */
#include "Utils/GameLanguages.h"

#include "engine/Text/TextLanguage.h"

#include <vector>

namespace {

const char* const FontPrefix = "Fonts/Font_";

// One language's row in the table; Families is in order of preference.
struct Entry {
    Define::Language Language;
    const char* Locale;
    const char* FontconfigLang;
    // Four-letter script code; empty for Japanese, whose writing mixes kana and kanji.
    const char* Script;
    const char* SampleText;
    std::vector<std::string> Families;
};

// Latin languages take the Korean CJK face first too (it carries full Latin), so names typed in
// Korean, Japanese or Chinese still show in an English or French game.
const std::vector<Entry>& Entries() {
    // Built on the first call, so its use does not depend on the order in which source files
    // initialise their statics.
    static const std::vector<Entry> entries = {
        {Define::Language::Thai,
         "th",
         "th",
         "Thai",
         "\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB9\x88", // กี่
         {"Noto Sans Thai", "Loma", "Garuda", "Waree", "Sawasdee"}},
        {Define::Language::Chinese,
         "zh",
         "zh-cn",
         "Hani",
         "\xE4\xB8\xAD\xE6\x96\x87", // 中文
         {"Noto Sans CJK SC", "Noto Sans SC"}},
        {Define::Language::English, "en", "en", "Latn", "Ag", {"Noto Sans CJK KR", "Noto Sans", "DejaVu Sans"}},
        {Define::Language::French,
         "fr",
         "fr",
         "Latn",
         "\xC3\xA9\xC3\xA7\xC5\x93", // éçœ
         {"Noto Sans CJK KR", "Noto Sans", "DejaVu Sans"}},
        {Define::Language::Japanese,
         "ja",
         "ja",
         "",
         "\xE3\x81\x82\xE3\x82\xA2\xE6\xBC\xA2", // あア漢
         {"Noto Sans CJK JP", "Noto Sans JP"}},
        {Define::Language::Korean,
         "ko",
         "ko",
         "Hang",
         "\xEA\xB0\x80\xED\x9E\xA3", // 가힣
         {"Noto Sans CJK KR", "Noto Sans KR"}},
    };
    return entries;
}

void EnsureInstalled() {
    // A list that is already installed is kept, so repeated font lookups do not replace it.
    if (Engine::TextLanguage::Installed().empty()) GameLanguages::Install();
}

} // namespace

void GameLanguages::Install() {
    std::vector<Engine::TextLanguage> list;
    for (const Entry& e : Entries()) {
        const std::string name(EnumName(e.Language));
        // The font path must match what FontPath returns, such as Fonts/Font_Korean, hence the
        // shared prefix and enum name.
        list.push_back({name, e.Locale, e.FontconfigLang, e.Script, e.SampleText, e.Families, FontPrefix + name});
    }
    Engine::TextLanguage::Install(std::move(list));
}

std::string GameLanguages::FontPath(std::string_view language) {
    EnsureInstalled();
    return FontPrefix + std::string(language);
}

std::string GameLanguages::FontPath(Define::Language language) { return FontPath(EnumName(language)); }

Define::Language GameLanguages::OfCode(std::string_view code) {
    // The match is exact and case-sensitive: "ko" gives Korean, while "KO" or "ko-KR" ends in
    // English.
    for (const Entry& e : Entries())
        if (code == e.Locale) return e.Language;
    return Define::Language::English;
}
