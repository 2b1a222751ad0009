#include "engine/EngineFixture.h"
#include "engine/Graphics/PictureFixture.h"
#include "engine/Resources/TempStore.h"

#include "engine/Core/Transform.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Prefabs/ComponentRegistry.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Prefabs/PrefabProperties.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"

using namespace Engine;

namespace {

// A game-side component: counts the children its object has when it wakes, and takes a label.
class Marker : public Component {
public:
    std::string Label;
    int Level = 0;
    size_t ChildrenAtAwake = 0;
    // No template here sets -1, so an Awake that did not run shows up in the checks.
    int LevelAtAwake = -1;
    bool RendererBelowAtAwake = false;
    bool LevelAtEnable = false;

protected:
    void Awake() override {
        // These are snapshots: they keep what was true on waking even if the tree or Level changes
        // later.
        ChildrenAtAwake = GetTransform()->ChildCount();
        LevelAtAwake = Level;
        RendererBelowAtAwake = Owner()->GetComponentInChildren<SpriteRenderer>(true) != nullptr;
    }
    // True only if Awake ran first and Level has not changed since. Were OnEnable called first,
    // LevelAtAwake would still be -1 and the comparison would fail.
    void OnEnable() override { LevelAtEnable = Level == LevelAtAwake; }
};

class PrefabTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SDL_Surface* page = MakeGrid(2, 1, 8, {Red, Green});
        SavePng(page, store.Dir() / "Atlases" / "UI.png");
        SDL_FreeSurface(page);
        // Sprite names here are relative to the atlas. A template puts the atlas name in front, so
        // "Frames/Gold" on this page is asked for as "UI/Frames/Gold".
        store.Write("Atlases/UI.json", R"({"pages": ["UI.png"], "sprites": {
            "Rare": {"page": 0, "x": 0, "y": 0, "w": 8, "h": 8},
            "Frames/Gold": {"page": 0, "x": 8, "y": 0, "w": 8, "h": 8}}})");
        // The factory adds the component first and fills its properties afterwards, so Awake sees
        // them only because Instantiate delays waking. A template without "level" gets 1.
        ComponentRegistry::Register("Marker", [](GameObject& obj, const PrefabProperties& p) {
            auto* m = obj.AddComponent<Marker>();
            m->Label = p.String("label");
            m->Level = p.Int("level", 1);
        });
        // Two children share the name "Frame", so tests reach children by index. "Deep" is active
        // itself but sits under an inactive parent, and its Marker leaves out both properties to
        // exercise the defaults.
        store.Write("Prefabs/UI/Popup/UI_Reward.json", R"({
            "name": "UI_Reward",
            "transform": {"position": [1, 2, 3], "scale": 2, "rotation": 90},
            "components": [{"type": "Marker", "label": "root", "level": 7}],
            "children": [
                {"name": "Frame", "components": [
                    {"type": "SpriteRenderer", "sprite": "UI/Frames/Gold", "color": "#FF000080",
                     "sortingOrder": 4, "flipX": true, "material": "Screen"}]},
                {"name": "Hidden", "active": false, "transform": {"position": [0, -1]},
                 "children": [{"name": "Deep", "components": [{"type": "Marker"}]}]},
                {"name": "Frame"}
            ]})");
    }
    void TearDown() override {
        EngineTest::TearDown();
        Graphics::Reset();
    }
    // As a fixture member it is built before SetUp and destroyed after TearDown, so its folder and
    // override root last for the whole test.
    TempStore store;
};

