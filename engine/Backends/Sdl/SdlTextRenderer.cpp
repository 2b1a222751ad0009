// The drawing half of TextRenderer (engine/Text/TextRenderer.h): glyph runs rendered with SDL_ttf
// and composited into an SDL surface. The layout half is the Text room's own.
#include "engine/Text/TextRenderer.h"

#include "engine/Backends/Sdl/SdlFont.h"
#include "engine/Backends/Sdl/SdlTexture.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {

// Draws a coverage mask (a white glyph run) in a colour over the canvas, straight alpha.
void Composite(SDL_Surface* canvas, SDL_Surface* glyphs, int x, int y, Color colour) {
    Sdl::Surface mask(SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0));
    if (!mask) return;
    const float sr = colour.R, sg = colour.G, sb = colour.B;
    for (int my = 0; my < mask->h; ++my) {
        int cy = y + my;
        if (cy < 0 || cy >= canvas->h) continue;
        const uint8_t* src = static_cast<const uint8_t*>(mask->pixels) + my * mask->pitch;
        uint8_t* dst = static_cast<uint8_t*>(canvas->pixels) + cy * canvas->pitch;
        for (int mx = 0; mx < mask->w; ++mx) {
            int cx = x + mx;
            if (cx < 0 || cx >= canvas->w) continue;
            float sa = src[mx * 4 + 3] / 255.0f * colour.A;
            if (sa <= 0) continue;
            uint8_t* d = dst + cx * 4;
            float da = d[3] / 255.0f;
            float oa = sa + da * (1 - sa);
            auto mix = [&](float s, uint8_t dc) {
                float v = (s * sa + dc / 255.0f * da * (1 - sa)) / oa;
                return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            d[0] = mix(sr, d[0]);
            d[1] = mix(sg, d[1]);
            d[2] = mix(sb, d[2]);
            d[3] = static_cast<uint8_t>(std::lround(oa * 255));
        }
    }
}

Sdl::Surface RenderRun(TTF_Font* face, const std::string& text) {
    if (!face || text.empty()) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    return Sdl::Surface(TTF_RenderUTF8_Blended(face, text.c_str(), white));
}

} // namespace

RenderedText TextRenderer::Render(const TextRequest& request) {
    RenderedText out;
    Font* font = request.TextFont.get();
    int outline = request.Style.OutlinePixels(request.Size);
    auto [sx, sy] = request.Style.ShadowPixels(request.Size);
    TextLayout::LaidOut laid = TextLayout::Lay(request, 2 * outline + std::abs(sx));
    for (const auto& line : laid.Lines) out.Lines.push_back(laid.Rich.Plain.substr(line.Begin, line.End - line.Begin));

    TTF_Font* face = font ? Sdl::TtfOf(font->At(request.Size)) : nullptr;
    TTF_Font* outlineFace = font && outline > 0 ? Sdl::TtfOf(font->At(request.Size, outline)) : nullptr;
    if (!face) return out;

    std::vector<float> widths;
    float widest = 0;
    for (const auto& line : out.Lines) {
        widths.push_back(font->Measure(line, request.Size));
        widest = std::max(widest, widths.back());
    }
    int lineSkip = static_cast<int>(std::lround(TTF_FontLineSkip(face) * request.LineSpacing));
    int lineHeight = TTF_FontHeight(face);
    const int ascent = TTF_FontAscent(face);
    int count = static_cast<int>(out.Lines.size());
    int padLeft = outline + std::max(0, -sx);
    int padTop = outline + std::max(0, -sy);
    out.Width = static_cast<int>(std::ceil(widest)) + 2 * outline + std::abs(sx);
    out.Height = (count > 0 ? (count - 1) * lineSkip + lineHeight : 0) + 2 * outline + std::abs(sy);
    if (widest <= 0 || out.Height <= 0) return out;

    Sdl::Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, out.Width, out.Height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!canvas) return out;
    SDL_FillRect(canvas.get(), nullptr, 0);

    // Shadow first, then the outline, then the glyphs, so each covers the one before.
    enum class Pass { Shadow, Outline, Fill };
    for (Pass pass : {Pass::Shadow, Pass::Outline, Pass::Fill}) {
        if (pass == Pass::Shadow && sx == 0 && sy == 0) continue;
        if (pass == Pass::Outline && !outlineFace) continue;
        for (int li = 0; li < count; ++li) {
            const auto& range = laid.Lines[li];
            float align = request.Alignment == TextRequest::Align::Left     ? 0.0f
                          : request.Alignment == TextRequest::Align::Center ? 0.5f
                                                                            : 1.0f;
            float x = padLeft + (widest - widths[li]) * align;
            int y = padTop + li * lineSkip;
            for (const auto& segment : TextLayout::Segments(laid.Rich, range, request.Colour.WithAlpha(1.0f))) {
                const std::string_view text(laid.Rich.Plain);
                // Each colour run is drawn in runs of one font: the line's, or a fallback for
                // what it lacks, at the same size and outline on the line's baseline.
                for (const Font::Run& part : font->Runs(text.substr(segment.Begin, segment.End - segment.Begin))) {
                    const size_t begin = segment.Begin + part.Begin, end = segment.Begin + part.End;
                    std::string run(text.substr(begin, end - begin));
                    // The advance comes from the text before the run, so kerning and shaping of the
                    // whole line decide where the run starts.
                    int runX = static_cast<int>(
                        std::lround(x + font->Measure(text.substr(range.Begin, begin - range.Begin), request.Size)));
                    Font& runFont = *part.RunFont;
                    TTF_Font* runFace = &runFont == font ? face : Sdl::TtfOf(runFont.At(request.Size));
                    if (!runFace) continue;
                    const int runY = y + ascent - TTF_FontAscent(runFace);
                    TTF_Font* drawn = pass != Pass::Outline ? runFace
                                      : &runFont == font    ? outlineFace
                                                            : Sdl::TtfOf(runFont.At(request.Size, outline));
                    Sdl::Surface glyphs = RenderRun(drawn, run);
                    if (!glyphs) continue;
                    if (pass == Pass::Shadow)
                        Composite(canvas.get(), glyphs.get(), runX + sx, runY + sy, request.Style.ShadowColor);
                    else if (pass == Pass::Outline)
                        Composite(canvas.get(), glyphs.get(), runX - outline, runY - outline,
                                  request.Style.OutlineColor);
                    else
                        Composite(canvas.get(), glyphs.get(), runX, runY, segment.Colour);
                }
            }
        }
    }
    out.Image = Sdl::MakeTexture(std::move(canvas));
    return out;
}

} // namespace Engine
