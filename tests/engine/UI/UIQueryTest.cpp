/*
 * Checks the UI as seen from outside: UIQuery lists and finds elements, and PointerGestures plays
 * taps, holds and drags on them. Elements returns a snapshot, so the tests build and change their
 * tree first and query it afterwards. Gestures are spread over frames, so each is followed by
 * enough frames to finish before its results are read. The last test ties the two together by
 * checking that a queried centre point hits the same element in a raycast.
 */
#include "engine/UI/UIFixture.h"

#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "engine/UI/PointerGestures.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UIQuery.h"

#include <nlohmann/json.hpp>

using namespace Engine;

namespace {

// Logs downs and ups with the frame they came in, so a test can measure how long a press lasted.
// Drags only update Last and add no entry, so a full drag still leaves two entries in the log.
class Presses : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    std::vector<std::string> Log;
    Vec2 Last;
    void OnPointerDown(PointerEventData&) override { Log.push_back("down@" + Stamp()); }
    void OnPointerUp(PointerEventData&) override { Log.push_back("up@" + Stamp()); }
    void OnDrag(PointerEventData& e) override { Last = e.Position; }

private:
    static std::string Stamp() { return std::to_string(Time::FrameCount()); }
};

} // namespace

TEST_F(UITest, TheTreeReportsWhatThePlayerSees) {
    auto* hud = MakeCanvas("Hud", 0);
    auto* popup = MakeCanvas("Popup", 11);
    auto* gold = MakeBox("Gold", hud, {10, 20, 300, 60});
    gold->AddComponent<Text>()->SetText("<color=#FFC845>1,250</color>");
    auto* bar = MakeImage("Hp", hud, {0, 100, 400, 20});
    bar->ImageType = Image::Type::Filled;
    bar->SetFillAmount(0.4f);
    // An alpha of 0 keeps the element in the list but makes it not visible, unlike an inactive
    // one, which is left out altogether.
    auto* faded = MakeImage("Faded", hud, {0, 200, 50, 50});
    faded->Owner()->AddComponent<CanvasGroup>()->Alpha = 0;
    auto* auto_ = MakeImage("Auto", popup, {100, 100, 80, 80})->Owner()->AddComponent<Toggle>();
    auto_->SetIsOnWithoutNotify(true);
    MakeImage("Close", popup, {0, 0, 80, 80})->Owner()->AddComponent<Button>()->SetInteractable(false);
    auto* hidden = MakeImage("Hidden", popup, {0, 0, 10, 10});
    hidden->Owner()->SetActive(false);

    auto list = UIQuery::Elements();
    std::vector<std::string> names;
    for (const auto& e : list) names.push_back(e.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Hud", "Gold", "Hp", "Faded", "Popup", "Auto", "Close"}))
        << "canvases in drawing order, inactive elements left out";
    auto by = [&](const char* name) {
        // The result of the search is used unchecked, so the name must be in the list.
        return *std::find_if(list.begin(), list.end(), [&](auto& e) { return e.Name == name; });
    };
    EXPECT_EQ(by("Gold").Text, "1,250");
    EXPECT_EQ(by("Gold").Path, "Hud/Gold");
    ExpectRect(by("Gold").ScreenRect, {10, 20, 300, 60}, "reference pixels");
    EXPECT_FLOAT_EQ(*by("Hp").Fill, 0.4f);
    EXPECT_FALSE(by("Faded").Visible);
    EXPECT_TRUE(by("Hp").Visible);
    EXPECT_EQ(by("Auto").Toggle, true);
    EXPECT_EQ(by("Auto").SortingOrder, 11);
    EXPECT_FALSE(by("Close").Interactable);

    // The JSON keeps the order of the list: index 0 is Hud, which has no text and so no such key,
    // and index 1 is Gold.
    auto json = nlohmann::json::parse(UIQuery::ToJson());
    ASSERT_EQ(json.size(), list.size());
    EXPECT_EQ(json[1]["text"], "1,250");
    EXPECT_EQ(json[1]["rect"], nlohmann::json::parse("[10.0, 20.0, 300.0, 60.0]"));
    EXPECT_FALSE(json[0].contains("text"));

    EXPECT_EQ(UIQuery::Find("Close")->Name(), "Close");
    // A name alone finds an element anywhere, while a path must match its parents too, so Gold is
    // not found under Popup.
    EXPECT_EQ(UIQuery::Find("Hud/Gold"), gold);
    EXPECT_EQ(UIQuery::Find("Popup/Gold"), nullptr);
    EXPECT_EQ(UIQuery::Find("Hidden"), nullptr) << "only active elements";
}

TEST_F(UITest, GesturesGoThroughTheInputAndTheEventSystem) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeImage("Skill", canvas, {600, 1600, 200, 200})->Owner();
    auto* presses = button->AddComponent<Presses>();
    int clicks = 0;
    button->AddComponent<Button>()->OnClick.Subscribe([&] { ++clicks; });
    auto at = UIQuery::ScreenCenter(UIQuery::Find("Skill"));
    ASSERT_TRUE(at);

    // The gesture is only started here; the down and the up are delivered by the frames that
    // follow.
    PointerGestures::Tap(*at);
    Frames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(PointerGestures::Busy());
    ASSERT_EQ(presses->Log.size(), 2u);

    presses->Log.clear();
    PointerGestures::Hold(*at, 0.5f);
    // The hold takes 30 frames at 60 per second, so 40 leave room for its start and its release.
    Frames(40);
    ASSERT_EQ(presses->Log.size(), 2u);
    // Takes the number after the @ of a log entry, so "down@12" gives 12.
    auto frame = [](const std::string& s) { return std::stoi(s.substr(s.find('@') + 1)); };
    EXPECT_EQ(frame(presses->Log[1]) - frame(presses->Log[0]), 30) << "held 0.5 s: 30 frames";
    // A long press still counts as a click when released, which adds one to the tap before it.
    EXPECT_EQ(clicks, 2);

    // A drag on one finger and a tap on another at once.
    auto* stick = MakeImage("Stick", canvas, {0, 1500, 400, 400})->Owner()->AddComponent<Presses>();
    // The drag lasts about 30 frames. The tap starts after 10 of them under another id, so the two
    // overlap, and the 40 frames after it let both end. The stick covers x 0 to 400 and y 1500 to
    // 1900, so the drag stays inside it.
    PointerGestures::Drag({100, 1700}, {300, 1700}, 0.5f, 1);
    Frames(10);
    PointerGestures::Tap(*at, 2);
    Frames(40);
    EXPECT_EQ(clicks, 3);
    EXPECT_NEAR(stick->Last.X, 300, 0.01f) << "the drag ended where it was sent";
    EXPECT_EQ(stick->Log.size(), 2u);
}

