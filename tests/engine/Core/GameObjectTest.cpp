/*
 * Checks the object tree and what is read from it: sibling order, world values computed through
 * parents, the active state, component lookups, names and paths, and refs. The tests build small
 * hierarchies with GameObject::Create, change them through the objects and their Transforms, and
 * then read back both the stored local values and the ones derived from ancestors. Rules with
 * several inputs run as tables of cases, with the case named in the failure message.
 */
#include "engine/EngineFixture.h"

#include "engine/Core/Ref.h"

#include <cmath>

using namespace Engine;

using Objects = EngineTest;

namespace {
// A small family of components: Derived can be found through Base, while Other is unrelated and
// must not be.
class Base : public Component {};
class Derived : public Base {
public:
    // The default lets AddComponent be called without arguments. Otherwise its argument arrives
    // here, as with the 7 in ComponentLookups.
    explicit Derived(int v = 0) : Value(v) {}
    int Value;
};
class Other : public Component {};

// Compares each axis with a small tolerance, since rotation and scaling do not give exact floats.
void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.X, b.X, 1e-4f) << what;
    EXPECT_NEAR(a.Y, b.Y, 1e-4f) << what;
    EXPECT_NEAR(a.Z, b.Z, 1e-4f) << what;
}
} // namespace

TEST_F(Objects, ChildrenKeepOrderAndSiblingIndexMoves) {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root);
    auto* b = GameObject::Create("B", root);
    auto* c = GameObject::Create("C", root);
    Transform* t = root->GetTransform();
    ASSERT_EQ(t->ChildCount(), 3u);
    EXPECT_EQ(t->GetChild(0)->Owner(), a);
    EXPECT_EQ(c->GetTransform()->SiblingIndex(), 2);
    // The order becomes C, A, B, which pushes a from index 0 to 1.
    c->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(t->GetChild(0)->Owner(), c);
    EXPECT_EQ(a->GetTransform()->SiblingIndex(), 1);
    // Far past the end, so a lands on the last valid index, 2, and the order is C, B, A.
    a->GetTransform()->SetSiblingIndex(99);
    EXPECT_EQ(t->GetChild(2)->Owner(), a) << "clamped to the end";
    EXPECT_EQ(b->GetTransform()->Parent(), t);
    // Reading is strict where moving is lenient: with three children, index 3 throws and is not
    // clamped.
    EXPECT_THROW(t->GetChild(3), std::out_of_range);

    auto* other = GameObject::Create("Other");
    EXPECT_EQ(root->GetTransform()->SiblingIndex(), 0) << "roots have sibling indices too";
    EXPECT_EQ(other->GetTransform()->SiblingIndex(), 1);
}

TEST_F(Objects, ParentingUnderItselfOrADescendantIsRefused) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a);
    // b is a child of a, so this would close a loop in the tree.
    EXPECT_THROW(a->GetTransform()->SetParent(b->GetTransform()), std::invalid_argument);
    EXPECT_THROW(a->GetTransform()->SetParent(a->GetTransform()), std::invalid_argument);
    // A refused call must leave the old parent in place.
    EXPECT_EQ(a->GetTransform()->Parent(), nullptr);
    // A null parent turns b into a root. It joins the roots after a, hence sibling index 1.
    b->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(a->GetTransform()->ChildCount(), 0u);
    EXPECT_EQ(b->GetTransform()->SiblingIndex(), 1);
}

TEST_F(Objects, WorldPositionThroughParents) {
    struct Case {
        const char* Name;
        Vec3 ParentPos;
        Vec3 ParentScale;
        float ParentRot;
        Vec3 ChildLocal;
        Vec3 Expected;
    };
    // The child's local position is scaled, then rotated in degrees, then offset by the parent's
    // position. In the last case (1, 1) scales to (2, 2), turns by 180 to (-2, -2), and adding
    // (10, 0) gives (8, -2).
    const Case cases[] = {
        {"plain offset", {1, 2, 0}, {1, 1, 1}, 0, {3, 4, 1}, {4, 6, 1}},
        {"uniform scale", {0, 0, 0}, {2, 2, 2}, 0, {3, -1, 1}, {6, -2, 2}},
        {"x/y scale", {1, 1, 0}, {2, 3, 1}, 0, {1, 1, 0}, {3, 4, 0}},
        {"rotation 90", {0, 0, 0}, {1, 1, 1}, 90, {1, 0, 0}, {0, 1, 0}},
        {"rotation and scale", {10, 0, 0}, {2, 2, 1}, 180, {1, 1, 0}, {8, -2, 0}},
    };
    for (const auto& c : cases) {
        ResetForTests();
        auto* parent = GameObject::Create("P");
        auto* child = GameObject::Create("C", parent);
        parent->GetTransform()->SetLocalPosition(c.ParentPos);
        parent->GetTransform()->SetLocalScale(c.ParentScale);
        parent->GetTransform()->SetLocalRotation(c.ParentRot);
        child->GetTransform()->SetLocalPosition(c.ChildLocal);
        ExpectNear(child->GetTransform()->Position(), c.Expected, c.Name);
        // And back: setting the world position finds the same local one.
        child->GetTransform()->SetPosition(c.Expected);
        ExpectNear(child->GetTransform()->LocalPosition(), c.ChildLocal, std::string(c.Name) + " (inverse)");
    }
}

