#include "engine/UI/UIFixture.h"

#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/ResourceError.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "engine/UI/RectMask2D.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/ToggleGroup.h"

using namespace Engine;

namespace {

// Parses the text as if it had been loaded from the given path, and returns the root of the new
// tree. The path has to match the one the error test looks for in its messages. A parse error
// leaves here as an exception, before anything is returned.
GameObject* Build(const std::string& json) {
    return Prefab::Parse(json, "Prefabs/UI/Test.json", "Test")->Instantiate();
}

} // namespace

TEST_F(UITest, TemplatesNameEveryUiComponentWithItsProperties) {
    // Values are mostly chosen to stand out, such as order 12 or padding 1, 2, 3, 4, so that a
    // property that is skipped or read into the wrong field fails its check below. A component
    // added here needs a matching check, since an unread property proves only that the parser
    // accepts its name.
    auto* root = Build(R"({
      "name": "UI_Test",
      "components": [
        {"type": "Canvas", "sortingOrder": 12, "raycast": false},
        {"type": "CanvasScaler", "referenceResolution": [922, 2048], "match": 0},
        {"type": "CanvasGroup", "alpha": 0.5, "interactable": false},
        {"type": "RectTransform", "stretch": true}
      ],
      "children": [
        {"name": "Bar", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-40, 30]},
          {"type": "Image", "color": "#FF000080", "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 2,
           "fillAmount": 0.25, "fillClockwise": false, "fillSliced": true, "raycastTarget": false}]},
        {"name": "Title", "components": [
          {"type": "RectTransform", "sizeDelta": [400, 80]},
          {"type": "Text", "text": "<color=#FFC845>Gold</color> 100", "size": 44, "alignment": "MiddleCenter",
           "wrap": false, "bestFit": true, "minSize": 20, "style": "Outline"}]},
        {"name": "Tabs", "components": [{"type": "RectTransform"}, {"type": "ToggleGroup", "allowSwitchOff": true},
                                         {"type": "HorizontalLayoutGroup", "padding": [1, 2, 3, 4], "spacing": 8,
                                          "childAlignment": "MiddleLeft", "childControlHeight": true}],
         "children": [
          {"name": "Tab", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                          {"type": "Toggle", "isOn": true, "group": "..", "graphic": "Check"}],
           "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]},
        {"name": "Ok", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                       {"type": "Button", "interactable": false, "pressedColor": "#808080"}]},
        {"name": "Choice", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                           {"type": "Dropdown", "options": ["A", "B", "C"], "value": 1}]},
        {"name": "List", "components": [{"type": "RectTransform"},
                                         {"type": "ScrollRect", "movementType": "Clamped", "inertia": false,
                                          "content": "Content", "viewport": ""},
                                         {"type": "RecyclingList", "itemSize": 120, "spacing": 4},
                                         {"type": "Mask"}],
         "children": [{"name": "Content", "components": [{"type": "RectTransform"},
                                                          {"type": "GridLayoutGroup", "cellSize": [50, 60],
                                                           "constraint": "FixedColumnCount", "constraintCount": 3}]}]}
      ]
    })");
    ASSERT_NE(root, nullptr);
    auto* canvas = root->GetComponent<Canvas>();
    EXPECT_EQ(canvas->SortingOrder(), 12);
    EXPECT_FALSE(canvas->Raycast());
    EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->Alpha, 0.5f);
    EXPECT_FALSE(root->GetComponent<CanvasGroup>()->Interactable);

    // Paths start below the root, with a slash for each further level. The result of Find is used
    // unchecked, so each path must exist in the template above.
    auto find = [root](const char* path) { return root->GetTransform()->Find(path)->Owner(); };
    // The anchors span the parent's full width at its bottom edge, as y runs downwards. The width
    // is 922 - 40 = 882, and the centred pivot splits the missing 40 into 20 on each side. With
    // the pivot's y at 1 the bottom edge sits on 2048, so a height of 30 puts the top at 2018.
    ExpectRect(RectOf(find("Bar")), {20, 2018, 882, 30}, "bar at the bottom");
    auto* bar = find("Bar")->GetComponent<Image>();
    EXPECT_EQ(bar->ImageType, Image::Type::Filled);
    EXPECT_EQ(bar->Method, Image::FillMethod::Radial360);
    EXPECT_EQ(bar->FillOrigin, 2);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
    EXPECT_FALSE(bar->FillClockwise);
    EXPECT_TRUE(bar->FillSliced);
    EXPECT_FALSE(bar->RaycastTarget);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(bar->GetColor(), Color::FromBytes(255, 0, 0, 128));

    auto* title = find("Title")->GetComponent<Text>();
    // The colour tags are taken out of the shown text, while the words around them stay as
    // written.
    EXPECT_EQ(title->ShownText(), "Gold 100");
    EXPECT_EQ(title->FontSize, 44);
    EXPECT_EQ(title->Alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(title->Wrap);
    EXPECT_TRUE(title->BestFit);
    EXPECT_EQ(title->MinSize, 20);
    EXPECT_EQ(title->StyleName, "Outline");

    auto* layout = find("Tabs")->GetComponent<HorizontalLayoutGroup>();
    // The second number is the right side and the fourth the bottom; four different values reveal
    // any swap of sides.
    EXPECT_EQ(layout->PaddingRight, 2);
    EXPECT_EQ(layout->PaddingBottom, 4);
    EXPECT_EQ(layout->Spacing, 8);
    EXPECT_TRUE(layout->ChildControlHeight);
    // A toggle looks for its group when it starts, so a frame must pass before Group is asked.
    Frames(1);
    auto* tab = find("Tabs/Tab")->GetComponent<Toggle>();
    EXPECT_TRUE(tab->IsOn());
    EXPECT_EQ(tab->Group(), find("Tabs")->GetComponent<ToggleGroup>());
    EXPECT_TRUE(find("Tabs")->GetComponent<ToggleGroup>()->AllowSwitchOff);

    auto* ok = find("Ok")->GetComponent<Button>();
    EXPECT_FALSE(ok->Interactable());
    EXPECT_EQ(ok->PressedColor, Color::FromRgb(0x808080));
    auto* choice = find("Choice")->GetComponent<Dropdown>();
    EXPECT_EQ(choice->Options, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(choice->Value(), 1);

    auto* scroll = find("List")->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->Movement, ScrollRect::MovementType::Clamped);
    EXPECT_FALSE(scroll->Inertia);
    // The name is looked up from the scroll rect's own object, so Content is its direct child.
    EXPECT_EQ(scroll->Content()->Owner(), find("List/Content"));
    EXPECT_EQ(scroll->Viewport()->Owner(), find("List"));
    EXPECT_EQ(find("List")->GetComponent<RecyclingList>()->ItemSize, 120);
    // The template type Mask creates a RectMask2D, so the two names differ on purpose in this
    // check.
    EXPECT_NE(find("List")->GetComponent<RectMask2D>(), nullptr);
    auto* grid = find("List/Content")->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->CellSize, (Vec2{50, 60}));
    EXPECT_EQ(grid->Fixed, GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->ConstraintCount, 3);
}

