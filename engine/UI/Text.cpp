#include "engine/UI/Text.h"

#include "engine/Graphics/Renderer.h"
#include "engine/Text/Font.h"
#include "engine/Text/RichText.h"
#include "engine/Text/TextCache.h"
#include "engine/Text/TextLayout.h"
#include "engine/Text/TextRequest.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/TextAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

Text::Fit Text::FitAt(int size, float width, float height) const {
    Fit fit;
    fit.Size = size;
    auto font = ShownFont();
    if (!font || _text.empty()) return fit;
    TextRequest request;
    request.Text = _text;
    request.TextFont = font;
    request.Size = size;
    request.WrapWidth = Wrap ? std::max(1, static_cast<int>(std::floor(width))) : 0;
    request.LineSpacing = LineSpacing;
    if (_style) request.Style = *_style;
    const float outline = 2.0f * (_style ? _style->OutlinePixels(size) : 0);
    const int shadow = _style ? std::abs(_style->ShadowPixels(size).first) : 0;
    // Wrapped as the renderer wraps it (the outline and shadow take room from the width).
    auto laid = TextLayout::Lay(request, static_cast<int>(outline) + shadow);
    fit.Lines = static_cast<int>(laid.Lines.size());
    for (const auto& line : laid.Lines) {
        if (line.WordCut) fit.WordsWhole = false;
        std::string_view shown(laid.Rich.Plain.data() + line.Begin, line.End - line.Begin);
        if (font->Measure(shown, size) + outline > width + 0.5f) fit.Inside = false;
    }
    float lineHeight = static_cast<float>(font->LineHeight(size));
    float total = lineHeight + (fit.Lines > 1 ? (fit.Lines - 1) * lineHeight * LineSpacing : 0) + outline;
    if (total > height + 0.5f) fit.Inside = false;
    return fit;
}

bool Text::Fits(int size, float width, float height) const {
    Fit fit = FitAt(size, width, height);
    return fit.Inside && fit.WordsWhole;
}

int Text::SmallestSize() const { return std::max(MinSize, _style ? _style->MinSize : 0); }

Text::Fit Text::Measure() {
    Rect box = GetRectTransform()->LayoutRect();
    return FitAt(ShownSize(), box.Width, box.Height);
}

int Text::ShownSize() {
    auto font = ShownFont();
    if (!BestFit || !font || _text.empty()) return FontSize;
    Rect box = GetRectTransform()->LayoutRect();
    FitKey key{_text, box.Width, box.Height, FontSize, SmallestSize(), font.get(), _style.get(), Wrap, LineSpacing};
    if (key == _fitKey) return _fitSize;
    _fitKey = key;
    // The largest size that fits, by halving (fitting only gets easier as the size shrinks).
    int lo = std::min(SmallestSize(), FontSize), hi = FontSize;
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
