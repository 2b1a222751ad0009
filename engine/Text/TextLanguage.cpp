/*
 * Holds the process-wide list of languages that Install replaces and the lookups search by name or
 * font path.
 */
#include "engine/Text/TextLanguage.h"

namespace Engine {

namespace {
std::vector<TextLanguage>& List() {
    static std::vector<TextLanguage> list;
    return list;
}
} // namespace

// Replacing the list invalidates pointers that ForFontPath returned earlier.
void TextLanguage::Install(std::vector<TextLanguage> languages) { List() = std::move(languages); }

const std::vector<TextLanguage>& TextLanguage::Installed() { return List(); }

// Returns a copy; an unknown name gets Latin settings under that name, so callers always receive a
// usable language.
TextLanguage TextLanguage::ForName(std::string_view name) {
    for (const TextLanguage& language : List())
        if (language.Name == name) return language;
    TextLanguage latin;
    latin.Name = std::string(name);
    latin.Locale = "en";
    latin.FontconfigLang = "en";
    latin.Script = "Latn";
    latin.SampleText = "Ag";
    latin.Families = {"Noto Sans", "DejaVu Sans"};
    return latin;
}

const TextLanguage* TextLanguage::ForFontPath(std::string_view path) {
    if (path.empty()) return nullptr;
    for (const TextLanguage& language : List())
        if (language.FontPath == path) return &language;
    return nullptr;
}

} // namespace Engine
