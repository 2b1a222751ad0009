#pragma once

#include "engine/Core/Color.h"
#include "engine/Text/LineBreaker.h"
#include "engine/Text/RichText.h"
#include "engine/Text/TextRequest.h"

#include <cstddef>
#include <vector>

// Engine: how TextRenderer lays a request out, shared by its drawing half in the backend
// (engine/Backends/Sdl/SdlTextRenderer.cpp).
namespace Engine::TextLayout {

struct Segment {
    std::size_t Begin, End;
    Color Colour;
};

struct LaidOut {
    RichText Rich;
    std::vector<LineBreaker::Line> Lines;
};

// The text without its tags, wrapped at the request's width less the padding.
LaidOut Lay(const TextRequest& request, int horizontalPadding);

// Splits a line where its colour changes.
std::vector<Segment> Segments(const RichText& rich, const LineBreaker::Line& line, Color base);

} // namespace Engine::TextLayout
