#pragma once

#include "engine/Text/TextStyle.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/TextAnchor.h"

#include <memory>
#include <string>

namespace Engine {

class Font;

// A text in the element's rectangle through the text engine: the language's font, wrapping at
// the language's break points (Thai by dictionary, Chinese and Japanese between characters),
// <color=#RRGGBB> spans, and one of the styles (normal, outline, shadow, thin outline). Sizes are
// in canvas units. With BestFit the size shrinks, down to the larger of MinSize and the style's
// own minimum, until every line fits the width, all lines the height and no word is cut, for
// languages that run longer than the one a box was made for.
class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // What the player reads: the text without its colour tags.
    std::string ShownText() const;

    std::shared_ptr<Font> GetFont() const { return _font; }
    // The font texts without one of their own use (the game sets its language's).
    static void SetDefaultFont(std::shared_ptr<Font> font);
    static std::shared_ptr<Font> DefaultFont();
    // Its own font, else the default.
    std::shared_ptr<Font> ShownFont() const;
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
    std::shared_ptr<const TextStyle> Style() const { return _style; }
    void SetStyle(std::shared_ptr<const TextStyle> style) { _style = std::move(style); }
    // The name of the style as the template gave it ("Outline", "Fonts/Shadow_Korean", ...), so a
    // screen can pick the language's style of the same kind.
    std::string StyleName;

    int FontSize = 32;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Wrap = true;
    float LineSpacing = 1;
    bool BestFit = false;
    int MinSize = 10;

    // The size it is drawn at: FontSize, or what best fit chose for the present rectangle.
    int ShownSize();
    // The smallest size best fit may choose: MinSize, raised to the style's minimum.
    int SmallestSize() const;

    // How the text lies in its rectangle at the size it is drawn at, for checks of a screen.
    struct Fit {
        int Size = 0;
        int Lines = 0;
        bool Inside = true;     // every line within the width, all lines within the height
        bool WordsWhole = true; // no line ends inside a word
    };
    Fit Measure();

    void Draw(Renderer& renderer, float unitScale, float groupAlpha) override;

private:
    Fit FitAt(int size, float width, float height) const;
    bool Fits(int size, float width, float height) const;

    std::string _text;
    std::shared_ptr<Font> _font;
    std::shared_ptr<const TextStyle> _style;
    // Best fit is worked out again only when what it depends on changed.
    struct FitKey {
        std::string Text;
        float Width = -1, Height = -1;
        int FontSize = 0, MinSize = 0;
        const Font* TextFont = nullptr;
        const TextStyle* Style = nullptr;
        bool Wrap = true;
        float LineSpacing = 1;
        bool operator==(const FitKey&) const = default;
    } _fitKey;
    int _fitSize = 0;
};

} // namespace Engine
