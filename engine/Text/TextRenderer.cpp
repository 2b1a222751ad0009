#include "engine/Text/TextRenderer.h"

#include "engine/Text/Font.h"
#include "engine/Text/LineBreaker.h"
#include "engine/Text/RichText.h"
#include "engine/Text/TextLayout.h"

#include <cmath>
#include <cstdlib>

// Render is drawn by the backend: engine/Backends/Sdl/SdlTextRenderer.cpp.
namespace Engine {

namespace TextLayout {

LaidOut Lay(const TextRequest& request, int horizontalPadding) {
    LaidOut out{RichText::Parse(request.Text), {}};
    Font* font = request.TextFont.get();
    auto measure = [&](std::string_view run) { return font ? font->Measure(run, request.Size) : 0.0f; };
    float width = request.WrapWidth > 0 ? static_cast<float>(request.WrapWidth - horizontalPadding) : 0.0f;
    if (request.WrapWidth > 0 && width < 1) width = 1;
    out.Lines = LineBreaker::WrapRanges(out.Rich.Plain, width, measure, font ? font->Locale() : "en");
    return out;
}

// Splits a line where its colour changes.
std::vector<Segment> Segments(const RichText& rich, const LineBreaker::Line& line, Color base) {
    std::vector<Segment> out;
    size_t i = line.Begin;
    while (i < line.End) {
        std::optional<Color> colour = rich.ColourAt(i);
        size_t end = line.End;
        for (const auto& span : rich.Spans) {
            if (span.Begin > i && span.Begin < end) end = span.Begin;
            if (span.End > i && span.End < end) end = span.End;
        }
        Color c = colour ? colour->WithAlpha(base.A * colour->A) : base;
        out.push_back({i, end, c});
        i = end;
    }
    return out;
}

} // namespace TextLayout

std::vector<std::string> TextRenderer::Layout(const TextRequest& request) {
    int outline = request.Style.OutlinePixels(request.Size);
    auto [sx, sy] = request.Style.ShadowPixels(request.Size);
    TextLayout::LaidOut laid = TextLayout::Lay(request, 2 * outline + std::abs(sx));
    (void)sy;
    std::vector<std::string> lines;
    for (const auto& line : laid.Lines) lines.push_back(laid.Rich.Plain.substr(line.Begin, line.End - line.Begin));
    return lines;
}

} // namespace Engine
