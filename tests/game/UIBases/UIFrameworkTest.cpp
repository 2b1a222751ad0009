/*
 * Exercises the UI layer end to end on a bare engine: screens are built in code, pointer input is
 * injected, frames are run, and the results are read back. Popups opened through the manager form
 * a stack whose canvas orders start at 10, while scene UIs sit at 0. BindEvent attaches actions to
 * an element, and those actions run only once a press or release has been injected and a frame has
 * passed. Destroyed objects are likewise checked through Ref after a frame, whereas the manager's
 * counts, names and next order are read straight after the call.
 */
#include "game/GameFixture.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_EventHandler.h"
#include "UIBases/UI_Popup.h"
#include "UIBases/UI_Scene.h"
#include "UIs/Utils/Functions.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Input.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <string>
#include <vector>

namespace {

// A full-screen element (or one of the given box) under obj.
Engine::GameObject* AddBox(Engine::GameObject* parent, const std::string& name, Engine::Vec2 pos = {0, 0},
                           Engine::Vec2 size = {0, 0}) {
    // A size whose X is 0 means full screen: the box stretches to its parent, and pos and size.Y
    // are ignored. Otherwise anchors and pivot both sit at (0, 0), so pos is the box's corner and
    // {100, 100} with {200, 200} covers 100 to 300 on both axes. The taps at 150 and 200 rely on
    // that.
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<Engine::RectTransform>();
    if (size.X == 0) {
        rect->Stretch();
    } else {
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(pos);
        rect->SetSizeDelta(size);
    }
    // The Image gives the box something a raycast can hit. The "Dim" of a popup has nothing else
    // on it, yet the pointer test expects it to stop a tap.
    go->AddComponent<Engine::Image>();
    return go;
}

// Stands for a screen with a full-screen dim and a button.
class TestPopup : public UI_Popup {
public:
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}
    void Init() override { UI_Popup::Init(); }
};
// A distinct type with the same behaviour. It is a TestPopup, but a TestPopup is not an
// OtherPopup, which is what the typed lookup of the top popup is checked with.
class OtherPopup : public TestPopup {};

// Serves both as a scene UI and as a single UI, so the two kinds can be told apart by how the
// manager keeps them and not by their class.
class TestScene : public UI_Scene {
public:
    bool NeedRaycast() const override { return true; }
    void Init() override { UI_Scene::Init(); }
};

// Binds what a small screen declares.
class BindingScreen : public UI_Scene {
public:
    // The three lists overlap on purpose: Title is wanted as a Text, an object and an Image, but
    // the tree built in the binding test gives it no Image. Together with Missing, which has no
    // element, and Hidden, which is inactive, each list ends up with one entry that cannot be
    // bound.
    UI_BINDING(Texts, Title, Missing);
    UI_BINDING(Objects, Title, Panel, Hidden);
    UI_BINDING(Images, Panel, Title);
    bool NeedRaycast() const override { return true; }
    void Init() override {
        UI_Scene::Init();
        // The order of these calls is also the order in which failures appear in MissingBindings:
        // Text first, then objects, then Image.
        Bind<Engine::Text, Texts>();
        Bind<Engine::GameObject, Objects>();
        Bind<Engine::Image, Images>();
    }
};

// Shared helpers for opening popups and driving the pointer. Each pointer helper runs one frame
// after injecting, so its effects are visible when it returns.
class UIFrameworkTest : public GameTest {
protected:
    // A popup whose dim covers the screen, as a template would give it.
    template <class T = TestPopup>
    T* OpenPopup(const std::string& name) {
        T* p = Manager::UI().ShowPopupUI<T>(name);
        // The keyword template is required because p depends on T; without it the < after
        // AddComponent would be parsed as a comparison.
        p->Owner()->template AddComponent<Engine::RectTransform>()->Stretch();
        // Dim is the first child. A button a test adds afterwards is a later sibling and therefore
        // lies above it, so taps on the button are not swallowed by the popup's own dim.
        AddBox(p->Owner(), "Dim");
        return p;
    }
    // Reads the canvas without a null check, so it is only for UIs that went through the manager
    // and have one.
    int Order(UI_Base* ui) { return ui->Owner()->GetComponent<Engine::Canvas>()->SortingOrder(); }
    void PressAt(Engine::Vec2 at) {
        Engine::Input::InjectPointer(true, at);
        Frames(1);
    }
    void ReleaseAt(Engine::Vec2 at) {
        Engine::Input::InjectPointer(false, at);
        Frames(1);
    }
};

} // namespace

