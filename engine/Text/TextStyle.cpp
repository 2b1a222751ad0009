#include "engine/Text/TextStyle.h"

#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace Engine {

namespace {

using nlohmann::json;

// The font size at which the widths and offsets of a style count as they are written.
constexpr float referenceSize = 32.0f;

// Parse relies on this not returning: it uses the looked-up fields right after its checks.
[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& what) {
    throw ResourceError(file + ": " + field + ": " + what);
}

// A missing key keeps the fallback, but a key that is present with a wrong value, JSON null
// included, throws.
Color ColorField(const json& doc, const char* key, Color fallback, const std::string& file) {
    auto it = doc.find(key);
    if (it == doc.end()) return fallback;
    Color c;
    if (!it->is_string() || !ParseHexColor(it->get<std::string>(), c))
        Fail(file, key, "must be a colour written #RRGGBB or #RRGGBBAA");
    return c;
}

float NumberField(const json& doc, const char* key, float fallback, const std::string& file) {
    auto it = doc.find(key);
    if (it == doc.end()) return fallback;
    if (!it->is_number() || it->get<float>() < 0) Fail(file, key, "must be a number of at least 0");
    return it->get<float>();
}

} // namespace

int TextStyle::OutlinePixels(int fontSize) const {
    if (Style != Kind::Outline && Style != Kind::ThinOutline) return 0;
    // A width of 0 means the default for the kind, not an absent outline. The default 2 becomes 3
    // pixels at size 48; a thin 1 at size 10 rounds to 0 and is raised to 1.
    float width = OutlineWidth > 0 ? OutlineWidth : (Style == Kind::ThinOutline ? 1.0f : 2.0f);
    int px = static_cast<int>(std::lround(width * fontSize / referenceSize));
    return px < 1 ? 1 : px;
}

std::pair<int, int> TextStyle::ShadowPixels(int fontSize) const {
    if (Style != Kind::Shadow) return {0, 0};
    float scale = fontSize / referenceSize;
    int x = static_cast<int>(std::lround(ShadowOffset.X * scale));
    // The style counts y upwards and the picture downwards, hence the sign. An offset of (2, -2)
    // at size 64 becomes (4, 4).
    int y = static_cast<int>(std::lround(-ShadowOffset.Y * scale));
    // Small fonts can round the whole shadow away, and Render skips a shadow of (0, 0). One pixel
    // in the original direction keeps it: (2, -2) at size 6 gives (1, 1). If one axis survives the
    // rounding, the other stays 0.
    if (x == 0 && y == 0 && (ShadowOffset.X != 0 || ShadowOffset.Y != 0)) {
        x = ShadowOffset.X > 0 ? 1 : (ShadowOffset.X < 0 ? -1 : 0);
        y = ShadowOffset.Y > 0 ? -1 : (ShadowOffset.Y < 0 ? 1 : 0);
    }
    return {x, y};
}

// Name is left out, so equal styles loaded from different paths give the same key. A new field
// that changes the look has to be added here, or the cache cannot tell the styles apart.
std::string TextStyle::Key() const {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%d/%g/%g,%g,%g,%g/%g,%g/%g,%g,%g,%g", static_cast<int>(Style), OutlineWidth,
                  OutlineColor.R, OutlineColor.G, OutlineColor.B, OutlineColor.A, ShadowOffset.X, ShadowOffset.Y,
                  ShadowColor.R, ShadowColor.G, ShadowColor.B, ShadowColor.A);
    return buffer;
}

const char* TextStyle::KindName(Kind kind) {
    switch (kind) {
    case Kind::Normal: return "Normal";
    case Kind::Outline: return "Outline";
    case Kind::Shadow: return "Shadow";
    case Kind::ThinOutline: return "ThinOutline";
    }
    return "Normal";
}

// Null when no such file is found; a file that is found but malformed throws from Parse instead.
std::shared_ptr<TextStyle> TextStyle::LoadFromStore(const std::string& path) {
    auto file = Resources::Find(path, {".json"});
    if (!file) return nullptr;
    auto text = TextAsset::LoadFile(*file);
    auto style = std::make_shared<TextStyle>(Parse(text->Text(), file->string()));
    style->Name = path;
    return style;
}

TextStyle TextStyle::Parse(const std::string& text, const std::string& file) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) Fail(file, "(document)", "must be a JSON object");
    TextStyle style;
    auto kind = doc.find("style");
    if (kind == doc.end() || !kind->is_string())
        Fail(file, "style", "must be one of Normal, Outline, Shadow, ThinOutline");
    std::string name = kind->get<std::string>();
    if (name == "Normal")
        style.Style = Kind::Normal;
    else if (name == "Outline")
        style.Style = Kind::Outline;
    else if (name == "Shadow")
        style.Style = Kind::Shadow;
    else if (name == "ThinOutline")
        style.Style = Kind::ThinOutline;
    else
        Fail(file, "style", "\"" + name + "\" is not one of Normal, Outline, Shadow, ThinOutline");

    style.OutlineWidth = NumberField(doc, "outlineWidth", style.Style == Kind::ThinOutline ? 1.0f : 2.0f, file);
    style.OutlineColor = ColorField(doc, "outlineColor", style.OutlineColor, file);
    style.ShadowColor = ColorField(doc, "shadowColor", style.ShadowColor, file);
    if (auto offset = doc.find("shadowOffset"); offset != doc.end()) {
        if (!offset->is_array() || offset->size() != 2 || !(*offset)[0].is_number() || !(*offset)[1].is_number())
            Fail(file, "shadowOffset", "must be [x, y]");
        style.ShadowOffset = {(*offset)[0].get<float>(), (*offset)[1].get<float>()};
    } else if (style.Style == Kind::Shadow) {
        style.ShadowOffset = {2, -2};
    }
    if (auto min = doc.find("minSize"); min != doc.end()) {
        if (!min->is_number_integer() || min->get<int>() < 1 || min->get<int>() > 200)
            Fail(file, "minSize", "must be a whole number from 1 to 200");
        style.MinSize = min->get<int>();
    }
    return style;
}

} // namespace Engine