TEST_F(Objects, ReparentingKeepsWorldOrLocalValuesAsAsked) {
    auto* a = GameObject::Create("A");
    a->GetTransform()->SetLocalPosition({10, 0, 0});
    a->GetTransform()->SetLocalScale(2.0f);
    a->GetTransform()->SetLocalRotation(30);
    auto* kept = GameObject::Create("Kept");
    kept->GetTransform()->SetLocalPosition({4, 4, 0});
    // By default SetParent keeps the world values and recomputes the local ones. The parent's
    // scale is 2, so the local scale must become 0.5 for the world scale to stay 1.
    kept->GetTransform()->SetParent(a->GetTransform());
    ExpectNear(kept->GetTransform()->Position(), {4, 4, 0}, "world position stays");
    EXPECT_NEAR(kept->GetTransform()->Rotation(), 0.0f, 1e-4f);
    EXPECT_NEAR(kept->GetTransform()->LossyScale().X, 1.0f, 1e-5f);
    EXPECT_NEAR(kept->GetTransform()->LocalScale().X, 0.5f, 1e-5f);

    auto* local = GameObject::Create("Local");
    local->GetTransform()->SetLocalPosition({1, 0, 0});
    // With false the local values are kept and the world position moves instead.
    local->GetTransform()->SetParent(a->GetTransform(), false);
    ExpectNear(local->GetTransform()->LocalPosition(), {1, 0, 0}, "local position stays");
    // The local offset of 1 is doubled by the parent's scale and turned by 30 degrees, so x is 10
    // + 2 * cos(30°), about 11.73.
    EXPECT_NEAR(local->GetTransform()->Position().X, 10 + 2 * std::cos(30 * 3.14159265f / 180), 1e-4f);
}

TEST_F(Objects, ActiveInHierarchyFollowsEveryAncestor) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a);
    auto* c = GameObject::Create("C", b);
    struct Case {
        bool A, B, C;
        bool Expected;
    };
    const Case cases[] = {{true, true, true, true},
                          {false, true, true, false},
                          {true, false, true, false},
                          {true, true, false, false},
                          {false, false, false, false}};
    // The same three objects serve every row, so each row sets all three flags and nothing carries
    // over from the row before.
    for (const auto& k : cases) {
        a->SetActive(k.A);
        b->SetActive(k.B);
        c->SetActive(k.C);
        EXPECT_EQ(c->ActiveInHierarchy(), k.Expected) << k.A << k.B << k.C;
        // ActiveSelf reports only the object's own flag. In the second row it stays true for c
        // although a is off.
        EXPECT_EQ(c->ActiveSelf(), k.C);
    }
}

// The flag is kept, not walked: it must follow objects created under, and moved between, active
// and inactive parents, down to their children.
TEST_F(Objects, ActiveInHierarchyFollowsCreationAndReparenting) {
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* on = GameObject::Create("On");
    // Off is already inactive here, so the new objects have to take over that state when they are
    // created.
    auto* moved = GameObject::Create("Moved", off);
    auto* below = GameObject::Create("Below", moved);
    EXPECT_FALSE(moved->ActiveInHierarchy()) << "created under an inactive parent";
    EXPECT_FALSE(below->ActiveInHierarchy());

    moved->GetTransform()->SetParent(on->GetTransform());
    EXPECT_TRUE(moved->ActiveInHierarchy());
    EXPECT_TRUE(below->ActiveInHierarchy()) << "the children come along";

    on->SetActive(false);
    EXPECT_FALSE(below->ActiveInHierarchy());
    // Below leaves an inactive branch. As a root it has no ancestor to hold it back, and its own
    // flag was never cleared.
    below->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(below->ActiveInHierarchy()) << "a root answers for itself";
    // Its own flag is cleared before it moves under Off, so switching Off on later must not
    // activate it.
    below->SetActive(false);
    below->GetTransform()->SetParent(off->GetTransform());
    off->SetActive(true);
    EXPECT_FALSE(below->ActiveInHierarchy()) << "its own flag still counts";
}