TEST_F(UIFrameworkTest, PopupsTakeOrdersFromTenAndAClosedOneFreesItsOrder) {
    auto* a = OpenPopup("A");
    auto* b = OpenPopup("B");
    auto* c = OpenPopup("C");
    Frames(1);
    EXPECT_EQ(Order(a), 10);
    EXPECT_EQ(Order(b), 11);
    EXPECT_EQ(Order(c), 12);
    // Closing takes C off the top and gives 12 back, so D gets 12 again and the next free order is
    // 13, not 14. PopupNames lists the stack from bottom to top.
    EXPECT_TRUE(Manager::UI().ClosePopupUI());
    auto* d = OpenPopup("D");
    Frames(1);
    EXPECT_EQ(Order(d), 12);
    EXPECT_EQ(Manager::UI().NextOrder(), 13);
    EXPECT_EQ(Manager::UI().PopupNames(), (std::vector<std::string>{"A", "B", "D"}));
    // Init set the canvas up without touching the order it was given.
    EXPECT_TRUE(d->Owner()->GetComponent<Engine::Canvas>()->OverrideSorting());
}

TEST_F(UIFrameworkTest, ClosingAGivenPopupClosesTheTopOneAndAnEmptyStackSaysSo) {
    auto* lower = OpenPopup("Lower");
    auto* upper = OpenPopup("Upper");
    Engine::Ref<TestPopup> upperRef(upper);
    Engine::Ref<TestPopup> lowerRef(lower);
    // ClosePopupUI on an instance closes whatever is on top, even when that is another popup. Here
    // Lower makes the call and Upper goes.
    lower->ClosePopupUI();
    Frames(1);
    EXPECT_TRUE(lowerRef) << "the popup under the top one stays open";
    EXPECT_FALSE(upperRef);
    EXPECT_EQ(Manager::UI().TopPopup(), lower);
    Manager::UI().CloseAllPopupUI();
    EXPECT_EQ(Manager::UI().PopupCount(), 0);
    EXPECT_EQ(Manager::UI().NextOrder(), 10);
    // With nothing open the call returns false and must not lower the next order below 10, or the
    // following popup would start at 9.
    EXPECT_FALSE(Manager::UI().ClosePopupUI());
    EXPECT_EQ(Manager::UI().NextOrder(), 10);
}

TEST_F(UIFrameworkTest, ClosingThisPopupTakesOnlyItWhereverItLies) {
    auto* timed = OpenPopup("Timed");
    auto* opened = OpenPopup("Opened");
    auto* top = OpenPopup("Top");
    Engine::Ref<TestPopup> timedRef(timed);
    Frames(1);
    // Removing the bottom popup closes the gap in the orders: Opened goes from 11 to 10, Top from
    // 12 to 11, and the next free order from 13 to 12.
    EXPECT_TRUE(Manager::UI().CloseThisPopupUI(timed));
    Frames(1);
    EXPECT_FALSE(timedRef);
    EXPECT_EQ(Manager::UI().PopupNames(), (std::vector<std::string>{"Opened", "Top"}));
    EXPECT_EQ(Order(opened), 10) << "those above move down";
    EXPECT_EQ(Order(top), 11);
    EXPECT_EQ(Manager::UI().NextOrder(), 12);
    EXPECT_FALSE(Manager::UI().CloseThisPopupUI(timed)) << "not open any more";
    EXPECT_FALSE(Manager::UI().CloseThisPopupUI(nullptr));
    EXPECT_EQ(Manager::UI().PopupCount(), 2);
    // Taking the top one this way needs no renumbering; Opened keeps 10 and the next order falls
    // to 11.
    EXPECT_TRUE(Manager::UI().CloseThisPopupUI(top));
    EXPECT_EQ(Manager::UI().TopPopup(), opened);
    EXPECT_EQ(Manager::UI().NextOrder(), 11);
}

