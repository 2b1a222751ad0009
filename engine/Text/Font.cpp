#include "engine/Text/Font.h"

#include "engine/Core/Log.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/FontLocator.h"
#include "engine/Text/TextLanguage.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace Engine {

namespace {

// Atomic, so fonts built on different threads still get different ids.
std::atomic<uint64_t> nextId{1};

// One bit for each character below 0x10000: 65536 / 64 = 1024 words.
constexpr size_t BasicPlaneWords = 0x10000 / 64;

struct FallbackList {
    std::vector<std::shared_ptr<Font>> Fonts;
    bool Known = false; // false: the installed languages' fonts, looked up when first needed
};

// Outside the list: read on every measured piece of text.
uint64_t fallbackGeneration = 1;

FallbackList& Fallback() {
    static FallbackList list;
    return list;
}

// One character of UTF-8 from `i` (moved past it); a byte that starts no well-formed sequence
// reads as U+FFFD on its own.
char32_t Decode(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80) {
        ++i;
        return b;
    }
    // Bytes from 0x80 to 0xC1 get length 0: they are continuation bytes, or leads that could only
    // start an overlong form.
    const size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's own bits, 0x0F for length 3. E2 82 AC starts with 2, then
    // becomes 0x82, then 0x20AC.
    char32_t ch = b & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Only the lead byte is passed, so the byte that broke the sequence is read again as a
            // possible start.
            ++i;
            return 0xFFFD;
        }
        ch = (ch << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return ch;
}

// Characters that belong to whatever script they stand in: they keep the run's font.
bool Neutral(char32_t ch) {
    // Setting bit 0x20 folds capitals onto small letters, so the first test accepts ASCII other
    // than letters. The rest are combining marks, general punctuation, the no-break and
    // ideographic spaces and a variation selector.
    return (ch < 0x80 && !((ch | 0x20) >= 'a' && (ch | 0x20) <= 'z')) || (ch >= 0x0300 && ch <= 0x036F) ||
           (ch >= 0x2000 && ch <= 0x206F) || ch == 0x00A0 || ch == 0x3000 || ch == 0xFE0F;
}

} // namespace

void Font::SetFallbacks(std::vector<std::shared_ptr<Font>> fonts) {
    FallbackList& list = Fallback();
    list.Fonts = std::move(fonts);
    list.Known = true;
    // Fonts compare this number with the one their caches were filled under. Without the step they
    // would go on using pointers to fonts that the old list may have been the last to own.
    ++fallbackGeneration;
}

void Font::ResetFallbacks() {
    FallbackList& list = Fallback();
    list.Fonts.clear();
    list.Known = false;
    ++fallbackGeneration;
}

uint64_t Font::FallbackGeneration() { return fallbackGeneration; }

const std::vector<std::shared_ptr<Font>>& Font::Fallbacks() {
    FallbackList& list = Fallback();
    if (!list.Known) {
        list.Known = true; // before loading: a font loaded here must not come back in
        for (const TextLanguage& language : TextLanguage::Installed()) {
            if (language.FontPath.empty()) continue;
            auto font = std::const_pointer_cast<Font>(Resources::Load<Font>(language.FontPath));
            if (!font) continue;
            // Languages may share a face. A second copy would be asked only about characters the
            // first had already lacked, so it is left out.
            const bool known = std::any_of(list.Fonts.begin(), list.Fonts.end(), [&](const auto& f) {
                return f->File() == font->File() && f->FaceIndex() == font->FaceIndex();
            });
            if (!known) list.Fonts.push_back(std::move(font));
        }
    }
    return list.Fonts;
}

Font::Font(std::string file, int faceIndex, std::string language)
    : _file(std::move(file)), _faceIndex(faceIndex), _language(std::move(language)), _id(nextId++) {
    TextLanguage info = TextLanguage::ForName(_language);
    _locale = info.Locale;
    _script = info.Script;
}

float Font::Measure(std::string_view utf8, int pixelSize) {
    if (utf8.empty()) return 0;
    // Most measured text is plain ASCII in a face that has all of it: one run, no lookups.
    if (_servingGeneration != FallbackGeneration() || _asciiOwn < 0) {
        bool own = true;
        // One character served by another font is enough to end the scan and send all text through
        // the run splitting below.
        for (char32_t ch = 0x20; ch < 0x7F && own; ++ch) own = &Serving(ch) == this;
        _asciiOwn = own ? 1 : 0;
    }
    if (_asciiOwn == 1 && std::all_of(utf8.begin(), utf8.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
        }))
        return MeasureOwn(utf8, pixelSize);
    // Each run is measured alone, so there is no kerning across a change of font.
    float width = 0;
    for (size_t begin = 0; begin < utf8.size();) {
        Font* font = this;
        const size_t end = RunEnd(utf8, begin, font);
        width += font->MeasureOwn(utf8.substr(begin, end - begin), pixelSize);
        begin = end;
    }
    return width;
}

