#include "engine/Resources/TempStore.h"

#include "engine/Backends/Sdl/SdlTexture.h"
#include "engine/Graphics/Texture.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/Font.h"
#include "engine/Text/FontLocator.h"
#include "engine/Text/RichText.h"
#include "engine/Text/TextCache.h"
#include "engine/Text/TextLanguage.h"
#include "engine/Text/TextRenderer.h"
#include "engine/Text/TextStyle.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace Engine;

namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel At(const Texture& t, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(Sdl::SurfaceOf(t)->pixels) + y * Sdl::SurfaceOf(t)->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The most opaque pixel of a column range, to find glyph ink without knowing glyph shapes.
Pixel Strongest(const Texture& t, int x0, int x1) {
    // An alpha of -1 lets the first pixel win even when it is fully transparent. An empty column
    // range returns this start value.
    Pixel best{0, 0, 0, -1};
    for (int y = 0; y < t.Height(); ++y)
        for (int x = x0; x < x1; ++x) {
            Pixel p = At(t, x, y);
            // Strictly greater, so among equally opaque pixels the first one stays: the topmost,
            // and in that row the leftmost.
            if (p.a > best.a) best = p;
        }
    return best;
}

TEST(FontLocator, EveryLanguageGetsAFaceThatCoversItsText) {
    struct Case {
        const char* language;
        const char* sentence;
    };
    const Case cases[] = {
        {"Korean", "터치하여 시작하세요 공격력 치명타"},
        {"Japanese", "タッチしてスタート 攻撃力 会心"},
        {"Chinese", "点击开始 攻击力 暴击"},
        {"Thai", "แตะเพื่อเริ่ม พลังโจมตี คริติคอล"},
        {"English", "Touch to start: Attack +10%"},
        {"French", "Touchez pour commencer : dégâts critiques"},
    };
    for (const auto& c : cases) {
        // fontconfig answers with its nearest match, so a face that was found proves little until
        // Covers has looked for the characters of the sentence.
        auto face = FontLocator::ForLanguage(c.language);
        ASSERT_TRUE(face.has_value()) << c.language;
        EXPECT_TRUE(FontLocator::Covers(*face, c.sentence)) << c.language << " with " << face->Family;
    }
    // The check itself can fail: a Latin-only face does not cover Thai.
    FontLocator::Face dejavu{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, "DejaVu Sans"};
    EXPECT_FALSE(FontLocator::Covers(dejavu, "แตะเพื่อเริ่ม"));
}

TEST(TextLanguage, TheInstalledListDecidesNamesAndFontPaths) {
    // The list comes from the application (TestLanguages.cpp here); the engine knows none itself.
    EXPECT_EQ(TextLanguage::ForName("Thai").Locale, "th");
    EXPECT_EQ(TextLanguage::ForName("Thai").Script, "Thai");
    const TextLanguage* korean = TextLanguage::ForFontPath("Fonts/Font_Korean");
    ASSERT_NE(korean, nullptr);
    EXPECT_EQ(korean->Name, "Korean");
    EXPECT_EQ(TextLanguage::ForFontPath("Fonts/Font_Klingon"), nullptr);
    // The empty path must match nothing, because a language made up for an unknown name carries an
    // empty FontPath, as the lines below show.
    EXPECT_EQ(TextLanguage::ForFontPath(""), nullptr);
    // A name the application never gave reads as Latin text under that name.
    TextLanguage other = TextLanguage::ForName("Klingon");
    EXPECT_EQ(other.Name, "Klingon");
    EXPECT_EQ(other.Locale, "en");
    EXPECT_EQ(other.FontPath, "");
    EXPECT_EQ(Resources::Load<Font>("Fonts/Font_Klingon"), nullptr) << "not a font path of any language";
}

TEST(FontResource, LanguagePathResolvesThroughFontconfigAndIsCached) {
    TempStore store;
    auto korean = Resources::Load<Font>("Fonts/Font_Korean");
    ASSERT_NE(korean, nullptr);
    EXPECT_EQ(korean->Language(), "Korean");
    EXPECT_EQ(korean->Locale(), "ko");
    // The two pointers are compared, so the second load has to return the very same object and not
    // an equal font.
    EXPECT_EQ(korean, Resources::Load<Font>("Fonts/Font_Korean"));
    EXPECT_NE(korean->At(24), nullptr);
    EXPECT_EQ(Resources::Load<Font>("Fonts/NotAFont"), nullptr);
}

// Pressed and best-fit texts pass through many sizes: only the sizes used last stay open, the
// least recently used one closes first, and a size opened again measures as it did.
TEST(FontResource, OnlyTheSizesUsedLastStayOpen) {
    std::shared_ptr<Font> font = Font::ForLanguage("English");
    ASSERT_NE(font, nullptr);
    // Sizes no other test uses: the font is shared by the tests of the process.
    ASSERT_NE(font->At(300), nullptr);
    const std::string text = "Defeat 10 monsters";
    const float first = font->Measure(text, 301);
    const int firstHeight = font->LineHeight(301);
    const uint64_t before = font->FacesOpened();
    const int sizes = static_cast<int>(2 * Font::MaxOpenFaces);
    for (int size = 302; size < 302 + sizes; ++size) {
        EXPECT_NE(font->At(size), nullptr);
        EXPECT_NE(font->At(300), nullptr); // in use all along
        EXPECT_LE(font->OpenFaces(), Font::MaxOpenFaces);
    }
    EXPECT_EQ(font->FacesOpened() - before, static_cast<uint64_t>(sizes)) << "size 300 never closed";
    EXPECT_EQ(font->OpenFaces(), Font::MaxOpenFaces);
    EXPECT_EQ(font->Measure(text, 301), first);
    EXPECT_EQ(font->LineHeight(301), firstHeight);
    EXPECT_EQ(font->FacesOpened() - before, static_cast<uint64_t>(sizes) + 1) << "size 301 opened again";
}

TEST(TextStyleResource, ReadsEachKindAndRejectsBadFieldsByName) {
    TempStore store;
    store.Write("Fonts/Outline_Korean.json", R"({"style": "Outline", "outlineWidth": 3, "outlineColor": "#102030"})");
    store.Write("Fonts/Shadow_Korean.json",
                R"({"style": "Shadow", "shadowOffset": [4, -4], "shadowColor": "#00000080"})");
    store.Write("Fonts/ThinOutline_Korean.json", R"({"style": "ThinOutline"})");
    store.Write("Fonts/Normal_Korean.json", R"({"style": "Normal", "minSize": 24})");

    auto outline = Resources::Load<TextStyle>("Fonts/Outline_Korean");
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->Style, TextStyle::Kind::Outline);
    EXPECT_EQ(outline->OutlinePixels(32), 3);
    EXPECT_EQ(outline->OutlinePixels(64), 6);
    EXPECT_EQ(outline->OutlineColor, Color::FromBytes(0x10, 0x20, 0x30));
    auto shadow = Resources::Load<TextStyle>("Fonts/Shadow_Korean");
    EXPECT_EQ(shadow->ShadowPixels(32), std::make_pair(4, 4)); // y up in the file, y down in pixels
    EXPECT_EQ(shadow->OutlinePixels(32), 0);
    EXPECT_EQ(Resources::Load<TextStyle>("Fonts/ThinOutline_Korean")->OutlinePixels(32), 1);
    EXPECT_EQ(Resources::Load<TextStyle>("Fonts/ThinOutline_Korean")->OutlinePixels(8), 1);
    EXPECT_EQ(Resources::Load<TextStyle>("Fonts/Normal_Korean")->Style, TextStyle::Kind::Normal);
    EXPECT_EQ(Resources::Load<TextStyle>("Fonts/Normal_Korean")->MinSize, 24);
    EXPECT_EQ(outline->MinSize, 0) << "no floor unless the file gives one";

    struct Bad {
        const char* json;
        const char* field;
    };
    const Bad bad[] = {
        {R"({"style": "Glow"})", "style"},
        {R"({"outlineWidth": 2})", "style"},
        {R"({"style": "Outline", "outlineColor": "black"})", "outlineColor"},
        {R"({"style": "Outline", "outlineWidth": -1})", "outlineWidth"},
        {R"({"style": "Shadow", "shadowOffset": [1]})", "shadowOffset"},
        {R"({"style": "Normal", "minSize": 0})", "minSize"},
        {R"({"style": "Normal", "minSize": 20.5})", "minSize"},
        {R"({"style": "Normal", "minSize": "24"})", "minSize"},
        {R"([1, 2])", "(document)"},
        {R"({"style": )", "(document)"},
    };
    for (const auto& b : bad) {
        try {
            TextStyle::Parse(b.json, "Fonts/Bad.json");
            ADD_FAILURE() << "accepted " << b.json;
        } catch (const ResourceError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("Fonts/Bad.json"), std::string::npos) << message;
            EXPECT_NE(message.find(b.field), std::string::npos) << message;
        }
    }
}

TEST(RichTextParse, ColourSpansNestAndUnknownTagsStay) {
    auto rich = RichText::Parse("Atk <color=#C4FF5D>1300</color> > <b>x</b>");
    EXPECT_EQ(rich.Plain, "Atk 1300 > <b>x</b>");
    ASSERT_EQ(rich.Spans.size(), 1u);
    // Offsets count bytes of Plain, after the tags are taken out, and End is one past the span:
    // "Atk " fills 0 to 3 and 1300 fills 4 to 7.
    EXPECT_EQ(rich.Spans[0].Begin, 4u);
    EXPECT_EQ(rich.Spans[0].End, 8u);
    EXPECT_EQ(rich.Spans[0].Colour, Color::FromRgb(0xC4FF5D));

    // b lies in both spans and takes the inner colour, whose last pair 80 is the alpha, 128. c
    // falls back to the outer red, and the final </color> has nothing left to close, so it stays
    // as text.
    auto nested = RichText::Parse("<color=#FF0000>a<color=#00FF0080>b</color>c</color>d</color>");
    EXPECT_EQ(nested.Plain, "abcd</color>");
    EXPECT_EQ(nested.ColourAt(0), Color::FromRgb(0xFF0000));
    EXPECT_EQ(nested.ColourAt(1), Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(nested.ColourAt(2), Color::FromRgb(0xFF0000));
    EXPECT_FALSE(nested.ColourAt(3).has_value());

    // GG are not hex digits, and the second tag lacks its closing bracket, so neither opens a span
    // and both stay in the text.
    auto broken = RichText::Parse("<color=#GG0000>x<color=#FF0000");
    EXPECT_EQ(broken.Plain, "<color=#GG0000>x<color=#FF0000");
    EXPECT_TRUE(broken.Spans.empty());
}

class TextRendering : public ::testing::Test {
protected:
    // The common starting point: tests change one property of this request, so a difference in
    // size or colour can be traced to it.
    TextRequest Request(const std::string& text) {
        TextRequest r;
        r.Text = text;
        r.TextFont = font;
        r.Size = 40;
        return r;
    }
    // Looked up again for each test, because googletest builds a new fixture object every time.
    std::shared_ptr<Font> font = Font::ForLanguage("English");
};

TEST_F(TextRendering, ColoursSpansAndDrawsOutlineAndShadowAroundGlyphs) {
    ASSERT_NE(font, nullptr);
    // Plain text of four equal letters gives the size that the coloured, outlined and shadowed
    // versions are compared with.
    auto plain = TextRenderer::Render(Request("IIII"));
    ASSERT_NE(plain.Image, nullptr);
    EXPECT_EQ(plain.Image->Width(), plain.Width);
    Pixel ink = Strongest(*plain.Image, 0, plain.Width);
    EXPECT_EQ(ink.r, 255);
    EXPECT_EQ(ink.a, 255);

    auto rich = TextRenderer::Render(Request("<color=#FF0000>II</color>II"));
    ASSERT_NE(rich.Image, nullptr);
    EXPECT_EQ(rich.Width, plain.Width);
    // Only the outer thirds are sampled, which keeps the change of colour in the middle of the
    // picture out of both results.
    Pixel left = Strongest(*rich.Image, 0, rich.Width / 3);
    Pixel right = Strongest(*rich.Image, rich.Width * 2 / 3, rich.Width);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.g, 0);
    EXPECT_EQ(right.g, 255);

    TextRequest outlined = Request("IIII");
    outlined.Style.Style = TextStyle::Kind::Outline;
    outlined.Style.OutlineWidth = 4;
    outlined.Style.OutlineColor = Color::FromRgb(0x0000FF);
    auto o = TextRenderer::Render(outlined);
    // An outline surrounds the glyphs, so it adds px on both sides of each dimension. The shadow
    // further down adds its offset only once, on the side where it falls.
    int px = outlined.Style.OutlinePixels(40);
    EXPECT_EQ(o.Width, plain.Width + 2 * px);
    EXPECT_EQ(o.Height, plain.Height + 2 * px);
    // The outermost ink columns are outline, not glyph.
    Pixel edge = Strongest(*o.Image, 0, px);
    EXPECT_GT(edge.a, 0);
    EXPECT_EQ(edge.b, 255);
    EXPECT_EQ(edge.r, 0);

    TextRequest shadowed = Request("IIII");
    shadowed.Style.Style = TextStyle::Kind::Shadow;
    // With y pointing up in the style, {4, -4} falls to the right and downwards, so sx and sy are
    // positive and can be added to the plain size.
    shadowed.Style.ShadowOffset = {4, -4};
    shadowed.Style.ShadowColor = Color::FromRgb(0x00FF00);
    auto s = TextRenderer::Render(shadowed);
    auto [sx, sy] = shadowed.Style.ShadowPixels(40);
    EXPECT_EQ(s.Width, plain.Width + sx);
    EXPECT_EQ(s.Height, plain.Height + sy);
    // The last sx columns lie beyond the width of the plain text, so only the shadow can have left
    // ink there.
    Pixel shadowInk = Strongest(*s.Image, s.Width - sx, s.Width);
    EXPECT_EQ(shadowInk.g, 255);
    EXPECT_EQ(shadowInk.r, 0);
}

TEST_F(TextRendering, WrapsToTheWidthAndKeepsEmptyTextCheap) {
    TextRequest r = Request("Defeat the boss before the timer runs out");
    r.WrapWidth = 200;
    auto out = TextRenderer::Render(r);
    EXPECT_GT(out.Lines.size(), 1u);
    EXPECT_LE(out.Width, 200);
    for (const auto& line : out.Lines) EXPECT_LE(font->Measure(line, 40), 200) << line;
    // Layout must break exactly as Render does, so that text can be laid out ahead without drawing
    // it.
    EXPECT_EQ(TextRenderer::Layout(r), out.Lines);

    auto empty = TextRenderer::Render(Request(""));
    // Empty text yields no picture at all, so code that draws a result has to expect a null Image.
    EXPECT_EQ(empty.Image, nullptr);
    EXPECT_EQ(empty.Width, 0);
}

TEST_F(TextRendering, CacheServesASteadyFrameWithoutRenderingAndEvictsTheOldest) {
    // Room for exactly one frame of three texts: the steady frame fits, and each further look has
    // to push out an older entry.
    TextCache cache(3);
    std::vector<TextRequest> frame = {Request("Gold 100"), Request("Stage 1-1"),
                                      Request("<color=#FF0000>Boss</color>")};
    for (const auto& r : frame) cache.Get(r);
    EXPECT_EQ(cache.Misses(), 3u);
    cache.ResetCounters();
    auto again = cache.Get(frame[0]);
    for (const auto& r : frame) cache.Get(r);
    EXPECT_EQ(cache.Misses(), 0u);
    // One hit for again and three for the frame.
    EXPECT_EQ(cache.Hits(), 4u);
    EXPECT_EQ(again, cache.Get(frame[0]));

    // Any change of look is another entry.
    TextRequest bigger = frame[0];
    bigger.Size = 41;
    TextRequest red = frame[0];
    red.Colour = Color::FromRgb(0xFF0000);
    TextRequest wrapped = frame[0];
    wrapped.WrapWidth = 50;
    TextRequest outlined = frame[0];
    outlined.Style.Style = TextStyle::Kind::Outline;
    // Only the alpha differs: a fade draws the same picture with another tint.
    TextRequest faded = frame[0];
    faded.Colour = Color(1, 1, 1, 0.3f);
    cache.ResetCounters();
    EXPECT_EQ(cache.Get(faded), cache.Get(frame[0]));
    EXPECT_EQ(cache.Misses(), 0u);
    // The cached picture keeps full opacity; the 0.3 of the request is not in its pixels and is
    // left to the drawing step.
    EXPECT_EQ(Strongest(*cache.Get(faded)->Image, 0, cache.Get(faded)->Width).a, 255);
    // Each request differs from frame[0] in one property that changes the picture, so each has to
    // miss once.
    for (const auto* r : {&bigger, &red, &wrapped, &outlined}) {
        cache.ResetCounters();
        cache.Get(*r);
        EXPECT_EQ(cache.Misses(), 1u);
    }
    // Four new entries went through three places, which leaves red, wrapped and outlined; bigger
    // has already gone, like the whole frame.
    EXPECT_EQ(cache.Count(), 3u);
    // The three most recent are kept; the frame's first entries were evicted.
    cache.ResetCounters();
    cache.Get(outlined);
    cache.Get(frame[1]);
    // outlined was the newest entry and hits, while frame[1] was pushed out and has to be rendered
    // again.
    EXPECT_EQ(cache.Hits(), 1u);
    EXPECT_EQ(cache.Misses(), 1u);
}

} // namespace

