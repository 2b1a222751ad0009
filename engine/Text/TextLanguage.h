#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What the text system needs to know about one of the application's languages. The engine
// knows no language by itself: the application installs its list once at start-up.
struct TextLanguage {
    std::string Name;                  // the application's name for it ("Korean")
    std::string Locale;                // for line breaking: "ko", "th", "en", ...
    std::string FontconfigLang;        // for font matching: "ko", "zh-cn", ...
    std::string Script;                // ISO 15924 tag for shaping ("Thai", "Hang"); empty = guess per text
    std::string SampleText;            // characters a font must cover to serve the language
    std::vector<std::string> Families; // installed font families to try first, best first
    std::string FontPath;              // the store path that names this language's font; empty = none

    // Replaces the installed list. Names and font paths are unique within it.
    static void Install(std::vector<TextLanguage> languages);
    static const std::vector<TextLanguage>& Installed();
    // The installed language of that name; any other name gets Latin settings under that name.
    static TextLanguage ForName(std::string_view name);
    // The installed language whose font path this is (paths as the store writes them), or null.
    static const TextLanguage* ForFontPath(std::string_view path);
};

} // namespace Engine
