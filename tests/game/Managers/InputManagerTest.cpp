#include "game/GameFixture.h"

#include "GameRegistration.h"
#include "Managers/Base/InputManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Etc/UI_Quit.h"

#include "engine/Input/Input.h"

#include <string>
#include <vector>

namespace {

const char* Name(Define::MouseEvent e) {
    switch (e) {
    case Define::MouseEvent::Press: return "Press";
    case Define::MouseEvent::PointerDown: return "PointerDown";
    case Define::MouseEvent::PointerUp: return "PointerUp";
    case Define::MouseEvent::Click: return "Click";
    }
    // A value outside the four still lands in the log and makes the comparison fail.
    return "?";
}

class InputManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The back key's answers are the screens', subscribed from the top.
        GameRegistration::Keys();
        Manager::Input().MouseAction.Subscribe([this](Define::MouseEvent e) { events.push_back(Name(e)); });
    }
    // Holds the pointer for one frame, then lets go in a frame `heldSeconds` later.
    void PressFor(double heldSeconds) {
        Engine::Input::InjectPointer(true, {100, 100});
        Frames(1);
        Engine::Input::InjectPointer(false, {100, 100});
        FrameOf(heldSeconds);
    }
    std::vector<std::string> events;
};

// The least a popup needs to be shown; closing it has no effect of its own.
class BoxPopup : public UI_Popup {
public:
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}
};

} // namespace

TEST_F(InputManagerTest, AShortPressIsAClick) {
    PressFor(0.19);
    // On release, Click comes before PointerUp.
    EXPECT_EQ(events, (std::vector<std::string>{"PointerDown", "Press", "Click", "PointerUp"}));
    EXPECT_FALSE(Manager::Input().Pressed());
    EXPECT_EQ(Manager::Input().PressedTime(), 0.0f);
}

TEST_F(InputManagerTest, APressOfAFifthOfASecondOrMoreIsNoClick) {
    PressFor(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"PointerDown", "Press", "PointerUp"}));
}

TEST_F(InputManagerTest, HoldingRaisesPressEveryFrame) {
    Engine::Input::InjectPointer(true, {10, 10});
    Frames(3);
    // Three frames give four events, since the first one raises both PointerDown and Press.
    EXPECT_EQ(events, (std::vector<std::string>{"PointerDown", "Press", "Press", "Press"}));
}

TEST_F(InputManagerTest, NothingIsRaisedWhileThePointerIsOverTheUI) {
    Engine::Input::SetPointerOverUIQuery([] { return true; });
    PressFor(0.1);
    // The query belongs to the engine's input, not to this test, so it is taken out again.
    Engine::Input::SetPointerOverUIQuery(nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(InputManagerTest, BackKeyClosesOnlyTheTopPopup) {
    auto* first = Manager::UI().ShowPopupUI<BoxPopup>("First");
    Manager::UI().ShowPopupUI<BoxPopup>("Second");
    Engine::Input::InjectBackKey();
    Frames(1);
    EXPECT_EQ(Manager::UI().PopupCount(), 1);
    EXPECT_EQ(Manager::UI().TopPopup(), first);
    // Closing the second popup also gives its order back: with one popup open, the next is one
    // above the first.
    EXPECT_EQ(Manager::UI().NextOrder(), UIManager::FirstPopupOrder + 1);
}

TEST_F(InputManagerTest, BackKeyWithNoPopupOpensTheQuitPopup) {
    Engine::Input::InjectBackKey();
    Frames(1);
    ASSERT_EQ(Manager::UI().PopupCount(), 1);
    // The cast gives null for a popup of another type, so this checks the class and the next line
    // the name.
    EXPECT_NE(dynamic_cast<UI_Quit*>(Manager::UI().TopPopup()), nullptr);
    EXPECT_EQ(Manager::UI().PopupNames(), std::vector<std::string>{"UI_Quit"});
}
