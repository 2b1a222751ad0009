/*
 * Feeds pointer presses, moves and releases into the event system and checks who hears of them and
 * in what order. Two small components write their notifications into a log, which is compared with
 * the expected sequence, so a missing, extra or misplaced event fails. A pointer is driven either
 * by the fixture's Press, MoveTo, Release and TapAt or, where time matters, by injected input
 * followed by a number of frames.
 */
#include "engine/UI/UIFixture.h"

#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/ScrollRect.h"

using namespace Engine;

namespace {

// Writes every notification it gets as "<name>:<kind>".
class Listener : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public ILongPressHandler {
public:
    // The log is borrowed, and has to outlast every event that can reach the component.
    explicit Listener(std::vector<std::string>* log) : _log(log) {}
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
    void OnLongPress(PointerEventData& e) override { Note("long", e); }

private:
    // Pointer 0 gets no suffix: "A:down" for it, "Stick:down#1" for pointer 1.
    void Note(const char* kind, const PointerEventData& e) {
        _log->push_back(Owner()->Name() + ":" + kind + (e.PointerId ? "#" + std::to_string(e.PointerId) : ""));
    }
    std::vector<std::string>* _log;
};

// Only clicks.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    // Having no handler for press or drag, it leaves those to a parent that has one, which the
    // drag test relies on.
    explicit ClickOnly(std::vector<std::string>* log) : _log(log) {}
    void OnPointerClick(PointerEventData&) override { _log->push_back(Owner()->Name() + ":click"); }

private:
    std::vector<std::string>* _log;
};

} // namespace

TEST_F(UITest, RaycastGoesToTheHighestOrderAndTheLastDrawnFirst) {
    auto* low = MakeCanvas("Low", 0);
    auto* high = MakeCanvas("High", 10);
    auto* under = MakeImage("Under", low, {0, 0, 500, 500});
    MakeImage("Popup", high, {100, 100, 200, 200});
    auto* back = MakeImage("Back", low, {300, 300, 100, 100});
    auto* front = MakeImage("Front", low, {300, 300, 100, 100});
    (void)under;
    (void)back;
    (void)front;
    struct Case {
        Vec2 at;
        const char* expected; // "" for nothing
    };
    // The first point is in Popup and Under, and the order decides. The popup ends at 300, so at
    // (350, 350) Under, Back and Front compete within one canvas and the last child wins.
    const Case cases[] = {{{150, 150}, "Popup"}, {{350, 350}, "Front"}, {{50, 50}, "Under"}, {{700, 700}, ""}};
    for (const auto& c : cases) {
        auto hit = EventSystem::Raycast(c.at);
        EXPECT_EQ(hit ? hit->Object->Name() : std::string(), c.expected) << c.at.X << "," << c.at.Y;
    }
    // Same order: the one shown later is drawn, and hit, first.
    auto* later = MakeCanvas("Later", 0);
    MakeImage("Cover", later, {0, 0, 100, 100});
    EXPECT_EQ(EventSystem::Raycast({50, 50})->Object->Name(), "Cover");
}

TEST_F(UITest, BlockingElementsStopPointersAndOthersLetThemThrough) {
    Journal log;
    auto* scene = MakeCanvas("Scene", 0);
    auto* popup = MakeCanvas("Popup", 10);
    MakeImage("HudButton", scene, {0, 0, 400, 400})->Owner()->AddComponent<Listener>(&log);
    // Covers the whole canvas. It has no handler and is half transparent, and still stops the ray:
    // being a raycast target is enough.
    auto* dim = MakeImage("Dim", popup, {0, 0, 922, 2048}, Color(0, 0, 0, 0.5f));

    TapAt({100, 100});
    EXPECT_TRUE(log.empty()) << "a popup's background takes the tap although nothing on it handles it";

    dim->RaycastTarget = false;
    TapAt({100, 100});
    EXPECT_EQ(log, (Journal{"HudButton:down", "HudButton:up", "HudButton:click"}));

    log.clear();
    // Each setting is put back before the next is tried, so that only one can be the cause.
    dim->RaycastTarget = true;
    popup->AddComponent<CanvasGroup>()->BlocksRaycasts = false;
    TapAt({100, 100});
    EXPECT_EQ(log.size(), 3u) << "a group that does not block lets pointers through";

    log.clear();
    popup->GetComponent<CanvasGroup>()->BlocksRaycasts = true;
    popup->GetComponent<Canvas>()->SetRaycast(false);
    TapAt({100, 100});
    EXPECT_EQ(log.size(), 3u) << "a canvas without raycasts neither takes nor blocks";
}

