#include "engine/UI/Text.h"

#include "engine/Graphics/Renderer.h"
#include "engine/Text/Font.h"
#include "engine/Text/RichText.h"
#include "engine/Text/TextCache.h"
#include "engine/Text/TextRenderer.h"
#include "engine/Text/TextRequest.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/TextAtlas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Labels let presses through to the button they sit on, unless a template says otherwise.
Text::Text() { RaycastTarget = false; }

namespace {
std::shared_ptr<Font>& Default() {
    static std::shared_ptr<Font> font;
    return font;
}
} // namespace

void Text::SetDefaultFont(std::shared_ptr<Font> font) { Default() = std::move(font); }
std::shared_ptr<Font> Text::DefaultFont() { return Default(); }
std::shared_ptr<Font> Text::ShownFont() const { return _font ? _font : Default(); }

std::string Text::ShownText() const { return RichText::Parse(_text).Plain; }

bool Text::Fits(int size, float width, float height) const {
    TextRequest request;
    request.Text = _text;
    auto font = ShownFont();
    request.TextFont = font;
    request.Size = size;
    request.WrapWidth = Wrap ? std::max(1, static_cast<int>(std::floor(width))) : 0;
    request.LineSpacing = LineSpacing;
    if (_style) request.Style = *_style;
    auto lines = TextRenderer::Layout(request);
    float outline = 2.0f * (_style ? _style->OutlinePixels(size) : 0);
    for (const auto& line : lines)
        if (font->Measure(line, size) + outline > width + 0.5f) return false;
    float lineHeight = static_cast<float>(font->LineHeight(size));
    float total = lineHeight + (lines.size() > 1 ? (lines.size() - 1) * lineHeight * LineSpacing : 0) + outline;
    return total <= height + 0.5f;
}

int Text::ShownSize() {
    auto font = ShownFont();
    if (!BestFit || !font || _text.empty()) return FontSize;
    Rect box = GetRectTransform()->LayoutRect();
    FitKey key{_text, box.Width, box.Height, FontSize, MinSize, font.get(), _style.get(), Wrap, LineSpacing};
    if (key == _fitKey) return _fitSize;
    _fitKey = key;
    // The largest size that fits, by halving (fitting only gets easier as the size shrinks).
    int lo = std::min(MinSize, FontSize), hi = FontSize;
    if (Fits(hi, box.Width, box.Height)) {
        _fitSize = hi;
        return hi;
    }
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        if (Fits(mid, box.Width, box.Height))
            lo = mid;
        else
            hi = mid;
    }
    _fitSize = std::max(1, lo);
    return _fitSize;
}

void Text::Draw(Renderer& r, float unit, float groupAlpha) {
    auto font = ShownFont();
    if (_text.empty() || !font || unit <= 0) return;
    Color colour = DrawColor(groupAlpha);
    if (colour.A <= 0) return;
    RectTransform* rt = GetRectTransform();
    Rect box = rt->CanvasRect();
    float scale = rt->CanvasScale(); // press effects shrink the text with its button
    // Rendered at the output's own pixel size, so it is sharp in any window.
    TextRequest request;
    request.Text = _text;
    request.TextFont = font;
    request.Size = std::max(1, static_cast<int>(std::lround(ShownSize() * scale * unit)));
    request.Colour = colour; // its alpha is drawn as a tint, so a fading text renders nothing new
    if (_style) request.Style = *_style;
    request.WrapWidth = Wrap ? std::max(1, static_cast<int>(std::floor(box.Width * unit))) : 0;
    request.LineSpacing = LineSpacing;
    float h = AnchorX(Alignment), v = AnchorY(Alignment);
    request.Alignment = h == 0   ? TextRequest::Align::Left
                        : h == 1 ? TextRequest::Align::Right
                                 : TextRequest::Align::Center;
    auto rendered = TextCache::Shared().Get(request);
    if (!rendered || !rendered->Image) return;
    const float w = static_cast<float>(rendered->Width), ht = static_cast<float>(rendered->Height);
    // On whole output pixels, so glyphs stay crisp.
    Rect at(std::round((box.X + box.Width * h) * unit - w * h), std::round((box.Y + box.Height * v) * unit - ht * v), w,
            ht);
    const Color tint(1, 1, 1, colour.A);
    if (auto placed = TextAtlas::Shared().Place(rendered))
        r.DrawImage(placed->Page, at, placed->Uv, tint);
    else
        r.DrawImage(rendered->Image.get(), at, Rect(0, 0, 1, 1), tint);
}

} // namespace Engine