TEST_F(UITest, BadUiPropertiesNameTheFileAndTheField) {
    struct Case {
        const char* component;
        const char* message;
    };
    // Messages are matched as parts of the full text, so an entry may stop early, as the one
    // listing the image types does. The allowed fillOrigin depends on the fill method: without one
    // the limit is 1, so 3 is refused, while the Radial360 bar in the test above may use 2. A
    // drop-down with one option accepts only index 0, so value 1 is out of range.
    const Case cases[] = {
        {R"({"type": "Image", "fillAmout": 0.5})", "components[0].fillAmout: is not a property"},
        {R"({"type": "Image", "imageType": "Tiled"})", "components[0].imageType: \"Tiled\" is not one of Simple"},
        {R"({"type": "Image", "fillAmount": 2})", "components[0].fillAmount: must be from 0 to 1"},
        {R"({"type": "Image", "fillOrigin": 3})", "components[0].fillOrigin: must be from 0 to 1"},
        {R"({"type": "Text", "alignment": "Middle"})", "components[0].alignment: \"Middle\" is not an alignment"},
        {R"({"type": "Text", "size": 0})", "components[0].size: must be positive"},
        {R"({"type": "Dropdown", "options": ["A"], "value": 1})", "components[0].value: must name one of the options"},
        {R"({"type": "GridLayoutGroup", "padding": [1, 2]})", "components[0].padding: must be a number or"},
        {R"({"type": "ScrollRect", "movementType": "Bouncy"})", "components[0].movementType:"},
        {R"({"type": "CanvasScaler", "referenceResolution": [0, 2048]})", "referenceResolution: must be positive"},
    };
    for (const auto& c : cases) {
        // The faulty component is the only one in its object, which is why the messages speak of
        // components[0].
        std::string json = std::string(R"({"name": "Bad", "components": [)") + c.component + "]}";
        try {
            Build(json);
            // Reached only when Build returns normally. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.component << " was accepted";
        } catch (const ResourceError& e) {
            // Both parts are needed: the path tells which template is wrong, the message tells
            // where in it. The whole text is printed when either is missing.
            EXPECT_NE(std::string(e.what()).find("Prefabs/UI/Test.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