TEST_F(PrefabTest, InstantiateBuildsTheTreeWithNamesFlagsTransformsAndComponents) {
    auto prefab = Resources::Load<Prefab>("Prefabs/UI/Popup/UI_Reward");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab, Resources::Load<Prefab>("Prefabs/UI/Popup/UI_Reward")); // parsed once
    EXPECT_TRUE(prefab->UnknownComponentTypes().empty());

    GameObject* parent = GameObject::Create("@UI_Root");
    GameObject* root = prefab->Instantiate(parent);
    EXPECT_EQ(root->Name(), "UI_Reward");
    EXPECT_EQ(root->GetTransform()->Parent(), parent->GetTransform());
    // The template's position is local to the parent passed in, not a world position.
    EXPECT_EQ(root->GetTransform()->LocalPosition(), Vec3(1, 2, 3));
    // A single number for "scale" fills all three axes.
    EXPECT_EQ(root->GetTransform()->LocalScale(), Vec3(2, 2, 2));
    EXPECT_EQ(root->GetTransform()->LocalRotation(), 90.0f);
    ASSERT_EQ(root->GetTransform()->ChildCount(), 3u);
    EXPECT_EQ(root->GetTransform()->GetChild(0)->Owner()->Name(), "Frame");
    EXPECT_EQ(root->GetTransform()->GetChild(1)->Owner()->Name(), "Hidden");
    EXPECT_EQ(root->GetTransform()->GetChild(2)->Owner()->Name(), "Frame");

    auto* marker = root->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Label, "root");
    EXPECT_EQ(marker->Level, 7);
    // The copy is whole before anything in it wakes: every object, component and property.
    EXPECT_EQ(marker->ChildrenAtAwake, 3u);
    // Reading 7 rather than the initial 0 shows that the factory had finished with this Marker
    // before it woke.
    EXPECT_EQ(marker->LevelAtAwake, 7);
    // The renderer sits on the first child, so the root woke after its children had received their
    // components.
    EXPECT_TRUE(marker->RendererBelowAtAwake);
    EXPECT_TRUE(marker->LevelAtEnable);

    auto* sprite = root->GetTransform()->GetChild(0)->Owner()->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->GetSprite(), nullptr);
    // The sprite keeps its name within the atlas, without the "UI/" used to find it.
    EXPECT_EQ(sprite->GetSprite()->Name, "Frames/Gold");
    // The last two hex digits are alpha: 80 in hex is 128.
    EXPECT_EQ(sprite->GetColor(), Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(sprite->SortingOrder(), 4);
    EXPECT_TRUE(sprite->FlipX());
    EXPECT_EQ(sprite->Blend(), BlendMode::Screen);

    GameObject* hidden = root->GetTransform()->GetChild(1)->Owner();
    EXPECT_FALSE(hidden->ActiveSelf());
    // A position of two numbers leaves z at 0.
    EXPECT_EQ(hidden->GetTransform()->LocalPosition(), Vec3(0, -1, 0));
    GameObject* deep = hidden->GetTransform()->GetChild(0)->Owner();
    EXPECT_TRUE(deep->ActiveSelf());
    // The object's own flag stays on. It is inactive in the hierarchy because "Hidden" above it is
    // off.
    EXPECT_FALSE(deep->ActiveInHierarchy());
    EXPECT_EQ(deep->GetComponent<Marker>()->Level, 1);
}

TEST_F(PrefabTest, CopiesAreIndependentAndEachCarriesTheTemplateName) {
    auto prefab = Resources::Load<Prefab>("Prefabs/UI/Popup/UI_Reward");
    GameObject* a = prefab->Instantiate();
    GameObject* b = prefab->Instantiate();
    ASSERT_NE(a, b);
    EXPECT_EQ(a->Name(), "UI_Reward");
    EXPECT_EQ(b->Name(), "UI_Reward");
    // Four kinds of state are changed in the first copy: a transform, a component field, a
    // renderer's colour and a child's name. If copies shared any of them, the checks on the second
    // copy would fail.
    a->GetTransform()->SetLocalPosition({9, 9, 9});
    a->GetComponent<Marker>()->Label = "changed";
    a->GetTransform()->GetChild(0)->Owner()->GetComponent<SpriteRenderer>()->SetColor(Color::White());
    a->GetTransform()->GetChild(2)->Owner()->SetName("Renamed");
    EXPECT_EQ(b->GetTransform()->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(b->GetComponent<Marker>()->Label, "root");
    EXPECT_EQ(b->GetTransform()->GetChild(0)->Owner()->GetComponent<SpriteRenderer>()->GetColor().A, 128 / 255.0f);
    EXPECT_EQ(b->GetTransform()->GetChild(2)->Owner()->Name(), "Frame");
    // A third copy after changes to the first still matches the file.
    GameObject* c = prefab->Instantiate();
    EXPECT_EQ(c->GetComponent<Marker>()->Label, "root");

    // Without a "name", the template is named after its file.
    store.Write("Prefabs/UI/EventSystem.json", R"({"components": []})");
    auto unnamed = Resources::Load<Prefab>("Prefabs/UI/EventSystem");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->Name(), "EventSystem");
    EXPECT_EQ(unnamed->Instantiate()->Name(), "EventSystem");
}

