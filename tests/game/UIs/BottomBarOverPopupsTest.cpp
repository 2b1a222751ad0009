#include "game/UIs/LiveFieldFixture.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Etc/UI_Toast.h"
#include "UIs/Scene/UI_MainBottom.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Rect.h"
#include "engine/UI/Button.h"
#include "engine/UI/UIQuery.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using B = UI_MainBottom::Buttons;

class BottomBarOverPopupsTest : public LiveFieldTest {
protected:
    void SetUp() override {
        LiveFieldTest::SetUp();
        bottom = Manager::UI().GetSceneUI<UI_MainBottom>();
        ASSERT_NE(bottom, nullptr);
        ASSERT_TRUE(bottom->Initialized());
    }
    Engine::GameObject* ButtonOf(B button) const { return bottom->Get<Engine::Button>(button)->Owner(); }
    Engine::GameObject* CloseButton() const {
        return bottom->Get<Engine::GameObject>(UI_MainBottom::Objects::CloseButton);
    }
    // The bottom popups open, bottom first: the fight goes on meanwhile, and its stage results
    // come and go on their own.
    static std::vector<std::string> Popups() {
        std::vector<std::string> names = Manager::UI().PopupNames();
        std::erase_if(names, [](const std::string& n) { return n == "UI_StageClear" || n == "UI_StageFailed"; });
        return names;
    }
    static std::vector<std::string> Only(B button) { return {UI_MainBottom::PopupOf(button)}; }

    UI_MainBottom* bottom = nullptr;
};

} // namespace

// Whatever bottom popup is open, every button of the bar takes a real finger's press: another
// popup's button swaps the popups, the open one's place (now the close button) and the close
// button close it, the pet button gives its notice over it.
TEST_F(BottomBarOverPopupsTest, EveryBottomButtonWorksOverEveryBottomPopup) {
    const std::vector<B> popupButtons = {B::ShopButton, B::InventoryButton, B::CharacterButton, B::SummonButton,
                                         B::SkillButton};
    for (B opened : popupButtons) {
        for (B pressed :
             {B::ShopButton, B::InventoryButton, B::CharacterButton, B::SummonButton, B::SkillButton, B::PetButton}) {
            SCOPED_TRACE(std::string("over ") + UI_MainBottom::PopupOf(opened) + ", pressing button " +
                         std::to_string(static_cast<int>(pressed)));
            Manager::UI().CloseAllPopupUI();
            Frames(1);
            TapThrough(ButtonOf(opened));
            Frames(10);
            ASSERT_EQ(Popups(), Only(opened));
            ASSERT_TRUE(CloseButton()->ActiveInHierarchy());

            TapThrough(ButtonOf(pressed));
            Frames(10);
            if (pressed == opened) {
                // The close button sits in the open popup's place.
                EXPECT_EQ(Popups(), std::vector<std::string>{});
                EXPECT_FALSE(CloseButton()->ActiveInHierarchy());
            } else if (pressed == B::PetButton) {
                EXPECT_EQ(Popups(), Only(opened));
                EXPECT_NE(Engine::UIQuery::Find("UI_Toast"), nullptr) << "the pet button's notice";
                Manager::UI().CloseSingleUI(Manager::UI().ShowSingleUI<UI_Toast>());
            } else {
                EXPECT_EQ(Popups(), Only(pressed));
                EXPECT_TRUE(CloseButton()->ActiveInHierarchy());
                EXPECT_EQ(bottom->CurOpened(), pressed);
            }
            if (!Popups().empty()) {
                TapThrough(CloseButton());
                Frames(10);
                EXPECT_EQ(Popups(), std::vector<std::string>{}) << "the close button";
                EXPECT_FALSE(CloseButton()->ActiveInHierarchy());
            }
        }
    }
}

// A bottom popup's panel covers each of the field's side buttons whole or leaves it whole: an edge
// across a button leaves half of it pressable over the popup.
TEST_F(BottomBarOverPopupsTest, ABottomPopupCoversSideButtonsWholeOrNotAtAll) {
    auto contains = [](const Engine::Rect& outer, const Engine::Rect& inner) {
        return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
               inner.Y + inner.Height <= outer.Y + outer.Height;
    };
    for (B opened : {B::ShopButton, B::InventoryButton, B::CharacterButton, B::SummonButton, B::SkillButton}) {
        const std::string popup = UI_MainBottom::PopupOf(opened);
        SCOPED_TRACE(popup);
        Manager::UI().CloseAllPopupUI();
        Frames(1);
        TapThrough(ButtonOf(opened));
        Frames(10);
        ASSERT_EQ(Popups(), Only(opened));
        std::optional<Engine::Rect> panel;
        std::vector<Engine::UIElementInfo> sideButtons;
        for (const Engine::UIElementInfo& e : Engine::UIQuery::Elements()) {
            if (e.Path == "@UI_Root/" + popup + "/Panel") panel = e.ScreenRect;
            const bool side =
                e.Path.starts_with("@UI_Root/UI_MainLeft/") || e.Path.starts_with("@UI_Root/UI_MainRight/");
            if (side && e.Visible && std::find(e.Kinds.begin(), e.Kinds.end(), "Button") != e.Kinds.end())
                sideButtons.push_back(e);
        }
        ASSERT_TRUE(panel.has_value());
        ASSERT_GE(sideButtons.size(), 5u) << "the menu, quest, auto-progress, auto-skill and dungeon buttons";
        for (const Engine::UIElementInfo& b : sideButtons)
            EXPECT_TRUE(contains(*panel, b.ScreenRect) || !panel->Overlaps(b.ScreenRect))
                << b.Path << " at y " << b.ScreenRect.Y << "-" << b.ScreenRect.Y + b.ScreenRect.Height
                << ", the panel from y " << panel->Y;
        Manager::UI().CloseAllPopupUI();
        Frames(1);
    }
}