TEST_F(UITest, ClickNeedsTheReleaseOverThePressedElement) {
    Journal log;
    auto* canvas = MakeCanvas("Canvas");
    MakeImage("A", canvas, {0, 0, 100, 100})->Owner()->AddComponent<Listener>(&log);
    MakeImage("B", canvas, {200, 0, 100, 100})->Owner()->AddComponent<Listener>(&log);
    Press(0, {50, 50});
    // The 200 pixels to B are past the drag threshold, so A gets a begin and one drag on the way.
    // The up comes before the end of the drag.
    Release(0, {250, 50});
    EXPECT_EQ(log, (Journal{"A:down", "A:begin", "A:drag", "A:up", "A:end"}))
        << "released over B: A hears the up (and its drag), nobody a click";

    log.clear();
    // The handler is found on a parent of the element hit.
    auto* button = MakeImage("Button", canvas, {0, 300, 200, 100})->Owner();
    button->AddComponent<ClickOnly>(&log);
    MakeImage("Icon", button, {10, 10, 50, 50});
    // Inside Icon, which spans 10 to 60 by 310 to 360 and has no handler of its own.
    TapAt({30, 330});
    EXPECT_EQ(log, (Journal{"Button:click"}));
}

TEST_F(UITest, DragBeginsPastTheThresholdAndTakesThePressFromAButtonInside) {
    Journal log;
    auto* canvas = MakeCanvas("Canvas");
    auto* list = MakeImage("List", canvas, {0, 0, 400, 800})->Owner();
    list->AddComponent<Listener>(&log);
    auto* row = MakeImage("Row", list, {0, 0, 400, 100})->Owner();
    row->AddComponent<ClickOnly>(&log);
    Press(0, {50, 50});
    MoveTo(0, {50, 55});
    EXPECT_EQ(log, (Journal{"List:down"})) << "5 pixels: not a drag yet (the row is only a click handler)";
    // This is 30 from the press, so the threshold lies somewhere from 5 to 30. One move gives both
    // the begin and the first drag.
    MoveTo(0, {50, 80});
    MoveTo(0, {50, 120});
    // Released where the pointer already is, so no further drag is logged. Neither the row nor the
    // list, both click handlers, gets a click after a drag.
    Release(0, {50, 120});
    EXPECT_EQ(log, (Journal{"List:down", "List:begin", "List:drag", "List:drag", "List:up", "List:end"}))
        << "the list has the press and the drag; no click";
}

TEST_F(UITest, OnePointerDragsWhileAnotherTaps) {
    Journal log;
    auto* canvas = MakeCanvas("Canvas");
    MakeImage("Stick", canvas, {0, 1500, 400, 400})->Owner()->AddComponent<Listener>(&log);
    MakeImage("Skill", canvas, {600, 1600, 200, 200})->Owner()->AddComponent<Listener>(&log);
    // The two pointers overlap in time, so press and drag state must be kept per pointer: Skill's
    // release must not end the stick's drag, and the drag must not cost Skill its click.
    Press(1, {200, 1700});
    MoveTo(1, {250, 1700});
    Press(2, {700, 1700});
    MoveTo(1, {300, 1700});
    Release(2, {700, 1700});
    MoveTo(1, {320, 1700});
    Release(1, {320, 1700});
    EXPECT_EQ(log, (Journal{"Stick:down#1", "Stick:begin#1", "Stick:drag#1", "Skill:down#2", "Stick:drag#1",
                            "Skill:up#2", "Skill:click#2", "Stick:drag#1", "Stick:up#1", "Stick:end#1"}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1)) << "a released touch is over nothing";
}

