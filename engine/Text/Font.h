#pragma once

#include "engine/Backends/Sdl/SdlHandles.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A font face for one language. A language's font path (TextLanguage::FontPath) resolves to a
// font file shipped in the store under that path (.ttf, .otf, .ttc) or, when there is none, to
// the installed face fontconfig picks for the language. Opened sizes are kept open.
class Font {
public:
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
    TTF_Font* At(int pixelSize, int outline = 0);
    // Width in pixels of one line of UTF-8 text at a size.
    float Measure(std::string_view utf8, int pixelSize);
    int LineHeight(int pixelSize);

    // Whether SDL_ttf shapes text with HarfBuzz here (known after the first At()).
    bool Shaping() const { return _shaping; }

    // The font of the language whose font path this is, or a font file by path; null (logged by
    // the store) when neither.
    static std::shared_ptr<Font> LoadFromStore(const std::string& path);
    static std::shared_ptr<Font> ForLanguage(std::string_view language);

private:
    std::string _file;
    int _faceIndex = 0;
    std::string _language;
    std::string _locale;
    std::string _script;
    uint64_t _id = 0;
    bool _shaping = false;
    std::map<std::pair<int, int>, Sdl::Font> _faces; // null where the file could not be opened
};

} // namespace Engine