namespace {

// The text resources every language needs, from the shipped assets: its font through
// fontconfig and its four styles.
TEST(ShippedTextResources, EveryLanguageHasItsFontAndFourStyles) {
    // Reset comes before AddRoot so that roots left by earlier tests do not answer, and again at
    // the end so that later tests do not see the shipped assets.
    Resources::Reset();
    // The root is derived from the path of this source file, three folders above its own, so the
    // test needs the source tree at the place where it was compiled.
    Resources::AddRoot(std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "assets");
    const char* languages[] = {"Thai", "Chinese", "English", "French", "Japanese", "Korean"};
    const std::pair<const char*, TextStyle::Kind> styles[] = {
        {"Normal_", TextStyle::Kind::Normal},
        {"Outline_", TextStyle::Kind::Outline},
        {"Shadow_", TextStyle::Kind::Shadow},
        {"ThinOutline_", TextStyle::Kind::ThinOutline},
    };
    for (const char* language : languages) {
        auto font = Resources::Load<Font>(std::string("Fonts/Font_") + language);
        ASSERT_NE(font, nullptr) << language;
        EXPECT_NE(font->At(32), nullptr) << language;
        for (const auto& [prefix, kind] : styles) {
            // The path is put together from prefix and language, for example Fonts/Outline_Thai,
            // so a style file missing for one language fails under its own name.
            auto style = Resources::Load<TextStyle>(std::string("Fonts/") + prefix + language);
            ASSERT_NE(style, nullptr) << prefix << language;
            EXPECT_EQ(style->Style, kind) << prefix << language;
        }
    }
    for (const char* material : {"Materials/Sprites-Screen", "Materials/Sprites-Default"})
        EXPECT_TRUE(Resources::Find(material, {".json"}).has_value()) << material;
    Resources::Reset();
}

} // namespace