TEST_F(Objects, ComponentLookups) {
    auto* root = GameObject::Create("Root");
    auto* derived = root->AddComponent<Derived>(7);
    EXPECT_EQ(root->GetComponent<Base>(), derived) << "a base type finds the derived component";
    EXPECT_EQ(root->GetComponent<Derived>()->Value, 7);
    EXPECT_EQ(root->GetComponent<Other>(), nullptr);
    auto* other = root->GetOrAddComponent<Other>();
    EXPECT_EQ(root->GetOrAddComponent<Other>(), other) << "GetOrAdd adds once";
    EXPECT_EQ(root->GetComponent<Transform>(), root->GetTransform());
    // A lookup made on a component searches the object that owns it.
    EXPECT_EQ(derived->GetComponent<Other>(), other);

    auto* shown = GameObject::Create("Shown", root);
    shown->AddComponent<Derived>(1);
    auto* hidden = GameObject::Create("Hidden", root);
    auto* hiddenChild = GameObject::Create("HiddenChild", hidden);
    hiddenChild->AddComponent<Derived>(2);
    hidden->SetActive(false);
    // Inactive objects are left out by default. HiddenChild is on itself but its parent is off, so
    // only the components on Root and Shown count, two in all.
    auto visible = root->GetComponentsInChildren<Base>();
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[0], derived) << "the object itself first";
    // Passing true includes inactive objects, which adds the one on HiddenChild.
    EXPECT_EQ(root->GetComponentsInChildren<Derived>(true).size(), 3u);
    // The search climbs past Hidden, which has no Other, up to Root.
    EXPECT_EQ(hiddenChild->GetComponentInParent<Other>(), other);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(true), derived);
}

TEST_F(Objects, FindByNameAndPathOverActiveObjects) {
    auto* ui = GameObject::Create("UI");
    auto* panel = GameObject::Create("Panel", ui);
    auto* ok = GameObject::Create("Ok", panel);
    auto* popup = GameObject::Create("Popup", ui);
    auto* okInPopup = GameObject::Create("Ok", popup);
    auto* survivor = GameObject::Create("@Sound");
    GameObject::DontDestroyOnLoad(survivor);

    // Two objects are called Ok. The bare name gives the one under Panel, and a longer path is
    // needed to reach the other.
    EXPECT_EQ(GameObject::Find("Ok"), ok);
    EXPECT_EQ(GameObject::Find("Popup/Ok"), okInPopup);
    EXPECT_EQ(GameObject::Find("UI/Panel/Ok"), ok);
    EXPECT_EQ(GameObject::Find("/Panel/Ok"), nullptr) << "a leading / anchors at a root";
    EXPECT_EQ(GameObject::Find("/UI/Panel/Ok"), ok);
    // Objects kept by DontDestroyOnLoad are still found by name.
    EXPECT_EQ(GameObject::Find("@Sound"), survivor);
    // Transform::Find starts below its own object, so the path begins with a child of UI and not
    // with UI itself.
    EXPECT_EQ(ui->GetTransform()->Find("Popup/Ok")->Owner(), okInPopup);
    EXPECT_EQ(ui->GetTransform()->Find("Popup/Nope"), nullptr);

    // Switching Panel off also makes its Ok inactive in the hierarchy, so the global search moves
    // on to the one under Popup.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Ok"), okInPopup) << "inactive objects are not found";
    EXPECT_EQ(ui->GetTransform()->Find("Panel/Ok")->Owner(), ok) << "Transform::Find sees inactive children";
    EXPECT_EQ(GameObject::Find("Missing"), nullptr);
}

// The one reading of a name or path, shared by Find and the automation's taps.
TEST_F(Objects, MatchesPathReadsNamesPathEndingsAndAnchoredPaths) {
    auto* ui = GameObject::Create("UI");
    auto* ok = GameObject::Create("Ok", GameObject::Create("Panel", ui));
    auto* unnamed = GameObject::Create("", ui);
    struct Case {
        const char* path;
        bool okMatches;
    };
    // A path is compared as whole names, counted back from the object. "UI/Ok" fails because it
    // skips Panel, "Top/UI/Panel/Ok" because it asks for a parent above the root, "Pan" because it
    // is only part of a name, and "ok" because case matters. "Ok/" ends in an empty name, which
    // this object does not have.
    const Case cases[] = {
        {"Ok", true},         {"Panel/Ok", true}, {"UI/Panel/Ok", true}, {"/UI/Panel/Ok", true},
        {"/Panel/Ok", false}, {"UI/Ok", false},   {"Nope/Ok", false},    {"Top/UI/Panel/Ok", false},
        {"Ok/", false},       {"", false},        {"Pan", false},        {"ok", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ok->MatchesPath(c.path), c.okMatches) << c.path;
    EXPECT_TRUE(unnamed->MatchesPath("")) << "an empty name is a name like any other";
    // The part after the slash is empty and matches the unnamed object, whose parent is UI.
    EXPECT_TRUE(unnamed->MatchesPath("UI/"));
    ok->SetActive(false);
    EXPECT_TRUE(ok->MatchesPath("Panel/Ok")) << "activity is Find's business";
}

TEST_F(Objects, RefsCompareAndConvert) {
    auto* obj = GameObject::Create("A");
    auto* d = obj->AddComponent<Derived>();
    Ref<Derived> rd(d);
    // A ref to a derived type converts to one of its base and still points to the same component.
    Ref<Base> rb = rd;
    Ref<Component> empty;
    EXPECT_TRUE(rb == d);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_EQ(rb.Get(), d);
    // The component goes at the end of the frame, so a frame must run before the refs read as
    // null. The converted ref has to notice it as well as the one it was made from.
    GameObject::Destroy(d);
    Frames(1);
    EXPECT_TRUE(rb == nullptr);
    EXPECT_TRUE(rd == nullptr);
}
