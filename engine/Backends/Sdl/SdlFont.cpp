// The SDL side of Font (engine/Text/Font.h): faces opened, measured and asked for glyphs with
// SDL_ttf.
#include "engine/Backends/Sdl/SdlFont.h"

#include "engine/Core/Log.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {

namespace {

bool EnsureTtf() {
    static bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

} // namespace

void Font::CloseFace::operator()(Face* face) const { delete face; }

Font::Face* Font::At(int pixelSize, int outline) {
    if (pixelSize <= 0) pixelSize = 1;
    auto key = std::make_pair(pixelSize, outline);
    auto it = _faces.find(key);
    if (it != _faces.end()) {
        it->second.LastUse = ++_uses;
        return it->second.Opened.get();
    }
    if (_faces.size() >= MaxOpenFaces) {
        // The least recently used goes; callers hold a face only while they use it.
        auto oldest = std::min_element(_faces.begin(), _faces.end(), [](const auto& a, const auto& b) {
            return a.second.LastUse < b.second.LastUse;
        });
        _faces.erase(oldest);
    }
    Sdl::Font owned;
    if (EnsureTtf()) {
        ++_opened;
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
    std::unique_ptr<Face, CloseFace> face(owned ? new Face{std::move(owned)} : nullptr);
    Face* opened = face.get();
    _faces[key] = {std::move(face), ++_uses};
    return opened;
}

size_t Font::OpenFaces() const {
    return static_cast<size_t>(
        std::count_if(_faces.begin(), _faces.end(), [](const auto& entry) { return entry.second.Opened != nullptr; }));
}

float Font::MeasureOwn(std::string_view utf8, int pixelSize) {
    TTF_Font* face = Sdl::TtfOf(At(pixelSize));
    if (!face || utf8.empty()) return 0;
    _scratch.assign(utf8); // kept: line breaking measures many pieces, each would allocate
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face, _scratch.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

int Font::LineHeight(int pixelSize) {
    TTF_Font* face = Sdl::TtfOf(At(pixelSize));
    return face ? TTF_FontLineSkip(face) : pixelSize;
}

bool Font::Has(char32_t ch) {
    TTF_Font* face = Sdl::TtfOf(AnyFace());
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(ch)) != 0;
}

} // namespace Engine
