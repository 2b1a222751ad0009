#include "game/UIs/LiveFieldFixture.h"

#include "Controller/CurrencyController.h"
#include "Controller/Ports/StageResultPort.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserPlay.h"
#include "Data/Enums/CurrencyType.h"
#include "Managers/Manager.h"
#include "Services/OfflineRewards.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_Popup.h"
#include "UIs/Etc/UI_Quit.h"
#include "UIs/Etc/UI_Setting.h"
#include "UIs/Etc/UI_Toast.h"
#include "UIs/Idle/UI_EnergySave.h"
#include "UIs/Idle/UI_OfflineReward.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Stage/UI_StageClear.h"

#include "engine/Backends/Sdl/SdlRenderer.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Rect.h"
#include "engine/Graphics/Graphics.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIQuery.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A whole frame drawn in software at the reference size, one reference pixel a pixel.
class Frame {
public:
    explicit Frame(Engine::Sdl::Surface surface) : _s(std::move(surface)) {}
    bool Valid() const { return _s != nullptr; }
    int Width() const { return _s->w; }
    int Height() const { return _s->h; }
    uint32_t At(int x, int y) const {
        uint32_t v = 0;
        std::memcpy(&v, static_cast<const uint8_t*>(_s->pixels) + y * _s->pitch + x * 4, 4);
        return v;
    }
    // Software drawing gives the same pixel for the same picture: any change is something that
    // showed through (a field seen through a dim and a nearly opaque panel moves a channel or two).
    static bool Differ(uint32_t a, uint32_t b) { return a != b; }

private:
    Engine::Sdl::Surface _s;
};

struct Box {
    int X0, Y0, X1, Y1;
    bool Holds(int x, int y) const { return x >= X0 && x < X1 && y >= Y0 && y < Y1; }
};

Box ToBox(const Engine::Rect& r, int inset = 0) {
    return {int(r.X) + inset, int(r.Y) + inset, int(r.X + r.Width) - inset, int(r.Y + r.Height) - inset};
}

class PopupLayersTest : public LiveFieldTest {
protected:
    void SetUp() override {
        LiveFieldTest::SetUp();
        RegisterScreens();
        // The fight's own stage results are counted, not shown: a clear's popup coming up over the
        // screen under test would hide it.
        StageResultPort::Set(&results);
        renderer = Engine::SdlRenderer::Offscreen(922, 2048);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        StageResultPort::Set(nullptr);
        LiveFieldTest::TearDown();
    }

public:
    // Opening tweens run their course.
    void Settle() { Frames(40); }
    using LiveFieldTest::TapThrough;

protected:
    Frame Draw() {
        Engine::Graphics::DrawFrame(*renderer);
        return Frame(renderer->ReadFrame());
    }