Font::Face* Font::AnyFace() {
    for (auto& [key, face] : _faces)
        if (face.Opened) {
            face.LastUse = ++_uses;
            return face.Opened.get();
        }
    return At(32);
}

Font& Font::Serving(char32_t ch) {
    if (_servingGeneration != FallbackGeneration()) {
        // _looked marks characters already resolved and _own those that stay with this font.
        // _serving holds the font for the others, and for everything beyond the basic plane.
        _looked.assign(BasicPlaneWords, 0);
        _own.assign(BasicPlaneWords, 0);
        _serving.clear();
        _servingGeneration = FallbackGeneration();
    }
    const bool basic = ch < 0x10000;
    // 0x4E2D, for example, is bit 45 of word 312.
    const size_t word = ch >> 6;
    const uint64_t bit = uint64_t{1} << (ch & 63);
    if (basic && (_looked[word] & bit)) {
        if (_own[word] & bit) return *this;
        // A basic character that is looked up but not own was put into _serving at the end of this
        // method, so at finds it.
        return *_serving.at(ch);
    }
    if (!basic) {
        auto it = _serving.find(ch);
        if (it != _serving.end()) return *it->second;
    }
    // If no font has the character, this one remains the answer, and the miss is cached like a
    // hit, which spares another walk through the fallbacks.
    Font* found = this;
    if (!Has(ch))
        for (const auto& fallback : Fallbacks())
            if (fallback.get() != this && fallback->Has(ch)) {
                found = fallback.get();
                break;
            }
    if (basic) {
        _looked[word] |= bit;
        if (found == this) {
            _own[word] |= bit;
            return *this;
        }
    }
    _serving.emplace(ch, found);
    return *found;
}

size_t Font::RunEnd(std::string_view utf8, size_t begin, Font*& font) {
    size_t i = begin;
    // The first character is taken without a test, so a run is never empty and the loops in
    // Measure and Runs move forward.
    const char32_t first = Decode(utf8, i);
    font = OwnKnown(first) ? this : &Serving(first);
    while (i < utf8.size()) {
        size_t next = i;
        const char32_t ch = Decode(utf8, next);
        // The common case without a call: this face drawing its own glyph, known already.
        if (font == this && OwnKnown(ch)) {
            i = next;
            continue;
        }
        Font* serving = &Serving(ch);
        // A space between two words drawn by a fallback stays in their run if that fallback serves
        // the space itself, even though this font has one too. A letter with a different serving
        // font ends the run.
        if (serving != font && !(Neutral(ch) && &font->Serving(ch) == font)) break;
        i = next;
    }
    return i;
}

// begin and end are byte offsets; the runs touch and cover the whole text. The font pointers own
// nothing, so runs should not be kept past a change of the fallback list.
std::vector<Font::Run> Font::Runs(std::string_view utf8) {
    std::vector<Run> runs;
    for (size_t begin = 0; begin < utf8.size();) {
        Font* font = this;
        const size_t end = RunEnd(utf8, begin, font);
        runs.push_back({begin, end, font});
        begin = end;
    }
    return runs;
}

std::shared_ptr<Font> Font::LoadFromStore(const std::string& path) {
    // Null when no language names this path. A store file then loads with an empty language name,
    // and without a file the result is null, as there is no language to find a face for.
    const TextLanguage* language = TextLanguage::ForFontPath(path);
    if (auto file = Resources::Find(path, {".ttf", ".otf", ".ttc"}))
        return std::make_shared<Font>(file->string(), 0, language ? language->Name : std::string());
    if (!language) return nullptr;
    return ForLanguage(language->Name);
}

std::shared_ptr<Font> Font::ForLanguage(std::string_view language) {
    auto face = FontLocator::ForLanguage(language);
    if (!face) {
        Log::Error("no installed font covers " + std::string(language));
        return nullptr;
    }
    return std::make_shared<Font>(face->File, face->Index, std::string(language));
}

} // namespace Engine