TEST_F(UIFrameworkTest, WhenPopupClosedRunsBeforeTheObjectGoes) {
    struct Watch : TestPopup {
        bool* alive = nullptr;
        // Records whether the popup's object was still active when the hook ran. The pointer has
        // to be set before the popup is closed, since the hook writes through it.
        void WhenPopupClosed() override { *alive = Owner()->ActiveInHierarchy(); }
    };
    // Starts false, so the check passes only if the hook ran at all and ran while the object was
    // still active. No frame is needed after the close, because the hook runs inside ClosePopupUI.
    bool aliveAtClose = false;
    auto* p = OpenPopup<Watch>("Watch");
    p->alive = &aliveAtClose;
    Manager::UI().ClosePopupUI();
    EXPECT_TRUE(aliveAtClose);
}

TEST_F(UIFrameworkTest, GetPopupUIAsksOnlyTheTopOne) {
    OpenPopup<OtherPopup>("Other");
    EXPECT_NE(Manager::UI().GetPopupUI<OtherPopup>(), nullptr);
    // Other is still open, but it now lies under Plain, so asking for its type gives null. The
    // lookup does not search further down the stack.
    OpenPopup("Plain");
    EXPECT_EQ(Manager::UI().GetPopupUI<OtherPopup>(), nullptr);
    Manager::UI().CloseAllPopupUI();
    EXPECT_EQ(Manager::UI().GetPopupUI<TestPopup>(), nullptr);
}

TEST_F(UIFrameworkTest, SceneAndSingleUIs) {
    auto* scene = Manager::UI().ShowSceneUI<TestScene>("Scene");
    Frames(1);
    EXPECT_EQ(Order(scene), 0);
    EXPECT_EQ(Manager::UI().GetSceneUI<TestScene>(), scene);
    auto* single = Manager::UI().ShowSingleUI<TestScene>("Single");
    // Asking for a single UI that is already open under that name returns the existing instance
    // instead of building a second one.
    EXPECT_EQ(Manager::UI().ShowSingleUI<TestScene>("Single"), single);
    EXPECT_EQ(Manager::UI().SceneUICount(), 1) << "a single UI is not a scene UI";
    Engine::Ref<TestScene> old(single);
    Manager::UI().CloseSingleUI(single);
    Frames(1);
    EXPECT_FALSE(old);
    // After the close the name is free again, so the same call has to build a new instance and not
    // hand back the destroyed one.
    auto* again = Manager::UI().ShowSingleUI<TestScene>("Single");
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->Owner()->Name(), "Single");
    OpenPopup("P");
    Manager::UI().Clear();
    EXPECT_EQ(Manager::UI().SceneUICount(), 0);
    EXPECT_EQ(Manager::UI().PopupCount(), 0);
    EXPECT_EQ(Manager::UI().GetSceneUI<TestScene>(), nullptr);
}

