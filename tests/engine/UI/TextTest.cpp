#include "engine/UI/UIFixture.h"

#include "engine/Graphics/Texture.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextStyle.h"
#include "engine/UI/Text.h"

using namespace Engine;

TEST_F(UITest, TextsDrawInTheirBoxAtTheOutputsPixelSize) {
    auto font = Font::ForLanguage("English");
    ASSERT_NE(font, nullptr);
    auto* canvas = MakeCanvas("Canvas");
    auto* text = MakeBox("Gold", canvas, {100, 100, 400, 100})->AddComponent<Text>();
    text->SetFont(font);
    text->SetText("<color=#FFC845>12,345</color>");
    text->FontSize = 40;
    text->Alignment = TextAnchor::MiddleRight;
    // 461 x 1024 is half the 922 x 2048 reference size, so the box's right edge moves from 500 to
    // 250 and its middle from 150 to 75.
    RecordingRenderer half(461, 1024);
    Graphics::DrawFrame(half);
    ASSERT_EQ(half.Quads.size(), 1u);
    Rect box = half.Box(0);
    EXPECT_NEAR(box.XMax(), 250, 1.0f) << "right-aligned in its box (at half size)";
    EXPECT_NEAR(box.Center().Y, 75, 2.0f) << "centred down";
    const auto& c = half.Quads[0].Corners;
    // The UV span times the texture's height is the number of texture rows shown; it equals the
    // quad's height only when one row maps to one output pixel.
    EXPECT_NEAR((c[2].Uv.Y - c[0].Uv.Y) * half.Quads[0].Source->Height(), box.Height, 0.01f)
        << "rendered at the output's size, drawn pixel for pixel";

    text->SetColor(Color(1, 1, 1, 0.5f));
    Graphics::DrawFrame(half);
    EXPECT_FLOAT_EQ(half.Quads[0].Corners[0].Colour.A, 0.5f) << "alpha as a tint";
    text->SetText("");
    Graphics::DrawFrame(half);
    EXPECT_TRUE(half.Quads.empty());
}

TEST_F(UITest, BestFitShrinksLongTextsInEveryLanguageUntilTheyFit) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"English", "Touch the screen to start your adventure"},
        {"French", "Touchez l'écran pour commencer votre aventure"},
        {"Korean", "화면을 터치하여 모험을 시작하세요"},
        {"Japanese", "画面をタッチして冒険を始めましょう"},
        {"Chinese", "点击屏幕开始你的冒险旅程吧"},
        {"Thai", "แตะหน้าจอเพื่อเริ่มการผจญภัยของคุณ"},
    };
    auto* canvas = MakeCanvas("Canvas");
    for (const auto& c : cases) {
        auto font = Font::ForLanguage(c.language);
        ASSERT_NE(font, nullptr) << c.language;
        auto* text = MakeBox(c.language, canvas, {0, 0, 300, 110})->AddComponent<Text>();
        text->SetFont(font);
        text->SetText(c.text);
        text->FontSize = 60;
        text->BestFit = true;
        text->MinSize = 12;
        int size = text->ShownSize();
        EXPECT_LT(size, 60) << c.language << ": too long at 60";
        EXPECT_GE(size, 12) << c.language;
        // Drawn at that size, the picture fits the box (the renderer wraps as the fit did).
        RecordingRenderer r;
        Graphics::DrawFrame(r);
        // Set once a quad has been measured, so a frame that draws nothing cannot pass the loop
        // below unnoticed.
        bool found = false;
        for (size_t i = 0; i < r.Quads.size(); ++i) {
            Rect box = r.Box(i);
            if (box.Y < -1 || box.X < -1) continue;
            found = true;
            EXPECT_LE(box.Width, 300 + 1.0f) << c.language;
            EXPECT_LE(box.Height, 110 + 1.0f) << c.language;
        }
        EXPECT_TRUE(found) << c.language;
        // The cases share one canvas and one position, so this text must be off before the next
        // one draws, or its quads would be measured too.
        text->Owner()->SetActive(false);

        text->BestFit = false;
        EXPECT_EQ(text->ShownSize(), 60) << "without best fit the size is the size";
    }
    auto* shortText = MakeBox("Short", canvas, {0, 0, 300, 110})->AddComponent<Text>();
    shortText->SetFont(Font::ForLanguage("English"));
    shortText->SetText("OK");
    shortText->FontSize = 40;
    shortText->BestFit = true;
    EXPECT_EQ(shortText->ShownSize(), 40) << "a text that fits keeps its size";
}

// Best fit stops at the style's smallest size, and never cuts a word to fit a narrow box: a
// word that is too long shrinks the text instead, and one that cannot fit even at the floor is
// reported, for the screen checks to find.
TEST_F(UITest, BestFitKeepsToTheStylesFloorAndKeepsWordsWhole) {
    auto font = Font::ForLanguage("French");
    ASSERT_NE(font, nullptr);
    auto* canvas = MakeCanvas("Canvas");
    auto style = std::make_shared<TextStyle>();
    style->MinSize = 24;
    auto* text = MakeBox("Label", canvas, {0, 0, 150, 200})->AddComponent<Text>();
    text->SetFont(font);
    text->SetStyle(style);
    text->FontSize = 44;
    text->BestFit = true;
    text->MinSize = 10;
    EXPECT_EQ(text->SmallestSize(), 24);

    struct Case {
        const char* text;
        float width;
        bool inside, wordsWhole;
        int lines;
    };
    const Case cases[] = {
        {"Réinitialiser", 150, true, true, 1},          // shrinks to one whole word rather than splitting it
        {"Dégâts des compétences", 150, true, true, 2}, // wraps between words
        {"Réinitialiser", 60, true, false, 3},          // even at the floor the word is cut: reported
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        text->GetRectTransform()->SetSize({c.width, 200});
        text->SetText(c.text);
        const Text::Fit fit = text->Measure();
        EXPECT_GE(fit.Size, 24);
        EXPECT_LE(fit.Size, 44);
        EXPECT_EQ(fit.Inside, c.inside);
        EXPECT_EQ(fit.WordsWhole, c.wordsWhole);
        EXPECT_EQ(fit.Lines, c.lines);
        EXPECT_EQ(fit.Size, text->ShownSize());
    }
    text->SetStyle(nullptr);
    EXPECT_EQ(text->SmallestSize(), 10) << "without a style, the text's own floor";
}