TEST_F(PrefabTest, MalformedTemplatesNameTheFileAndTheField) {
    struct Case {
        const char* json;
        // Text that must appear in the error message, mostly the path to the faulty field.
        const char* field;
    };
    // Paths count from 0, so "children[1].name" points at the second child, which has no name. A
    // child must have one, while the root may fall back on the name passed to Parse. Text that is
    // not complete JSON is reported against "(document)", and a root that is not an object against
    // "(root)".
    const Case cases[] = {
        {R"({"name": "A", "children": [{"name": "B"}, {"active": true}]})", "children[1].name"},
        {R"({"name": 5})", "name"},
        {R"({"name": "A", "activ": true})", "activ"},
        {R"({"name": "A", "active": "yes"})", "active"},
        {R"({"name": "A", "transform": {"position": [1]}})", "transform.position"},
        {R"({"name": "A", "transform": {"scale": "big"}})", "transform.scale"},
        {R"({"name": "A", "transform": {"rotation": [0, 0, 90]}})", "transform.rotation"},
        {R"({"name": "A", "transform": {"pos": [1, 2]}})", "transform.pos"},
        {R"({"name": "A", "components": {"type": "Marker"}})", "components"},
        {R"({"name": "A", "children": [{"name": "B", "components": [{"label": "x"}]}]})",
         "children[0].components[0].type"},
        {R"({"name": "A", "children": "B"})", "children"},
        {R"({"name": "A", )", "(document)"},
        {R"([])", "(root)"},
    };
    for (const auto& c : cases) {
        try {
            Prefab::Parse(c.json, "Prefabs/Bad.json", "Bad");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ResourceError& error) {
            std::string message = error.what();
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the message begins with the file name.
            EXPECT_EQ(message.rfind("Prefabs/Bad.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << "want " << c.field << " in " << message;
        }
    }
}

TEST_F(PrefabTest, BadComponentsFailAtInstantiateAndLeaveNothingBehind) {
    struct Case {
        const char* json;
        const char* field;
    };
    // A sprite given without an atlas, a fractional level and a volume of 2 are refused by value.
    // The unknown type is found in a child, so its root is already part of the tree being built.
    const Case cases[] = {
        {R"({"name": "Bad", "children": [{"name": "C", "components": [{"type": "Nope"}]}]})",
         "children[0].components[0]: unknown component type \"Nope\""},
        {R"({"name": "Bad", "children": [{"name": "C", "components": [{"type": "SpriteRenderer", "color": "red"}]}]})",
         "children[0].components[0].color"},
        {R"({"name": "Bad", "components": [{"type": "Marker", "level": 1.5}]})", "components[0].level"},
        {R"({"name": "Bad", "components": [{"type": "SpriteRenderer", "sprite": "Rare"}]})", "components[0].sprite"},
        {R"({"name": "Bad", "components": [{"type": "AudioSource", "volume": 2}]})", "components[0].volume"},
    };
    for (const auto& c : cases) {
        // Parsing stands outside the try because it must succeed for these templates. An error
        // thrown here fails the test.
        auto prefab = Prefab::Parse(c.json, "Prefabs/Bad.json", "Bad");
        try {
            prefab->Instantiate();
            ADD_FAILURE() << "instantiated " << c.json;
        } catch (const ResourceError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(c.field), std::string::npos) << "want " << c.field << " in " << message;
        }
        // Gives any pending destruction a frame to finish before the root is looked up by name.
        Frames(1);
        EXPECT_EQ(GameObject::Find("Bad"), nullptr) << c.json;
    }
    // Unknown types can be listed from the parsed template without instantiating it, so a caller
    // can find them without catching an error.
    auto unknown = Prefab::Parse(cases[0].json, "Prefabs/Bad.json", "Bad")->UnknownComponentTypes();
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_NE(unknown[0].find("Nope"), std::string::npos);
}

TEST_F(PrefabTest, MissingPicturesLeaveAnEmptyRendererAndMissingTemplatesReadAsNull) {
    // The "UI" atlas exists but holds no "Epic". A well-formed name that finds nothing gives an
    // empty renderer, unlike "Rare" without an atlas, which throws.
    auto prefab = Prefab::Parse(R"({"name": "P", "components": [{"type": "SpriteRenderer", "sprite": "UI/Epic"},
        {"type": "Camera", "orthographicSize": 5.7, "main": true}]})",
                                "Prefabs/P.json", "P");
    GameObject* obj = prefab->Instantiate();
    EXPECT_EQ(obj->GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(obj->GetComponent<Camera>()->OrthographicSize(), 5.7f);
    // The "main" property is what makes this camera the one returned by Camera::Main.
    EXPECT_EQ(Camera::Main(), obj->GetComponent<Camera>());
    EXPECT_EQ(Resources::Load<Prefab>("Prefabs/UI/Popup/UI_Missing"), nullptr);
}

} // namespace