TEST_F(UIFrameworkTest, BindFindsElementsByNameAndKindAndNamesWhatIsMissing) {
    Engine::GameObject* root = Engine::GameObject::Create("Screen");
    root->AddComponent<Engine::RectTransform>()->Stretch();
    Engine::GameObject* panel = AddBox(root, "Panel");
    // Title hangs under Panel, not directly under the screen, so binding has to search the whole
    // tree below it.
    Engine::GameObject* title = Engine::GameObject::Create("Title", panel);
    title->AddComponent<Engine::RectTransform>();
    title->AddComponent<Engine::Text>();
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", root);
    // Switched off before the screen component is added, so it is inactive whenever Init runs. The
    // screen comes last for the same reason: its Init looks up elements that must already exist.
    hidden->SetActive(false);
    auto* screen = root->AddComponent<BindingScreen>();
    Frames(1);
    ASSERT_TRUE(screen->Initialized());
    EXPECT_EQ(screen->Get<Engine::Text>(BindingScreen::Texts::Title), title->GetComponent<Engine::Text>());
    EXPECT_EQ(screen->Get<Engine::Text>(BindingScreen::Texts::Missing), nullptr);
    EXPECT_EQ(screen->Get<Engine::GameObject>(BindingScreen::Objects::Panel), panel);
    EXPECT_EQ(screen->Get<Engine::GameObject>(BindingScreen::Objects::Hidden), nullptr)
        << "inactive elements are not bound";
    EXPECT_EQ(screen->Get<Engine::Image>(BindingScreen::Images::Panel), panel->GetComponent<Engine::Image>());
    EXPECT_EQ(screen->MissingBindings(),
              (std::vector<std::string>{"Text 'Missing'", "object 'Hidden'", "Image 'Title'"}));
}

TEST_F(UIFrameworkTest, LongClickRepeatsWhileHeldAndOnceMoreAtTheClick) {
    auto* popup = OpenPopup("Hold");
    Engine::GameObject* button = AddBox(popup->Owner(), "Button", {100, 100}, {200, 200});
    std::vector<double> at;
    UI_Base::BindEvent(
        button, Functions::TrueCondition, [&at](const UIPointerEvent&) { at.push_back(Engine::Time::Now()); },
        Define::UIEffect::Bounce, Define::UIEvent::LongClick);
    // The box was built without a handler; BindEvent is what put this one on the button.
    auto* handler = button->GetComponent<UI_EventHandler>();
    Frames(1);
    PressAt({200, 200});
    const double pressed = Engine::Time::Now();
    while (Engine::Time::Now() < pressed + 0.75 - 1e-6) Frames(1);
    // The first call comes about 0.5 s after the press and the next ones 0.1 s apart, so a window
    // of 0.75 s holds those at 0.5, 0.6 and 0.7 and ends before 0.8. Calls can only happen on a
    // frame, hence the tolerance of one frame, 1/60 s.
    ASSERT_EQ(at.size(), 3u);
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(at[0] - pressed, 0.5, frame + 1e-6);
    EXPECT_NEAR(at[1] - pressed, 0.6, frame + 1e-6);
    EXPECT_NEAR(at[2] - pressed, 0.7, frame + 1e-6);
    // With Bounce bound, each repeat's release plays the next effect.
    EXPECT_EQ(handler->LastEffect(), Define::UIEffect::BiBounce);
    EXPECT_FALSE(handler->LastEffectPressed());
    ReleaseAt({200, 200});
    // Twenty frames are a third of a second, long enough for three more repeats if the hold had
    // not ended.
    Frames(20);
    EXPECT_EQ(at.size(), 4u) << "one more at the click, then no repeats";
    EXPECT_FALSE(handler->IsLongTimeStarted());
}

