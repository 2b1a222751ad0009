#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Vec2.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// How text is drawn around its glyphs: plain, outlined, with a drop shadow, or with a thin
// outline. Stored as small JSON files ("Fonts/Outline_Korean.json"):
//     {"style": "Outline", "outlineWidth": 3, "outlineColor": "#000000CC"}
//     {"style": "Shadow", "shadowOffset": [2, -2], "shadowColor": "#00000099", "minSize": 24}
// Outline and shadow sizes are in pixels at a 32 px font and scale with the font size. minSize is
// the smallest font size (canvas units) a text of the style is still easy to read at: best fit
// never goes below it.
struct TextStyle {
    enum class Kind { Normal, Outline, Shadow, ThinOutline };

    Kind Style = Kind::Normal;
    std::string Name; // the resource path it came from
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();
    Vec2 ShadowOffset{0, 0}; // x right, y up
    Color ShadowColor = Color(0, 0, 0, 0.6f);
    int MinSize = 0; // canvas units; 0: no floor of its own

    // The outline width in whole pixels for a font size (at least 1 when the style has one).
    int OutlinePixels(int fontSize) const;
    // The shadow offset in whole pixels for a font size, x right and y down.
    std::pair<int, int> ShadowPixels(int fontSize) const;

    // Distinguishes styles in the text cache.
    std::string Key() const;

    static TextStyle Plain() { return {}; }
    static std::shared_ptr<TextStyle> LoadFromStore(const std::string& path);
    // Throws ResourceError naming the file and the field.
    static TextStyle Parse(const std::string& json, const std::string& fileName);
    static const char* KindName(Kind kind);
};

} // namespace Engine