namespace {

// Boxes ("tofu") for missing glyphs all look alike; real glyphs of different characters do not.
TEST(GlyphCoverage, EveryLanguageRendersRealDistinctGlyphs) {
    struct Case {
        const char* language;
        std::vector<std::string> chars;
    };
    const Case cases[] = {
        {"Korean", {"터", "치", "시", "작", "공", "격"}},  {"Japanese", {"タ", "ッ", "チ", "攻", "撃", "あ"}},
        {"Chinese", {"点", "击", "开", "始", "攻", "暴"}}, {"Thai", {"แ", "ต", "ะ", "เ", "ร", "ม"}},
        {"English", {"T", "o", "u", "c", "h", "%"}},       {"French", {"é", "è", "ç", "à", "œ", "ù"}},
    };
    // Each language's own face, with no fallback to fill in what it lacks.
    Font::SetFallbacks({});
    for (const auto& c : cases) {
        auto font = Font::ForLanguage(c.language);
        ASSERT_NE(font, nullptr) << c.language;
        std::set<std::string> looks;
        for (const auto& ch : c.chars) {
            TextRequest r;
            r.Text = ch;
            r.TextFont = font;
            r.Size = 32;
            auto out = TextRenderer::Render(r);
            ASSERT_NE(out.Image, nullptr) << c.language << " " << ch;
            SDL_Surface* s = Sdl::SurfaceOf(*out.Image);
            std::string alpha;
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x)
                    alpha += static_cast<char>(static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3]);
            EXPECT_NE(alpha.find_first_not_of('\0'), std::string::npos) << c.language << " " << ch << " is blank";
            looks.insert(std::to_string(s->w) + "x" + std::to_string(s->h) + alpha);
        }
        EXPECT_EQ(looks.size(), c.chars.size()) << c.language << ": some characters render the same picture";
    }
    Font::ResetFallbacks();
}