TEST_F(UIFrameworkTest, AShortTapOnALongClickElementLongClicksOnce) {
    auto* popup = OpenPopup("Tap");
    Engine::GameObject* button = AddBox(popup->Owner(), "Button", {100, 100}, {200, 200});
    int longClicks = 0, clicks = 0;
    UI_Base::BindEvent(
        button, Functions::TrueCondition, [&](const UIPointerEvent&) { ++longClicks; }, Define::UIEffect::None,
        Define::UIEvent::LongClick);
    UI_Base::BindEvent(button, Functions::TrueCondition, [&](const UIPointerEvent&) { ++clicks; });
    Frames(1);
    PressAt({150, 150});
    // 0.3 s is shorter than the 0.5 s before the first repeat, so no long click has fired when the
    // pointer is released. The release alone then runs both the long-click and the click action,
    // once each, and the 60 frames after it give a stray repeat time to show.
    FrameOf(0.3);
    ReleaseAt({150, 150});
    Frames(60);
    EXPECT_EQ(longClicks, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIFrameworkTest, AFalseConditionStopsTheActionButNotThePressEffect) {
    auto* popup = OpenPopup("Cond");
    Engine::GameObject* button = AddBox(popup->Owner(), "Button", {100, 100}, {200, 200});
    bool allowed = false;
    int clicks = 0;
    UI_Base::BindEvent(
        button, [&allowed] { return allowed; }, [&clicks](const UIPointerEvent&) { ++clicks; },
        Define::UIEffect::Bounce);
    Frames(1);
    PressAt({150, 150});
    FrameOf(0.25);
    EXPECT_NEAR(button->GetTransform()->LocalScale().X, Define::Shrink.X, 1e-4) << "pressed in";
    ReleaseAt({150, 150});
    Frames(30);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(button->GetTransform()->LocalScale().X, 1.0f, 1e-4) << "sprung back";
    // The condition is asked again at the tap, not once when binding, so the same binding now
    // works. The count is 1 and not 2: the refused tap was dropped, not kept for later.
    allowed = true;
    PressAt({150, 150});
    ReleaseAt({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIFrameworkTest, BindingTwiceRunsBothActions) {
    auto* popup = OpenPopup("Twice");
    Engine::GameObject* button = AddBox(popup->Owner(), "Button", {100, 100}, {200, 200});
    std::vector<int> ran;
    // A second binding on the same element and event is added to the first, and the actions run in
    // the order they were bound.
    UI_Base::BindEvent(button, Functions::TrueCondition, [&](const UIPointerEvent&) { ran.push_back(1); });
    UI_Base::BindEvent(button, Functions::TrueCondition, [&](const UIPointerEvent&) { ran.push_back(2); });
    Frames(1);
    PressAt({150, 150});
    ReleaseAt({150, 150});
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(UIFrameworkTest, PointersGoToTheHighestOrderAndNeverThroughABlockingPopup) {
    auto* scene = Manager::UI().ShowSceneUI<TestScene>("Field");
    scene->Owner()->AddComponent<Engine::RectTransform>()->Stretch();
    Engine::GameObject* below = AddBox(scene->Owner(), "SceneButton", {100, 100}, {200, 200});
    int belowClicks = 0;
    UI_Base::BindEvent(below, Functions::TrueCondition, [&](const UIPointerEvent&) { ++belowClicks; });
    Frames(1);
    // Control tap: it shows that the scene button works at this spot, so the count staying at 1
    // later is due to the popups above it.
    PressAt({150, 150});
    ReleaseAt({150, 150});
    ASSERT_EQ(belowClicks, 1) << "the scene button takes taps while nothing covers it";

    auto* first = OpenPopup("First");
    Engine::GameObject* firstButton = AddBox(first->Owner(), "FirstButton", {100, 100}, {200, 200});
    auto* second = OpenPopup("Second");
    Frames(1);
    // Second has only its dim at this point, and that is enough: the hit is its Dim on order 11,
    // although First has a real button there on order 10.
    auto hit = Engine::EventSystem::Raycast({150, 150});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->HitCanvas, second->Owner()->GetComponent<Engine::Canvas>());
    EXPECT_EQ(hit->Object->Name(), "Dim");
    int firstClicks = 0;
    UI_Base::BindEvent(firstButton, Functions::TrueCondition, [&](const UIPointerEvent&) { ++firstClicks; });
    PressAt({150, 150});
    ReleaseAt({150, 150});
    EXPECT_EQ(firstClicks, 0);
    EXPECT_EQ(belowClicks, 1);

    // First is now on top with order 10, and its button takes the tap. The scene button on order 0
    // still gets nothing.
    Manager::UI().ClosePopupUI();
    Frames(1);
    PressAt({150, 150});
    ReleaseAt({150, 150});
    EXPECT_EQ(firstClicks, 1) << "with the top popup gone the one below takes the tap";
    EXPECT_EQ(belowClicks, 1);
}
