#include "engine/EngineFixture.h"

#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TempStore.h"

using namespace Engine;

namespace {

// Keeps the names of the objects whose colliders overlap its own, and a journal of calls.
class Watcher : public Component {
public:
    Watcher(Journal* journal) : _journal(journal) {}
    std::vector<std::string> Inside;
    std::function<void(BoxCollider2D*)> OnEnter, OnExit;

protected:
    void OnTriggerEnter2D(BoxCollider2D* other) override {
        Inside.push_back(other->Owner()->Name());
        _journal->push_back(Owner()->Name() + " enter " + other->Owner()->Name());
        // The hook runs after the enter is recorded, so a hook that destroys or switches off an
        // object cannot hide the call that led to it.
        if (OnEnter) OnEnter(other);
    }
    void OnTriggerExit2D(BoxCollider2D* other) override {
        // Removes every equal name, so objects watched together need distinct names for Inside to
        // stay right.
        std::erase(Inside, other->Owner()->Name());
        _journal->push_back(Owner()->Name() + " exit " + other->Owner()->Name());
        if (OnExit) OnExit(other);
    }

private:
    // Not owned: the journal must outlive the watcher.
    Journal* _journal;
};

class TriggerTest : public EngineTest {
protected:
    BoxCollider2D* Box(const std::string& name, Vec3 at, Vec2 size, bool trigger) {
        GameObject* obj = GameObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        auto* c = obj->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        obj->AddComponent<Watcher>(&j);
        return c;
    }
    static Watcher* W(BoxCollider2D* c) { return c->Owner()->GetComponent<Watcher>(); }
};

TEST_F(TriggerTest, EnterAndExitReachBothSidesOncePerChange) {
    Box("Sensor", {0, 0}, {2, 2}, true);
    BoxCollider2D* unit = Box("Unit", {5, 0}, {1, 1}, false);
    Frames(1);
    EXPECT_TRUE(j.empty());
    // The sensor spans x from -1 to 1 and the unit now spans 0.9 to 1.9, an overlap of 0.1.
    unit->GetTransform()->SetPosition({1.4f, 0});
    Frames(1);
    EXPECT_EQ(j, (Journal{"Sensor enter Unit", "Unit enter Sensor"}));
    Frames(5);
    EXPECT_EQ(j.size(), 2u) << "staying inside is no new enter";
    // The unit now starts at x = 1.0, the sensor's right edge. These values are exact in float, so
    // rounding does not decide the result.
    unit->GetTransform()->SetPosition({1.5f, 0}); // edges touch: no overlap
    Frames(1);
    EXPECT_EQ(j, (Journal{"Sensor enter Unit", "Unit enter Sensor", "Sensor exit Unit", "Unit exit Sensor"}));
}

TEST_F(TriggerTest, TwoSolidCollidersReportNothingAndScaleAndOffsetMoveTheBox) {
    // The boxes span -1 to 1 and -0.5 to 1.5. They do overlap, so the silence comes from neither
    // being a trigger.
    Box("A", {0, 0}, {2, 2}, false);
    Box("B", {0.5f, 0}, {2, 2}, false);
    Frames(1);
    EXPECT_TRUE(j.empty());

    BoxCollider2D* t = Box("T", {10, 0}, {1, 1}, true);
    t->SetOffset({-1.5f, 0}); // scaled with the object: 3 units to the left
    t->GetTransform()->SetLocalScale(Vec3{2, 2, 1});
    Box("U", {7, 0}, {0.5f, 0.5f}, false);
    Frames(1);
    // The scale of 2 turns the offset into -3 and the size into 2, so the centre is x = 7 and the
    // box runs from 6 to 8 and from -1 to 1. Rect takes the lower corner, then the size.
    EXPECT_EQ(t->WorldBounds(), Rect(6, -1, 2, 2));
    EXPECT_EQ(j, (Journal{"T enter U", "U enter T"}));
}

TEST_F(TriggerTest, DisablingDeactivatingOrDestroyingEndsPairsAtOnceWithBothSidesAlive) {
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        j.clear();
        BoxCollider2D* sensor = Box("Sensor", {0, 0}, {2, 2}, true);
        BoxCollider2D* unit = Box("Unit", {0, 0}, {1, 1}, false);
        Frames(1);
        ASSERT_EQ(j.size(), 2u);
        // No frame runs after disabling or deactivating, so both exits must be sent within the
        // call itself. Only the destroy case gets a frame before the journal is read.
        if (how == 0) unit->SetEnabled(false);
        if (how == 1) unit->Owner()->SetActive(false);
        if (how == 2) {
            GameObject::Destroy(unit->Owner());
            Frames(1);
        }
        if (how == 2)
            EXPECT_EQ(j, (Journal{"Sensor enter Unit", "Unit enter Sensor", "Sensor exit Unit"}))
                << "the unit, being destroyed, hears nothing more";
        else
            EXPECT_EQ(j, (Journal{"Sensor enter Unit", "Unit enter Sensor", "Sensor exit Unit", "Unit exit Sensor"}));
        EXPECT_TRUE(W(sensor)->Inside.empty());
        // Each round removes its objects, or the next round's sensor would also meet the old ones.
        // The unit of the destroy round is already gone.
        GameObject::Destroy(sensor->Owner());
        if (how != 2) GameObject::Destroy(unit->Owner());
        Frames(1);
        EXPECT_EQ(Physics2D::PairCount(), 0u);
    }
}