// A Latin-only face (A) with a Thai face (B) as its one fallback.
class FontFallback : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(latin, nullptr);
        ASSERT_NE(thai, nullptr);
        // U+0E01 is the first letter of thaiWord. Should the Latin face have it, the fallback
        // would not be used and the tests would prove nothing.
        ASSERT_FALSE(latin->Has(U'\u0E01')) << "the fixture needs a face without Thai";
        ASSERT_TRUE(thai->Has(U'\u0E01'));
        Font::SetFallbacks({thai});
    }
    // The fallback list applies to fonts in general, not to this fixture's objects, so it would
    // otherwise reach into later tests.
    void TearDown() override { Font::ResetFallbacks(); }
    static RenderedText Render(const std::shared_ptr<Font>& font, const std::string& text) {
        TextRequest r;
        r.Text = text;
        r.TextFont = font;
        r.Size = 40;
        return TextRenderer::Render(r);
    }
    // Columns with ink, left to right.
    static std::vector<bool> InkColumns(const RenderedText& out) {
        // A result without a picture gives columns without ink, so callers can compare it like any
        // other.
        std::vector<bool> ink(static_cast<size_t>(out.Width), false);
        if (!out.Image) return ink;
        // A range one pixel wide reduces a column to its strongest pixel. The pattern tells where
        // ink stands, not how high it is or which colour it has.
        for (int x = 0; x < out.Width; ++x) ink[static_cast<size_t>(x)] = Strongest(*out.Image, x, x + 1).a > 0;
        return ink;
    }

    std::shared_ptr<Font> latin =
        std::make_shared<Font>("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, "English");
    std::shared_ptr<Font> thai = Font::ForLanguage("Thai");
    const std::string thaiWord = "\xE0\xB8\x81\xE0\xB8\x82"; // กข
    const std::string missing = "\xF0\x92\x80\x80";          // U+12000, in neither face
};