    // The screen's panel over two moments of the fight, then with the popups beneath it hidden.
    // A popup must stay the top one meanwhile. A screen whose texts do not change keeps them in.
    void ExpectPanelHidesWhatLiesBeneath(const std::string& name, bool popup = true, bool maskTexts = true) {
        constexpr int Corner = 40; // the panel picture's rounded corners and edge
        const std::string root = "@UI_Root/" + name + "/";
        std::optional<Engine::Rect> panel;
        std::vector<Box> masked;
        for (const Engine::UIElementInfo& e : Engine::UIQuery::Elements()) {
            if (!e.Path.starts_with(root)) continue;
            if (!panel && (e.Path == root + "Panel" || e.Path == root + "Banner")) panel = e.ScreenRect;
            // Texts may count and red dots pulse, whatever lies beneath.
            const bool text = std::find(e.Kinds.begin(), e.Kinds.end(), "Text") != e.Kinds.end();
            if ((text && maskTexts) || e.Name.ends_with("Badge")) masked.push_back(ToBox(e.ScreenRect));
        }
        ASSERT_TRUE(panel.has_value()) << "no Panel or Banner";
        const Box whole = ToBox(*panel), inside = ToBox(*panel, Corner);
        auto compared = [&](int x, int y) {
            return inside.Holds(x, y) &&
                   std::none_of(masked.begin(), masked.end(), [&](const Box& b) { return b.Holds(x, y); });
        };
        // Pixels that differ: inside the compared part of the panel, and outside the panel.
        auto differences = [&](const Frame& a, const Frame& b, int& around) {
            int inPanel = 0;
            std::string first;
            for (int y = 0; y < a.Height(); ++y)
                for (int x = 0; x < a.Width(); ++x) {
                    if (!Frame::Differ(a.At(x, y), b.At(x, y))) continue;
                    if (!whole.Holds(x, y))
                        ++around;
                    else if (compared(x, y) && inPanel++ == 0)
                        first = std::to_string(x) + "," + std::to_string(y);
                }
            return inPanel == 0 ? std::string() : std::to_string(inPanel) + " pixels, the first at " + first;
        };

        const Frame before = Draw();
        Frames(30);
        if (popup) {
            ASSERT_EQ(Manager::UI().TopPopup()->Owner()->Name(), name) << "closed by itself";
        }
        const Frame after = Draw();
        ASSERT_TRUE(before.Valid() && after.Valid());
        int around = 0;
        EXPECT_EQ(differences(before, after, around), "") << "the panel followed the fight";
        EXPECT_GT(around, 0) << "the fight around the panel should have moved";

        std::vector<Engine::GameObject*> beneath;
        for (const std::string& other : Manager::UI().PopupNames())
            if (other != name)
                if (Engine::GameObject* obj = Engine::GameObject::Find(other)) beneath.push_back(obj);
        if (beneath.empty()) return;
        for (Engine::GameObject* obj : beneath) obj->SetActive(false);
        const Frame alone = Draw();
        for (Engine::GameObject* obj : beneath) obj->SetActive(true);
        around = 0;
        EXPECT_EQ(differences(after, alone, around), "") << "the panel showed the screen beneath it";
    }
    std::unique_ptr<Engine::SdlRenderer> renderer;
    HeadlessStageResults results;
};

} // namespace

namespace {

// The popups a player reaches other than by name: the small screens, and the details opened from
// a list (each over the list it came from).
struct Journey {
    const char* popup;
    std::function<void(PopupLayersTest&)> open;
    bool overAnother = false; // opened from another popup, which stays open beneath it
};

void ShowThenTap(PopupLayersTest& t, const char* list, std::vector<const char*> taps) {
    ASSERT_NE(PopupOpeners::Show(list), nullptr);
    t.Settle();
    for (const char* tap : taps) {
        t.TapThrough(Engine::UIQuery::Find(tap));
        t.Settle();
    }
}

const std::vector<Journey>& Journeys() {
    static const std::vector<Journey> journeys = {
        {"UI_Setting", [](PopupLayersTest&) { Manager::UI().ShowPopupUI<UI_Setting>(); }},
        {"UI_Quit", [](PopupLayersTest&) { Manager::UI().ShowPopupUI<UI_Quit>(); }},
        {"UI_OfflineReward",
         [](PopupLayersTest&) {
             OfflineRewards::Payment paid;
             paid.AwaySeconds = 3600;
             paid.Stage = 1;
             paid.Gold = 1200;
             Manager::UI().ShowPopupUI<UI_OfflineReward>()->SetPayment(paid);
         }},
        {"UI_StageClear",
         [](PopupLayersTest&) {
             Manager::UI().ShowPopupUI<UI_StageClear>()->Set({{CurrencyType::Gold, 1500}});
         }},
        {"UI_Skill", [](PopupLayersTest& t) { ShowThenTap(t, "UI_SkillInventory", {"UI_Skill_Item/SkillButton"}); },
         true},
        {"UI_Weapon", [](PopupLayersTest& t) { ShowThenTap(t, "UI_Inventory", {"UI_Weapon_Item/WeaponButton"}); },
         true},
        {"UI_Accessory",
         [](PopupLayersTest& t) {
             ShowThenTap(t, "UI_Inventory", {"AccessoryTab", "UI_Accessory_Item/AccessoryButton"});
         },
         true},
        {"UI_SummonOdds", [](PopupLayersTest& t) { ShowThenTap(t, "UI_Summon", {"OddsButton"}); }, true},
        {"UI_DungeonStage", [](PopupLayersTest& t) { ShowThenTap(t, "UI_Dungeon", {"AwakeningStoneEntranceButton"}); },
         true},
    };
    return journeys;
}

} // namespace