TEST_F(TriggerTest, ACallbackThatSwitchesOffOtherCollidersSkipsTheirPendingEnters) {
    BoxCollider2D* sensor = Box("Sensor", {0, 0}, {4, 4}, true);
    BoxCollider2D* first = Box("First", {-1, 0}, {1, 1}, false);
    BoxCollider2D* second = Box("Second", {1, 0}, {1, 1}, false);
    (void)first;
    // Both units enter in the same frame. The hook runs on First's enter and switches Second off
    // before its own enter is delivered, which relies on First being reported first.
    W(sensor)->OnEnter = [second](BoxCollider2D*) { second->Owner()->SetActive(false); };
    Frames(1);
    EXPECT_EQ(W(sensor)->Inside, std::vector<std::string>{"First"});
    for (const auto& line : j) EXPECT_EQ(line.find("Second"), std::string::npos) << line;
    second->Owner()->SetActive(true);
    // Cleared before the next frame, or Second's enter would switch it off again.
    W(sensor)->OnEnter = nullptr;
    Frames(1);
    EXPECT_EQ(W(sensor)->Inside, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(TriggerTest, ACallbackMayDestroyEitherObject) {
    BoxCollider2D* sensor = Box("Sensor", {0, 0}, {2, 2}, true);
    Box("Unit", {0, 0}, {1, 1}, false);
    // Destroying the unit inside the sensor's enter drops the unit's own enter, yet the sensor
    // still gets its exit, so Inside ends empty.
    W(sensor)->OnEnter = [](BoxCollider2D* other) { GameObject::Destroy(other->Owner()); };
    Frames(2);
    EXPECT_EQ(j, (Journal{"Sensor enter Unit", "Sensor exit Unit"})) << "the unit, going, hears nothing more";
    EXPECT_TRUE(W(sensor)->Inside.empty());
}

TEST_F(TriggerTest, ManyCollidersFindExactlyTheOverlappingPairs) {
    // A row of 150 units one unit apart, each 0.6 wide, and triggers between every fifth pair.
    for (int i = 0; i < 150; ++i) Box("U" + std::to_string(i), {static_cast<float>(i), 0}, {0.6f, 0.6f}, false);
    // T0 spans 0.2 to 0.8, U0 ends at 0.3 and U1 starts at 0.7, so each trigger overlaps two units
    // by 0.1. Thirty triggers give 60 pairs and, with the 150 units, 180 colliders.
    for (int i = 0; i < 150; i += 5) Box("T" + std::to_string(i), {i + 0.5f, 0}, {0.6f, 0.6f}, true);
    Frames(1);
    EXPECT_EQ(Physics2D::ColliderCount(), 180u);
    EXPECT_EQ(Physics2D::PairCount(), 60u) << "each trigger touches its two neighbours";
}

TEST_F(TriggerTest, TemplatesSetTheBox) {
    TempStore store;
    store.Write(
        "Prefabs/Sense.json",
        R"({"components": [{"type": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5], "isTrigger": true}]})");
    GameObject* copy = Resources::Load<Prefab>("Prefabs/Sense")->Instantiate();
    auto* c = copy->GetComponent<BoxCollider2D>();
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->IsTrigger());
    // The centre is (0, 0.5) and the size 2 by 1, so the lower corner is (-1, 0).
    EXPECT_EQ(c->WorldBounds(), Rect(-1, 0, 2, 1));
    store.Write("Prefabs/BadSense.json", R"({"components": [{"type": "BoxCollider2D", "size": [-1, 1]}]})");
    EXPECT_THROW(Resources::Load<Prefab>("Prefabs/BadSense")->Instantiate(), ResourceError);
}

} // namespace
