/*
 * Drives toggles and a drop-down with taps sent straight to the event system, and compares their
 * state with what their OnValueChanged subscribers collected in heard. In both tests a frame runs
 * after the main setup, so the components have started before the first tap reaches them. The
 * steps build on each other: each tap starts from the state the one before it left.
 */
#include "engine/UI/UIFixture.h"

#include "engine/UI/Dropdown.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/ToggleGroup.h"
#include "engine/UI/UIQuery.h"

using namespace Engine;

TEST_F(UITest, TogglesFlipAndAGroupKeepsOneOn) {
    auto* canvas = MakeCanvas("Canvas");
    auto* tabs = MakeBox("Tabs", canvas, {0, 0, 900, 100});
    auto* group = tabs->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // The tabs start at x 0, 300 and 600 and are 280 wide, so the taps at x 350 land on Tab1,
        // which spans 300 to 580.
        auto* img = MakeImage("Tab" + std::to_string(i), tabs, {i * 300.0f, 0, 280, 100});
        MakeImage("Check", img->Owner(), {0, 0, 20, 20});
        auto* t = img->Owner()->AddComponent<Toggle>();
        // Both paths start from the toggle's own object: its parent holds the group, its child is
        // the check mark.
        t->GroupPath = "..";
        t->GraphicPath = "Check";
        // The index is captured by value because the loop variable is gone by the time a toggle
        // notifies.
        t->OnValueChanged.Subscribe([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    // No notification is sent, so heard is still empty when the first tap comes.
    toggles[0]->SetIsOnWithoutNotify(true);
    Frames(1); // they find their group as they start
    EXPECT_EQ(group->Toggles().size(), 3u);
    EXPECT_FALSE(tabs->GetTransform()->Find("Tab1/Check")->Owner()->GetComponent<Image>()->Enabled())
        << "the check mark shows only when on";
    auto visible = [](const char* path) {
        for (const auto& e : UIQuery::Elements())
            if (e.Path == path) return e.Visible;
        return false;
    };
    EXPECT_TRUE(visible("Canvas/Tabs/Tab0/Check"));
    EXPECT_FALSE(visible("Canvas/Tabs/Tab1/Check")) << "the query sees it hidden too";

    TapAt({350, 50});
    // One tap gives two notifications, and the old tab goes off before the new one goes on.
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(group->ActiveToggle(), toggles[1]);
    EXPECT_TRUE(tabs->GetTransform()->Find("Tab1/Check")->Owner()->GetComponent<Image>()->Enabled());
    TapAt({350, 50});
    EXPECT_TRUE(toggles[1]->IsOn()) << "the group does not allow all off";
    group->AllowSwitchOff = true;
    TapAt({350, 50});
    EXPECT_FALSE(toggles[1]->IsOn());
    EXPECT_EQ(heard.back(), "1-");

    auto* lone = MakeImage("Lone", canvas, {0, 500, 100, 100})->Owner()->AddComponent<Toggle>();
    TapAt({50, 550});
    EXPECT_TRUE(lone->IsOn());
    lone->SetInteractable(false);
    TapAt({50, 550});
    EXPECT_TRUE(lone->IsOn()) << "not interactable: the tap does nothing";
}

TEST_F(UITest, DropdownOpensItsListOverEverythingAndTakesAChoice) {
    auto* canvas = MakeCanvas("Canvas");
    auto* box = MakeImage("Language", canvas, {100, 100, 400, 80});
    auto* label = GameObject::Create("Label", box->Owner());
    label->AddComponent<RectTransform>()->Stretch();
    label->AddComponent<Text>()->FontSize = 30;
    auto* dd = box->Owner()->AddComponent<Dropdown>();
    dd->SetOptions({"English", "Korean", "Thai"});
    std::vector<int> heard;
    dd->OnValueChanged.Subscribe([&](int v) { heard.push_back(v); });
    Frames(1);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "English");
    auto* popup = MakeCanvas("Popup", 50);
    MakeImage("Elsewhere", popup, {600, 600, 100, 100});

    TapAt({300, 140});
    ASSERT_TRUE(dd->IsExpanded());
    Frames(1);
    ASSERT_NE(UIQuery::Find("Item 2"), nullptr);
    // The box ends at y 180 and its rows are 80 high, so Item 2, the third row, spans 340 to 420
    // with its centre at 380.
    auto at = UIQuery::ScreenCenter(UIQuery::Find("Item 2"));
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->Y, 180 + 80 * 2.5f, 0.01f) << "rows of the drop-down's height below it";
    TapAt(*at);
    EXPECT_EQ(dd->Value(), 2);
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "Thai");
    EXPECT_FALSE(dd->IsExpanded());

    TapAt({300, 140});
    ASSERT_TRUE(dd->IsExpanded());
    Frames(1);
    // The point lies inside Elsewhere, whose canvas has order 50 against 0 for the drop-down's
    // own, so the list has to take the tap ahead of a higher canvas.
    TapAt({650, 650});
    EXPECT_FALSE(dd->IsExpanded()) << "a tap beside the list closes it (and reaches nothing under it)";
    EXPECT_EQ(heard.size(), 1u);
    // Three options have the indices 0 to 2, so 7 becomes 2.
    dd->SetValue(7);
    EXPECT_EQ(dd->Value(), 2) << "clamped to the options";
    Frames(1);
}
