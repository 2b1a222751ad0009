/*
 * Picks an installed font file for a language by querying fontconfig. ForLanguage looks up the
 * language's settings and calls Match for each of its families in order, then once with no family.
 * Match accepts fontconfig's answer only if the face's character set covers the language's sample
 * text, a test it shares with Covers, which reads a given font file directly.
 */
#include "engine/Text/FontLocator.h"

#include "engine/Text/TextLanguage.h"

#include <fontconfig/fontconfig.h>

namespace Engine {

namespace {

// A null set or malformed UTF-8 counts as not covered, while empty text counts as covered.
// Characters up to U+0020 are skipped, so a face needs no glyph for spaces or control characters.
bool CharsetCovers(FcCharSet* charset, std::string_view utf8) {
    if (!charset) return false;
    const auto* p = reinterpret_cast<const FcChar8*>(utf8.data());
    int left = static_cast<int>(utf8.size());
    while (left > 0) {
        FcChar32 ch = 0;
        int used = FcUtf8ToUcs4(p, &ch, left);
        // Stopping here also keeps the loop finite, since a decode that consumes nothing would
        // never reduce left.
        if (used <= 0) return false;
        if (ch > ' ' && !FcCharSetHasChar(charset, ch)) return false;
        p += used;
        left -= used;
    }
    return true;
}

// The face fontconfig picks for a family and language, when it covers the sample text.
std::optional<FontLocator::Face> Match(const char* family, const TextLanguage& language) {
    FcPattern* pattern = FcPatternCreate();
    if (family)
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    else
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(language.FontconfigLang.c_str()));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    // The pattern holds its own copy of the language set, so this one is released at once.
    FcLangSetDestroy(langs);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    // Both substitutions must run before FcFontMatch, which expects a pattern already completed
    // with the configuration's rules and defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;

    std::optional<FontLocator::Face> face;
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    FcCharSet* charset = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
        CharsetCovers(charset, language.SampleText)) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily);
        std::string got = matchedFamily ? reinterpret_cast<const char*>(matchedFamily) : "";
        // fontconfig always answers something; a named family only counts when it is the one we got.
        if (!family || got == family) face = FontLocator::Face{reinterpret_cast<const char*>(file), index, got};
    }
    // file, charset and matchedFamily point into match, so the Face takes copies of the strings
    // before this call.
    FcPatternDestroy(match);
    return face;
}

} // namespace

std::optional<FontLocator::Face> FontLocator::ForLanguage(std::string_view name) {
    static bool initialised = FcInit();
    if (!initialised) return std::nullopt;
    TextLanguage language = TextLanguage::ForName(name);
    for (const std::string& family : language.Families)
        if (auto face = Match(family.c_str(), language)) return face;
    return Match(nullptr, language);
}

bool FontLocator::Covers(const Face& face, std::string_view utf8) {
    int count = 0;
    FcPattern* pattern =
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(face.File.c_str()), face.Index, nullptr, &count);
    if (!pattern) return false;
    FcCharSet* charset = nullptr;
    bool covers =
        FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) == FcResultMatch && CharsetCovers(charset, utf8);
    FcPatternDestroy(pattern);
    return covers;
}

} // namespace Engine
