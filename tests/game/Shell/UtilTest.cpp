#include "game/GameFixture.h"

#include "Utils/Extension.h"
#include "Utils/JsonHelper.h"
#include "Utils/MyVector.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"

namespace {

class Marker : public Engine::Component {};

// root
//   A (Marker)
//     Deep (Marker)
//   B (inactive, Marker)
//     Hidden (Marker)
//   A (second one, Marker)
struct Tree {
    Engine::GameObject* root;
    Engine::GameObject* a;
    Engine::GameObject* deep;
    Engine::GameObject* b;
    Engine::GameObject* hidden;
    Engine::GameObject* a2;
};

Tree BuildTree() {
    Tree t{};
    t.root = Engine::GameObject::Create("root");
    t.a = Engine::GameObject::Create("A", t.root);
    t.deep = Engine::GameObject::Create("Deep", t.a);
    t.b = Engine::GameObject::Create("B", t.root);
    t.hidden = Engine::GameObject::Create("Hidden", t.b);
    t.a2 = Engine::GameObject::Create("A", t.root);
    for (auto* go : {t.a, t.deep, t.b, t.hidden, t.a2}) go->AddComponent<Marker>();
    t.b->SetActive(false);
    return t;
}

TEST_F(GameTest, FindChildDirectChildrenIncludeInactiveOnes) {
    Tree t = BuildTree();
    EXPECT_EQ(Util::FindChild(t.root, "A"), t.a);        // the first of two with that name
    EXPECT_EQ(Util::FindChild(t.root, "B"), t.b);        // inactive, still found
    EXPECT_EQ(Util::FindChild(t.root, "Deep"), nullptr); // not a direct child
    EXPECT_EQ(Util::FindChild(t.root, ""), t.a);         // empty name: the first child
    EXPECT_EQ(Util::FindChild<Marker>(t.root, "B")->Owner(), t.b);
}

TEST_F(GameTest, FindChildRecursiveSkipsInactiveBranches) {
    Tree t = BuildTree();
    EXPECT_EQ(Util::FindChild(t.root, "Deep", true), t.deep);
    EXPECT_EQ(Util::FindChild(t.root, "Hidden", true), nullptr);
    EXPECT_EQ(Util::FindChild(t.root, "B", true), nullptr);
    // Depth first: the first A's subtree comes before the second A.
    EXPECT_EQ(Util::FindChild<Marker>(t.root, "", true)->Owner(), t.a);
    // The object itself takes part in the recursive search.
    EXPECT_EQ(Util::FindChild(t.root, "root", true), t.root);
}

TEST_F(GameTest, FindChildOfNothingIsNothing) {
    EXPECT_EQ(Util::FindChild(nullptr, "A"), nullptr);
    EXPECT_EQ(Util::FindChild<Marker>(nullptr, "A", true), nullptr);
    Engine::GameObject* lone = Engine::GameObject::Create("Lone");
    Engine::GameObject::Create("Plain", lone); // no Marker
    EXPECT_EQ(Util::FindChild<Marker>(lone, "Plain"), nullptr);
}

TEST_F(GameTest, GetOrAddComponentAddsOnce) {
    Engine::GameObject* go = Engine::GameObject::Create("Thing");
    Marker* first = Extension::GetOrAddComponent<Marker>(go);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Util::GetOrAddComponent<Marker>(go), first);
    EXPECT_EQ(go->GetComponents<Marker>().size(), 1u);
}

TEST_F(GameTest, IsValidNeedsAnObjectWithItsOwnFlagOn) {
    Tree t = BuildTree();
    EXPECT_FALSE(Extension::IsValid(nullptr));
    EXPECT_TRUE(Extension::IsValid(t.a));
    EXPECT_FALSE(Extension::IsValid(t.b));
    // Its own flag counts, not the parents'.
    EXPECT_TRUE(Extension::IsValid(t.hidden));
    Engine::GameObject::Destroy(t.a);
    EXPECT_FALSE(Extension::IsValid(t.a)); // still in memory until the frame ends
}

TEST_F(GameTest, SetPositionAsZeroMovesToTheParentsOrigin) {
    Tree t = BuildTree();
    t.deep->GetTransform()->SetLocalPosition({3, 4, 5});
    Extension::SetPositionAsZero(t.deep->GetTransform());
    EXPECT_EQ(t.deep->GetTransform()->LocalPosition(), Define::Zero3);
}

TEST(MyVector, Arithmetic) {
    MyVector v{3, 4, 0};
    EXPECT_FLOAT_EQ(v.Length(), 5.0f);
    MyVector n = v.Normalized();
    EXPECT_FLOAT_EQ(n.X, 0.6f);
    EXPECT_FLOAT_EQ(n.Y, 0.8f);
    EXPECT_FLOAT_EQ(n.Length(), 1.0f);
    EXPECT_EQ((MyVector{1, 2, 3} + MyVector{4, 5, 6}), (MyVector{5, 7, 9}));
    EXPECT_EQ((MyVector{1, 2, 3} - MyVector{4, 5, 6}), (MyVector{-3, -3, -3}));
    EXPECT_EQ(MyVector::Scale(MyVector{1, 2, 3}, MyVector{4, 5, 6}), (MyVector{4, 10, 18}));
    // No direction to keep: zero stays zero instead of NaN.
    EXPECT_EQ(MyVector{}.Normalized(), MyVector{});
}

struct Row {
    int Id = 0;
    std::string Name;
};

void from_json(const nlohmann::json& j, Row& r) {
    j.at("Id").get_to(r.Id);
    j.at("Name").get_to(r.Name);
}

TEST(JsonHelper, ReadsAnArrayOfRecords) {
    auto rows = JsonHelper::GetJsonArray<Row>(R"([{"Id": 1, "Name": "a"}, {"Id": 2, "Name": "b"}])");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Id, 2);
    EXPECT_EQ(rows[1].Name, "b");
    EXPECT_TRUE(JsonHelper::GetJsonArray<int>("[]").empty());
}

TEST(JsonHelper, RejectsWhatIsNotAnArrayOfThatKind) {
    EXPECT_THROW(JsonHelper::GetJsonArray<int>("{\"array\": [1]}"), JsonHelperError);
    EXPECT_THROW(JsonHelper::GetJsonArray<int>("[1, 2"), JsonHelperError);
    // Text that would close a wrapping object early is just bad JSON here.
    EXPECT_THROW(JsonHelper::GetJsonArray<int>("[1]}, \"array\": [2"), JsonHelperError);
    try {
        JsonHelper::GetJsonArray<Row>(R"([{"Id": 1, "Name": "a"}, {"Id": "x"}])");
        FAIL() << "a bad element must throw";
    } catch (const JsonHelperError& e) {
        EXPECT_NE(std::string(e.what()).find("element 1"), std::string::npos) << e.what();
    }
}

} // namespace