TEST_F(FontFallback, AGlyphMissingFromTheFontIsTakenFromTheFallback) {
    // Compared by address: the question is which font object serves the character, not whether two
    // fonts are alike.
    EXPECT_EQ(&latin->Serving(U'\u0E01'), thai.get());
    EXPECT_EQ(&latin->Serving(U'A'), latin.get());
    EXPECT_EQ(&latin->Serving(U'\U00012000'), latin.get()) << "no font has it: the font's own box";
    // Letters switch fonts; the blank between a Thai word and digits stays in the Thai run.
    const std::string text = "Ag" + thaiWord + " 10Ag";
    // Blank and digits do not open a run of their own, but the following letter A does. The text
    // splits into "Ag", the Thai word with " 10", and "Ag".
    std::vector<Font::Run> runs = latin->Runs(text);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].RunFont, latin.get());
    EXPECT_EQ(text.substr(runs[0].Begin, runs[0].End - runs[0].Begin), "Ag");
    EXPECT_EQ(runs[1].RunFont, thai.get());
    EXPECT_EQ(text.substr(runs[1].Begin, runs[1].End - runs[1].Begin), thaiWord + " 10");
    EXPECT_EQ(runs[2].RunFont, latin.get());
    // The last run reaches the end of the text, so no bytes are left without a font.
    EXPECT_EQ(runs[2].End, text.size());

    // Drawn: the Thai glyphs of B where A had boxes, so the picture is B's word.
    RenderedText mixed = Render(latin, thaiWord);
    RenderedText own = Render(thai, thaiWord);
    ASSERT_NE(mixed.Image, nullptr);
    EXPECT_EQ(mixed.Width, own.Width);
    // Equal columns show that the glyphs also stand in the same places, which equal widths alone
    // would not.
    EXPECT_EQ(InkColumns(mixed), InkColumns(own));
    Font::SetFallbacks({});
    RenderedText boxes = Render(latin, thaiWord);
    EXPECT_NE(InkColumns(boxes), InkColumns(own)) << "without the fallback A draws its boxes";
}

