#include "game/Shell/RecordingRenderer.h"
#include "game/ShippedResourcesFixture.h"

#include "Data/DbUser/DbUserSetting.h"
#include "GameRegistration.h"
#include "UIs/Etc/UI_Login.h"
#include "UIs/Etc/UI_LoginView.h"
#include "Utils/Define.h"
#include "Utils/GameLanguages.h"

#include "engine/Core/GameObject.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"
#include "engine/System/Prefs.h"
#include "engine/System/SystemLocale.h"
#include "engine/Text/Font.h"
#include "engine/Text/FontLocator.h"

#include <string>
#include <vector>

namespace {

class LoginViewTest : public ShippedResourcesTest {
protected:
    void SetUp() override {
        ShippedResourcesTest::SetUp();
        GameRegistration::Components();
    }
    void TearDown() override {
        Engine::SetSystemLanguageOverride(std::nullopt);
        ShippedResourcesTest::TearDown();
    }
    Engine::GameObject* Screen() {
        auto prefab = Engine::Resources::Load<Engine::Prefab>("Prefabs/UI/Scene/UI_Login");
        EXPECT_NE(prefab, nullptr);
        return prefab ? prefab->Instantiate() : nullptr;
    }
};

TEST_F(LoginViewTest, TemplateCarriesTheScreenAndItsTextsForEveryLanguage) {
    Engine::GameObject* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Name(), "UI_Login");
    ASSERT_NE(screen->GetComponent<UI_Login>(), nullptr);
    auto* view = screen->GetComponent<UI_LoginView>();
    ASSERT_NE(view, nullptr);
    // Walks the enum and not the map, so a language missing from the template is noticed. The
    // ASSERT also keeps at() from throwing on a missing key.
    for (Define::Language language : EnumValues<Define::Language>()) {
        std::string name(EnumName(language));
        ASSERT_TRUE(view->LanguageTexts.count(name)) << name;
        const auto& t = view->LanguageTexts.at(name);
        for (const std::string* text : {&t.Name, &t.Tagline, &t.TouchToStart, &t.Loading, &t.SignIn})
            EXPECT_FALSE(text->empty()) << name;
    }
}

// Boxes instead of letters come from a font without the glyphs: every text of a language must
// be covered by the font that language gets.
TEST_F(LoginViewTest, EachLanguagesFontHasEveryGlyphOfItsTexts) {
    auto* view = Screen()->GetComponent<UI_LoginView>();
    ASSERT_NE(view, nullptr);
    for (const auto& [language, t] : view->LanguageTexts) {
        auto font = Engine::Resources::Load<Engine::Font>(GameLanguages::FontPath(language));
        ASSERT_NE(font, nullptr) << language;
        // The check uses the very file and face index the font resource resolved to, so it judges
        // the font loaded for that language.
        Engine::FontLocator::Face face{font->File(), font->FaceIndex(), ""};
        for (const std::string* text : {&t.Name, &t.Tagline, &t.TouchToStart, &t.Loading, &t.SignIn})
            EXPECT_TRUE(Engine::FontLocator::Covers(face, *text))
                << language << ": " << *text << " in " << font->File();
    }
}

TEST_F(LoginViewTest, StateLineFollowsTheScreen) {
    auto* login = Screen()->GetComponent<UI_Login>();
    ASSERT_NE(login, nullptr);
    Frames(1);
    RecordingRenderer r;
    struct Case {
        void (UI_Login::*show)();
        const char* state;
        int atLeast; // quads drawn in the state band
    };
    // The four states run one after another on the same screen, so each case also starts from what
    // the previous one left behind.
    for (const Case& c : {Case{&UI_Login::TryLogin, "waiting", 0}, Case{&UI_Login::FailLogin, "failed", 2},
                          Case{&UI_Login::StartLoading, "loading", 1}, Case{&UI_Login::FinishLoading, "ready", 1}}) {
        (login->*c.show)();
        // No frame passes between the state change and the drawing, so the change must show at
        // once. The recorder is reused, and its quads are those of the latest DrawFrame only.
        Engine::Graphics::DrawFrame(r);
        const int inBand = r.Within(1560, 1850);
        // A minimum of 0 stands for exactly none: while waiting, the state band must be empty, not
        // merely allowed to be.
        if (c.atLeast == 0)
            EXPECT_EQ(inBand, 0) << c.state;
        else
            EXPECT_GE(inBand, c.atLeast) << c.state;
        // Logo, name and tagline are there whatever the state, over the whole-screen background.
        EXPECT_GE(r.Within(0, 1100), 3) << c.state;
        // The background spans the full height, so it counts in the whole range but in neither
        // part. With 3 quads above and 2 in the band the total must be 6; one more would be
        // something drawn outside both areas.
        EXPECT_EQ(r.Within(0, 2048) - r.Within(0, 1100) - inBand, 1) << c.state;
    }
}

TEST_F(LoginViewTest, HiddenScreenDrawsNothing) {
    Engine::GameObject* screen = Screen();
    RecordingRenderer r;
    Engine::Graphics::DrawFrame(r);
    // Shows that the screen does draw, so the empty frame below can only come from hiding it.
    EXPECT_FALSE(r.Quads.empty());
    screen->SetActive(false);
    Engine::Graphics::DrawFrame(r);
    EXPECT_TRUE(r.Quads.empty());
}

TEST_F(LoginViewTest, BeforeTheSettingsAreReadThePreferenceElseTheDevice) {
    Engine::SetSystemLanguageOverride("fr_FR.UTF-8");
    EXPECT_EQ(DbUserSetting::LanguageInUse(nullptr), "French");
    Engine::Prefs::SetString("Language", "Japanese");
    EXPECT_EQ(DbUserSetting::LanguageInUse(nullptr), "Japanese");
    Engine::Prefs::SetString("Language", "Klingon");
    EXPECT_EQ(DbUserSetting::LanguageInUse(nullptr), "French");
    Engine::SetSystemLanguageOverride("de_DE.UTF-8");
    EXPECT_EQ(DbUserSetting::LanguageInUse(nullptr), "English");
}

TEST_F(LoginViewTest, OnceReadTheSettingsRecordDecides) {
    Engine::Prefs::SetInt("Setting", 2);
    Engine::Prefs::SetString("Language", "Thai");
    DbUserSetting::Set();
    Engine::Prefs::SetString("Language", "Korean"); // written later, read at the next start
    EXPECT_EQ(DbUserSetting::LanguageInUse(), "Thai");
}

TEST_F(LoginViewTest, BadTextsInATemplateNameTheField) {
    // Parsing stands outside the try block because the text is valid JSON; the unknown language is
    // refused when the component is built. The file name passed here is the one the message must
    // repeat.
    auto bad = Engine::Prefab::Parse(
        R"({"name": "UI_Login", "components": [{"type": "UI_LoginView", "texts": {"Klingon": {"name": "x"}}}]})",
        "Bad.json", "Bad");
    try {
        bad->Instantiate();
        FAIL() << "an unknown language was accepted";
    } catch (const std::exception& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("Bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find("texts"), std::string::npos) << message;
    }
}

} // namespace