TEST_F(UITest, LongPressComesOnceAfterTheHoldAndNotDuringADrag) {
    Journal log;
    auto* canvas = MakeCanvas("Canvas");
    MakeImage("Button", canvas, {0, 0, 300, 300})->Owner()->AddComponent<Listener>(&log);
    Input::InjectPointerEvent(0, Input::PointerPhase::Down, {100, 100});
    Frames(29); // 0.483 s held
    EXPECT_EQ(log, (Journal{"Button:down"}));
    // At 60 frames a second this makes 32 / 60 = 0.533 s, so the required hold lies between the
    // two checks.
    Frames(3);
    EXPECT_EQ(log, (Journal{"Button:down", "Button:long"}));
    Frames(60);
    EXPECT_EQ(log.size(), 2u) << "once per press";
    Input::InjectPointerEvent(0, Input::PointerPhase::Up, {100, 100});
    Frames(1);
    EXPECT_EQ(log, (Journal{"Button:down", "Button:long", "Button:up", "Button:click"}))
        << "held still: the click still comes";

    log.clear();
    Input::InjectPointerEvent(0, Input::PointerPhase::Down, {100, 100});
    // Moves 100 before any time has passed, so the drag is under way well before the hold could
    // complete in the 60 frames.
    Input::InjectPointerEvent(0, Input::PointerPhase::Move, {100, 200});
    Frames(60);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Button:long"), 0) << "a drag is no long press";
    // Ends the press, so that no pointer is left held when the test is over.
    Input::InjectPointerEvent(0, Input::PointerPhase::Up, {100, 200});
    Frames(1);
}

TEST_F(UITest, PointerOverUiFollowsThePress) {
    auto* canvas = MakeCanvas("Canvas");
    MakeImage("Panel", canvas, {0, 0, 300, 300});
    Input::InjectPointerEvent(1, Input::PointerPhase::Down, {100, 100});
    Frames(1);
    EXPECT_TRUE(Input::IsPointerOverUI()) << "the input asks the event system";
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    Input::InjectPointerEvent(1, Input::PointerPhase::Up, {100, 100});
    // Both happen within one frame: pointer 2 lands outside the panel, which ends at 300, while
    // pointer 1 leaves from inside it.
    Input::InjectPointerEvent(2, Input::PointerPhase::Down, {600, 600});
    Frames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(2)) << "a touch on the field is not over UI";
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1));
    Input::InjectPointerEvent(2, Input::PointerPhase::Up, {600, 600});
    Frames(1);
}

TEST_F(UITest, ButtonsClickOnlyWhileInteractableAndTintWhilePressed) {
    auto* canvas = MakeCanvas("Canvas");
    auto* image = MakeImage("Ok", canvas, {0, 0, 200, 100});
    auto* button = image->Owner()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.Subscribe([&] { ++clicks; });
    Frames(1);
    Press(0, {50, 50});
    EXPECT_EQ(image->Tint(), button->PressedColor);
    Release(0, {50, 50});
    EXPECT_EQ(image->Tint(), button->NormalColor);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    TapAt({50, 50});
    EXPECT_EQ(clicks, 1);
    Frames(1);
    EXPECT_EQ(image->Tint(), button->DisabledColor);

    // Put back first, so that only the group can be what stops the tap.
    button->SetInteractable(true);
    canvas->AddComponent<CanvasGroup>()->Interactable = false;
    TapAt({50, 50});
    EXPECT_EQ(clicks, 1) << "a group above can forbid it";
    canvas->GetComponent<CanvasGroup>()->Interactable = true;
    TapAt({50, 50});
    EXPECT_EQ(clicks, 2);

    // Only groups above it count, and only while enabled and not being destroyed.
    MakeImage("Side", canvas, {300, 0, 100, 100})->Owner()->AddComponent<CanvasGroup>()->Interactable = false;
    TapAt({50, 50});
    EXPECT_EQ(clicks, 3) << "a group on another branch";
    auto* group = canvas->GetComponent<CanvasGroup>();
    group->Interactable = false;
    // Interactable is still false here; switching the component off is what takes the refusal
    // away.
    group->SetEnabled(false);
    TapAt({50, 50});
    EXPECT_EQ(clicks, 4) << "a disabled group";
    group->SetEnabled(true);
    EXPECT_FALSE(button->IsInteractable());
    // No frame runs before the next check, so the group must be ignored from the Destroy call on
    // and not only once it is gone.
    GameObject::Destroy(group);
    EXPECT_TRUE(button->IsInteractable()) << "a group being destroyed";
}

TEST_F(UITest, AThrowingHandlerIsLoggedAndTheNextPressStillWorks) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeImage("Ok", canvas, {0, 0, 200, 100})->Owner()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.Subscribe([&] {
        // Counts before it throws, so the failed call is click 1 and the second tap makes 2.
        if (++clicks == 1) throw std::runtime_error("boom");
    });
    auto errors = Log::ErrorCount();
    TapAt({50, 50});
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    TapAt({50, 50});
    EXPECT_EQ(clicks, 2);
}