// Every popup a menu or a script opens by name, and those reached from them, over two moments of a
// live fight: its panel hides the fight and whatever screen lies beneath, so the panel's pixels
// (its texts, which may count, its pulsing red dots and its rounded corners aside) are the same in
// both while the fight around it moved, and the same again with the screens beneath it hidden.
TEST_F(PopupLayersTest, EveryPopupsPanelHidesTheFightAndTheScreensBeneath) {
    std::vector<Journey> cases;
    for (const std::string& name : PopupOpeners::Names())
        cases.push_back({nullptr, [name](PopupLayersTest&) { PopupOpeners::Show(name); }, false});
    ASSERT_GE(cases.size(), 8u);
    for (const Journey& j : Journeys()) cases.push_back(j);

    Frames(120); // the fight under way
    const std::vector<std::string> names = PopupOpeners::Names();
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = cases[i].popup ? cases[i].popup : names[i];
        SCOPED_TRACE(name);
        Manager::UI().CloseAllPopupUI();
        // However many popups there are, the walk clears no stage: its popup would come on top.
        DbUserPlay::Get(0).KillCount.SetValue(0);
        // More gold than the fight could change the meaning of: no button turns affordable between
        // the two moments compared.
        CurrencyController::Data().Gold.SetValue(1'000'000'000'000'000);
        Frames(1);
        cases[i].open(*this);
        Settle();
        UI_Popup* popup = Manager::UI().TopPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->Owner()->Name(), name);
        if (cases[i].overAnother) {
            ASSERT_GE(Manager::UI().PopupCount(), 2);
            // Opened over another screen: one even shade over all of it.
            Engine::GameObject* dim = Engine::UIQuery::Find("/@UI_Root/" + name + "/Dim");
            ASSERT_NE(dim, nullptr) << "no dim over the screen beneath";
            std::optional<Engine::Vec2> centre = Engine::UIQuery::ScreenCenter(dim);
            const Engine::Vec2 screen = Engine::Graphics::ReferenceSize();
            ASSERT_TRUE(centre.has_value());
            EXPECT_NEAR(centre->X, screen.X / 2, 0.5f);
            EXPECT_NEAR(centre->Y, screen.Y / 2, 0.5f);
            auto* rect = dim->GetComponent<Engine::RectTransform>();
            ASSERT_NE(rect, nullptr);
            EXPECT_EQ(rect->AnchorMin(), Engine::Vec2(0, 0));
            EXPECT_EQ(rect->AnchorMax(), Engine::Vec2(1, 1));
            EXPECT_EQ(rect->SizeDelta(), Engine::Vec2(0, 0));
        }
        ExpectPanelHidesWhatLiesBeneath(name);
    }
    Manager::UI().CloseAllPopupUI();
}

