#include "game/UIs/LiveFieldFixture.h"

#include "Data/DbString/DbLanguage.h"
#include "Data/Enums/EnumTraits.h"
#include "UIs/Utils/TextLanguageIdSetter.h"
#include "Utils/GameLanguages.h"

#include "engine/Core/GameObject.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/Font.h"
#include "engine/UI/Text.h"
#include "engine/UI/UIQuery.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A caption smaller than this cannot be read on a phone.
constexpr int ReadableSize = 18;

struct Caption {
    std::string Button;
    Engine::Rect ButtonRect;
    std::string Path;
    Engine::Rect Rect;
    int32_t Key = 0;
};

// Every button of the bottom bar and the side menu (opened) with the caption inside it.
std::vector<Caption> Captions() {
    std::vector<Caption> found;
    const std::vector<Engine::UIElementInfo> elements = Engine::UIQuery::Elements();
    for (const Engine::UIElementInfo& b : elements) {
        if (!b.Path.starts_with("@UI_Root/UI_MainBottom/") && !b.Path.starts_with("@UI_Root/UI_MainLeft/")) continue;
        if (std::find(b.Kinds.begin(), b.Kinds.end(), "Button") == b.Kinds.end()) continue;
        Caption c{b.Path, b.ScreenRect, "", {}, 0};
        for (const Engine::UIElementInfo& t : elements) {
            if (!t.Path.starts_with(b.Path + "/") || !t.Name.ends_with("Caption")) continue;
            c.Path = t.Path;
            c.Rect = t.ScreenRect;
            if (Engine::GameObject* obj = Engine::UIQuery::Find(t.Path))
                if (auto* setter = obj->GetComponent<TextLanguageIdSetter>()) c.Key = setter->id;
        }
        found.push_back(c);
    }
    return found;
}

} // namespace

// Each icon button of the bottom bar and the side menu says what it opens, in a caption inside the
// button that every language's text fits at a readable size.
TEST_F(LiveFieldTest, MenuButtonsCarryCaptionsThatFitInEveryLanguage) {
    TapThrough(Engine::UIQuery::Find("MenuButton"));
    const std::vector<Caption> captions = Captions();
    ASSERT_GE(captions.size(), 12u) << "the bottom bar's six and the opened side menu's";
    for (const Caption& c : captions) {
        ASSERT_NE(c.Key, 0) << c.Button << " has no caption from the language table";
        EXPECT_TRUE(c.ButtonRect.Contains(c.Rect.Min()) && c.ButtonRect.Contains(c.Rect.Max()))
            << c.Button << ": the caption leaves its button";
        Engine::GameObject* caption = Engine::UIQuery::Find(c.Path);
        ASSERT_NE(caption, nullptr) << c.Path;
        auto* shown = caption->GetComponent<Engine::Text>();
        ASSERT_NE(shown, nullptr) << c.Path;
        EXPECT_EQ(shown->ShownText(), DbLanguage::Get(c.Key).Value) << c.Button;
    }
    for (Define::Language language : EnumValues<Define::Language>()) {
        DbLanguage::SetFileNameByLanguage(language);
        auto font = Engine::Resources::Load<Engine::Font>(GameLanguages::FontPath(language));
        ASSERT_NE(font, nullptr) << EnumName(language);
        for (const Caption& c : captions) {
            const std::string& text = DbLanguage::Get(c.Key).Value;
            EXPECT_FALSE(text.empty()) << EnumName(language) << " " << c.Key;
            EXPECT_LE(font->Measure(text, ReadableSize), c.Rect.Width)
                << EnumName(language) << ": \"" << text << "\" does not fit " << c.Button;
        }
    }
    DbLanguage::SetFileNameByLanguage(Define::Language::English);
}
