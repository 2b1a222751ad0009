#pragma once

#include <string>
#include <string_view>

namespace Engine {

// What the text system needs to know about a language, by its name ("Korean", "Thai", ...).
struct TextLanguage {
    std::string Name;           // as given
    std::string Locale;         // for line breaking: "ko", "ja", "zh", "th", "en", "fr"
    std::string FontconfigLang; // for font matching: "ko", "ja", "zh-cn", "th", "en", "fr"
    std::string Script;         // ISO 15924 tag for shaping ("Thai", "Hang", ...); empty = guess per text
    std::string SampleText;     // characters a font must cover to serve the language

    // Unknown names get the English settings (Latin text).
    static TextLanguage ForName(std::string_view name);
};

} // namespace Engine