// The notice reads the same whatever moves or stands beneath it: the fight, or a popup. Its one
// line stretches over the band and never changes, so it stays in the comparison.
TEST_F(PopupLayersTest, TheToastHidesTheFightAndThePopupBeneath) {
    Frames(120);
    Manager::UI().ShowSingleUI<UI_Toast>();
    Frames(10);
    ExpectPanelHidesWhatLiesBeneath("UI_Toast", false, false);

    Manager::UI().CloseSingleUI(Manager::UI().ShowSingleUI<UI_Toast>());
    Manager::UI().ShowPopupUI<UI_Setting>();
    Settle();
    Manager::UI().ShowSingleUI<UI_Toast>();
    Frames(10);
    ExpectPanelHidesWhatLiesBeneath("UI_Toast", false, false);
    Manager::UI().CloseAllPopupUI();
}

// A notice stays readable over the energy-save screen: its panel shows the same pixels with the
// dark screen up as without it, while the rest of the frame darkens.
TEST_F(PopupLayersTest, TheToastReadsOverTheEnergySaveScreen) {
    Frames(120);
    Manager::UI().ShowSingleUI<UI_Toast>();
    Frames(10);
    std::optional<Engine::Rect> panel;
    for (const Engine::UIElementInfo& e : Engine::UIQuery::Elements())
        if (e.Path == "@UI_Root/UI_Toast/Panel") panel = e.ScreenRect;
    ASSERT_TRUE(panel.has_value());
    const Box inside = ToBox(*panel, 40);
    const Frame alone = Draw();
    Manager::UI().ShowSingleUI<UI_EnergySave>();
    Frames(2);
    const Frame dark = Draw();
    ASSERT_TRUE(alone.Valid() && dark.Valid());
    int covered = 0, darkened = 0;
    for (int y = 0; y < alone.Height(); ++y)
        for (int x = 0; x < alone.Width(); ++x) {
            const bool differ = Frame::Differ(alone.At(x, y), dark.At(x, y));
            if (inside.Holds(x, y))
                covered += differ ? 1 : 0;
            else
                darkened += differ ? 1 : 0;
        }
    EXPECT_EQ(covered, 0) << "the energy-save screen lies over the notice";
    EXPECT_GT(darkened, alone.Width() * alone.Height() / 2) << "the energy-save screen is not up";
}

// The icons of the bottom bar and the side menu carry no red dot of their own: a dot means
// something waits, so only the badges, which the badge rules show and hide, may draw one.
TEST_F(PopupLayersTest, MenuIconsDrawNoBadgeOfTheirOwn) {
    Frames(30);
    TapThrough(Engine::UIQuery::Find("MenuButton"));
    Frames(10);
    std::vector<std::pair<std::string, Box>> icons;
    std::vector<Box> badges;
    for (const Engine::UIElementInfo& e : Engine::UIQuery::Elements()) {
        if (!e.Path.starts_with("@UI_Root/UI_MainLeft/") && !e.Path.starts_with("@UI_Root/UI_MainBottom/")) continue;
        if (e.Name == "Icon") icons.emplace_back(e.Path, ToBox(e.ScreenRect));
        if (e.Name.ends_with("Badge")) badges.push_back(ToBox(e.ScreenRect));
    }
    ASSERT_GE(icons.size(), 10u) << "the side menu did not open";
    const Frame frame = Draw();
    ASSERT_TRUE(frame.Valid());
    auto badgeRed = [](uint32_t pixel) { // #FF3B30, give or take the edges' blending
        const int r = pixel & 0xFF, g = (pixel >> 8) & 0xFF, b = (pixel >> 16) & 0xFF;
        return r > 235 && g > 40 && g < 80 && b > 30 && b < 70;
    };
    for (const auto& [path, box] : icons) {
        int red = 0;
        for (int y = std::max(box.Y0, 0); y < std::min(box.Y1, frame.Height()); ++y)
            for (int x = std::max(box.X0, 0); x < std::min(box.X1, frame.Width()); ++x)
                if (badgeRed(frame.At(x, y)) &&
                    std::none_of(badges.begin(), badges.end(), [&](const Box& b) { return b.Holds(x, y); }))
                    ++red;
        EXPECT_LT(red, 20) << path << " draws a red dot of its own";
    }
}