// A headless frame draws nothing, so nothing else lays out a list: the tree and a tap's point must
// see its rows where the event system will find them, not where they were made.
TEST_F(UITest, TheTreeAndTapPointsSeeListsLaidOutWithoutADraw) {
    auto* hud = MakeCanvas("Hud", 0);
    auto* list = MakeBox("List", hud, {0, 0, 400, 600});
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->Spacing = 10;
    // All three rows are made at the same place. The layout alone moves them apart: 100 of height
    // plus 10 of spacing puts them at 0, 110 and 220.
    for (const char* row : {"First", "Second", "Third"}) MakeImage(row, list, {0, 0, 400, 100});
    Frames(1);

    auto rows = UIQuery::Elements();
    auto top = [&](const char* name) {
        return std::find_if(rows.begin(), rows.end(), [&](auto& e) { return e.Name == name; })->ScreenRect.Y;
    };
    EXPECT_FLOAT_EQ(top("First"), 0);
    EXPECT_FLOAT_EQ(top("Second"), 110);
    EXPECT_FLOAT_EQ(top("Third"), 220);
    auto centre = UIQuery::ScreenCenter(UIQuery::Find("Third"));
    ASSERT_TRUE(centre.has_value());
    // The third row starts at 220 and is 100 high, so its middle is 270. At the place it was made
    // the middle would be 50, which is inside the first row.
    EXPECT_FLOAT_EQ(centre->Y, 270);
    auto hit = EventSystem::Raycast(*centre);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Object->Name(), "Third");
}