TEST_F(FontFallback, LayoutWidthCountsTheFallbackGlyphs) {
    const std::string text = "Ag" + thaiWord;
    const float width = latin->Measure(text, 40);
    // The width is the sum of the runs, each measured by the font that draws it, with no kerning
    // across the change of font.
    EXPECT_FLOAT_EQ(width, latin->Measure("Ag", 40) + thai->Measure(thaiWord, 40));
    RenderedText out = Render(latin, text);
    // The picture takes the measured width rounded up to whole pixels.
    EXPECT_EQ(out.Width, static_cast<int>(std::ceil(width)));
    // Wrapping measures with the fallback too: a width that holds the mixed line keeps it whole.
    TextRequest r;
    r.Text = text + " " + text;
    r.TextFont = latin;
    r.Size = 40;
    // The 2 spare pixels hold one copy of the mixed text but not a second, so the pair has to
    // break at the space between them.
    r.WrapWidth = static_cast<int>(std::ceil(width)) + 2;
    const std::vector<std::string> lines = TextRenderer::Layout(r);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], text);
    for (const auto& line : lines) EXPECT_LE(latin->Measure(line, 40), r.WrapWidth);
}

TEST_F(FontFallback, AGlyphInNoFontShowsTheBoxOnce) {
    const std::string text = "A" + missing + "A";
    ASSERT_EQ(latin->Runs(text).size(), 1u) << "the box comes from the font itself";
    const float withFallback = latin->Measure(text, 40);
    Font::SetFallbacks({});
    // Equal with and without the fallback, because the box comes from the Latin font in both
    // cases.
    EXPECT_FLOAT_EQ(latin->Measure(text, 40), withFallback);
    EXPECT_GT(withFallback, latin->Measure("AA", 40)) << "the box takes room";
}

TEST_F(FontFallback, ChangingTheFallbacksRendersAgainInsteadOfServingTheOldPicture) {
    TextRequest r;
    r.Text = thaiWord;
    r.TextFont = latin;
    // The request is not touched between the two keys, so a difference can come only from the
    // fallback list, which therefore has to be part of the key.
    const std::string before = r.Key();
    Font::SetFallbacks({});
    EXPECT_NE(r.Key(), before);
    TextCache cache;
    auto boxes = cache.Get(r);
    // The same request is looked up under another fallback list and has to miss. An entry found
    // under the old key would go on showing boxes.
    Font::SetFallbacks({thai});
    auto thaiGlyphs = cache.Get(r);
    EXPECT_NE(boxes, thaiGlyphs);
    EXPECT_EQ(cache.Misses(), 2u);
}

} // namespace
