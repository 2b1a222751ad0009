#include "engine/Text/Font.h"

#include "engine/Core/Log.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/FontLocator.h"
#include "engine/Text/TextLanguage.h"

#include <SDL_ttf.h>

#include <atomic>
#include <string>

namespace Engine {

namespace {

std::atomic<uint64_t> nextId{1};

bool EnsureTtf() {
    static bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

} // namespace

Font::Font(std::string file, int faceIndex, std::string language)
    : _file(std::move(file)), _faceIndex(faceIndex), _language(std::move(language)), _id(nextId++) {
    TextLanguage info = TextLanguage::ForName(_language);
    _locale = info.Locale;
    _script = info.Script;
}

TTF_Font* Font::At(int pixelSize, int outline) {
    if (pixelSize <= 0) pixelSize = 1;
    auto key = std::make_pair(pixelSize, outline);
    auto it = _faces.find(key);
    if (it != _faces.end()) return it->second.get();
    Sdl::Font owned;
    if (EnsureTtf()) {
        owned.reset(TTF_OpenFontIndex(_file.c_str(), pixelSize, _faceIndex));
        TTF_Font* face = owned.get();
        if (!face) {
            Log::Error("font " + _file + " cannot be opened: " + TTF_GetError());
        } else {
            TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
            TTF_SetFontKerning(face, 1);
            if (outline > 0) TTF_SetFontOutline(face, outline);
            // Without HarfBuzz these fail, and SDL_ttf lays glyphs out one by one.
            bool shaped = TTF_SetFontDirection(face, TTF_DIRECTION_LTR) == 0;
            if (shaped && !_script.empty()) shaped = TTF_SetFontScriptName(face, _script.c_str()) == 0;
            _shaping = shaped;
        }
    }
    TTF_Font* face = owned.get();
    _faces[key] = std::move(owned);
    return face;
}

float Font::Measure(std::string_view utf8, int pixelSize) {
    TTF_Font* face = At(pixelSize);
    if (!face || utf8.empty()) return 0;
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

int Font::LineHeight(int pixelSize) {
    TTF_Font* face = At(pixelSize);
    return face ? TTF_FontLineSkip(face) : pixelSize;
}

std::shared_ptr<Font> Font::LoadFromStore(const std::string& path) {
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
