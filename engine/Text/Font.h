#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

// A font face for one language. A language's font path (TextLanguage::FontPath) resolves to a
// font file shipped in the store under that path (.ttf, .otf, .ttc) or, when there is none, to
// the installed face fontconfig picks for the language. The sizes used last are kept open (a
// face of a large font costs megabytes, and pressed or best-fit texts pass through many sizes).
//
// A character the face has no glyph for is drawn from the first fallback font that has one (the
// fonts of the installed languages unless SetFallbacks says otherwise), at the same size and
// outline; a character no font has shows this face's missing-glyph box. Measuring and drawing
// cut the text into runs of one serving font; which font serves a character is looked up once
// and kept with it.
//
// The faces are opened and drawn by the backend (engine/Backends/Sdl/SdlFont.cpp, with SDL_ttf).
class Font {
public:
    // One opened size and outline of the face, defined by the backend.
    struct Face;
    struct CloseFace {
        void operator()(Face* face) const;
    };

    Font(std::string file, int faceIndex, std::string language);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& File() const { return _file; }
    int FaceIndex() const { return _faceIndex; }
    const std::string& Language() const { return _language; }
    // The locale the line breaker uses for this font's language.
    const std::string& Locale() const { return _locale; }
    // Unique for the process; part of the text cache key.
    uint64_t Id() const { return _id; }

    // The face at a pixel size, drawn with an outline of the given width; null when the file
    // cannot be opened. Outlines are separate faces because SDL_ttf caches glyphs per outline.
    // Valid until MaxOpenFaces other sizes of this font have been asked for since.
    Face* At(int pixelSize, int outline = 0);
    static constexpr size_t MaxOpenFaces = 16;
    // Faces open now (at most MaxOpenFaces), and how many were opened in all (a size that went
    // and came back counts again).
    size_t OpenFaces() const;
    uint64_t FacesOpened() const { return _opened; }
    // Width in pixels of one line of UTF-8 text at a size, fallback glyphs included.
    float Measure(std::string_view utf8, int pixelSize);
    int LineHeight(int pixelSize);

    // Whether the face has a glyph of its own for the character (not the missing-glyph box).
    bool Has(char32_t ch);
    // The font that draws the character in text of this font: itself when it has the glyph, else
    // the first fallback that has it, else itself (the box, once).
    Font& Serving(char32_t ch);
    struct Run {
        size_t Begin, End; // bytes of the text
        Font* RunFont;
    };
    // The text cut where the serving font changes; blanks, digits, punctuation and combining
    // marks stay in the run before them when its font has them, so a run is shaped whole.
    std::vector<Run> Runs(std::string_view utf8);

    // The fonts tried in order for characters a font lacks; an empty list turns fallback off.
    // Until set, the fonts of the installed languages (TextLanguage), each file once.
    static void SetFallbacks(std::vector<std::shared_ptr<Font>> fonts);
    // Back to the installed languages' fonts, found again when next needed.
    static void ResetFallbacks();
    static const std::vector<std::shared_ptr<Font>>& Fallbacks();
    // Changes with every SetFallbacks/ResetFallbacks; part of the text cache key.
    static uint64_t FallbackGeneration();

    // Whether SDL_ttf shapes text with HarfBuzz here (known after the first At()).
    bool Shaping() const { return _shaping; }

    // The font of the language whose font path this is, or a font file by path; null (logged by
    // the store) when neither.
    static std::shared_ptr<Font> LoadFromStore(const std::string& path);
    static std::shared_ptr<Font> ForLanguage(std::string_view language);

private:
    // The end of the run that starts at `begin`, and its font.
    size_t RunEnd(std::string_view utf8, size_t begin, Font*& font);
    float MeasureOwn(std::string_view utf8, int pixelSize);
    // Known to be drawn by this face itself (false: not known yet, or another font).
    bool OwnKnown(char32_t ch) const {
        return ch < 0x10000 && !_own.empty() && _servingGeneration == FallbackGeneration() &&
               (_own[ch >> 6] & (uint64_t{1} << (ch & 63)));
    }
    Face* AnyFace();

    std::string _file;
    int _faceIndex = 0;
    std::string _language;
    std::string _locale;
    std::string _script;
    uint64_t _id = 0;
    bool _shaping = false;
    struct OpenFace {
        std::unique_ptr<Face, CloseFace> Opened; // null where the file could not be opened
        uint64_t LastUse = 0;
    };
    std::map<std::pair<int, int>, OpenFace> _faces; // by size and outline
    uint64_t _uses = 0;
    uint64_t _opened = 0;
    // Which font serves a character, as found the first time: for the basic plane two bits
    // (looked up, its own glyph), and the font of every character it lacks.
    std::vector<uint64_t> _looked, _own;
    std::unordered_map<char32_t, Font*> _serving;
    uint64_t _servingGeneration = 0;
    std::string _scratch; // MeasureOwn's NUL-terminated copy
    int _asciiOwn = -1;   // printable ASCII all drawn by this face: 1, 0, or -1 not known yet
};

} // namespace Engine
