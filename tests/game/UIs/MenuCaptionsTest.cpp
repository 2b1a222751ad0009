#include "game/UIs/LiveFieldFixture.h"

#include "Controller/SettingController.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Enums/EnumTraits.h"
#include "UIs/Scene/UI_MainRight.h"
#include "UIs/Utils/TextLanguageIdSetter.h"
#include "Utils/GameLanguages.h"

#include "engine/Core/GameObject.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextStyle.h"
#include "engine/UI/Text.h"
#include "engine/UI/UIQuery.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Caption {
    std::string Button;
    Engine::Rect ButtonRect;
    std::string Path;
    Engine::Rect Rect;
    int32_t Key = 0;
};

// Every button of the bottom bar, the side menu (opened) and the right column with the caption
// inside it. The auto-progress switch's caption is its state, which the screen writes.
std::vector<Caption> Captions() {
    std::vector<Caption> found;
    const std::vector<Engine::UIElementInfo> elements = Engine::UIQuery::Elements();
    for (const Engine::UIElementInfo& b : elements) {
        if (!b.Path.starts_with("@UI_Root/UI_MainBottom/") && !b.Path.starts_with("@UI_Root/UI_MainLeft/") &&
            !b.Path.starts_with("@UI_Root/UI_MainRight/"))
            continue;
        if (std::find(b.Kinds.begin(), b.Kinds.end(), "Button") == b.Kinds.end()) continue;
        Caption c{b.Path, b.ScreenRect, "", {}, 0};
        for (const Engine::UIElementInfo& t : elements) {
            const bool state = t.Name == "AutoProgressText";
            if (!t.Path.starts_with(b.Path + "/") || !(t.Name.ends_with("Caption") || state)) continue;
            c.Path = t.Path;
            c.Rect = t.ScreenRect;
            if (state)
                c.Key = SettingController::Data().IsAutoProgress.Value() ? UI_MainRight::AutoOnText
                                                                         : UI_MainRight::AutoOffText;
            else if (Engine::GameObject* obj = Engine::UIQuery::Find(t.Path))
                if (auto* setter = obj->GetComponent<TextLanguageIdSetter>()) c.Key = setter->id;
        }
        found.push_back(c);
    }
    return found;
}

} // namespace

// Each icon button of the bottom bar, the side menu and the right column says what it opens or
// switches, in a caption inside the button that every language's text fits at the caption style's
// floor.
TEST_F(LiveFieldTest, MenuButtonsCarryCaptionsThatFitInEveryLanguage) {
    // Each caption shown says its button's text from the language table, inside the button.
    auto check = [](const std::vector<Caption>& shown) {
        for (const Caption& c : shown) {
            ASSERT_NE(c.Key, 0) << c.Button << " has no caption from the language table";
            EXPECT_TRUE(c.ButtonRect.Contains(c.Rect.Min()) && c.ButtonRect.Contains(c.Rect.Max()))
                << c.Button << ": the caption leaves its button";
            Engine::GameObject* caption = Engine::UIQuery::Find(c.Path);
            ASSERT_NE(caption, nullptr) << c.Path;
            auto* text = caption->GetComponent<Engine::Text>();
            ASSERT_NE(text, nullptr) << c.Path;
            EXPECT_EQ(text->ShownText(), DbLanguage::Get(c.Key).Value) << c.Button;
        }
    };
    // The menu and quest buttons while the side menu is closed (it lies over them when open).
    std::vector<Caption> captions = Captions();
    check(captions);
    TapThrough(Engine::UIQuery::Find("MenuButton"));
    const std::vector<Caption> opened = Captions();
    check(opened);
    for (const Caption& c : opened)
        if (std::none_of(captions.begin(), captions.end(), [&](const Caption& k) { return k.Path == c.Path; }))
            captions.push_back(c);
    ASSERT_GE(captions.size(), 16u)
        << "the bottom bar's six, the menu and quest buttons, the opened side menu's and the right column's three";
    for (Define::Language language : EnumValues<Define::Language>()) {
        DbLanguage::SetFileNameByLanguage(language);
        auto font = Engine::Resources::Load<Engine::Font>(GameLanguages::FontPath(language));
        ASSERT_NE(font, nullptr) << EnumName(language);
        auto style = Engine::Resources::Load<Engine::TextStyle>("Fonts/Caption_" + std::string(EnumName(language)));
        ASSERT_NE(style, nullptr) << EnumName(language);
        ASSERT_GT(style->MinSize, 0) << "a caption's floor of its own";
        for (const Caption& c : captions) {
            const std::string& text = DbLanguage::Get(c.Key).Value;
            EXPECT_FALSE(text.empty()) << EnumName(language) << " " << c.Key;
            EXPECT_LE(font->Measure(text, style->MinSize) + 2 * style->OutlinePixels(style->MinSize), c.Rect.Width)
                << EnumName(language) << ": \"" << text << "\" does not fit " << c.Button;
        }
    }
    DbLanguage::SetFileNameByLanguage(Define::Language::English);
}
