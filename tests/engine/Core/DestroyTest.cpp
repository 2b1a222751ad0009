/*
 * Checks when destroyed objects and components really go away. Destroy only marks its target, and
 * the end of the frame removes it together with its children and components. The tests build a
 * small tree, advance the engine with Frames and then read refs, object counts and the journal j,
 * where Recorder components log their calls. Once a target may be gone it is looked at through a
 * Ref, which then reads as null, because a raw pointer would dangle.
 */
#include "engine/EngineFixture.h"

#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"
#include "engine/Core/World.h"

using namespace Engine;

using Destruction = EngineTest;

TEST_F(Destruction, HandlesReadAsGoneOnlyAfterTheEndOfTheFrame) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent);
    auto* rec = child->AddComponent<Recorder>(&j, "c");
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<Recorder> recRef(rec);
    auto* killer = GameObject::Create("Killer")->AddComponent<Recorder>(&j, "k");
    bool seenDuringFrame = false;
    killer->OnUpdateDo = [&](Recorder*) {
        // Destruction waits for the second frame, so the first one can give the baseline object
        // count.
        if (Time::FrameCount() != 2) return;
        GameObject::Destroy(parent);
        GameObject::Destroy(parent); // twice is harmless
        GameObject::Destroy(child);  // and so is a child of something already going
        seenDuringFrame = parentRef && childRef && recRef && parentRef->PendingDestroy() && child->PendingDestroy();
    };
    Frames(1);
    std::size_t before = World::I().ObjectCount();
    Frames(1);
    EXPECT_TRUE(seenDuringFrame) << "still there, marked, until the end of the frame";
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(recRef.Get(), nullptr);
    // Only parent and child leave. Killer stays, and components are not part of the count: three
    // objects before, one after.
    EXPECT_EQ(World::I().ObjectCount(), before - 2);
    // The child is asked to go both directly and through its parent, yet OnDestroy must run once.
    EXPECT_EQ(std::count(j.begin(), j.end(), "c:OnDestroy"), 1);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(Destruction, ComponentDestroyingItselfOrALaterOneInsideUpdate) {
    auto* obj = GameObject::Create("A");
    auto* first = obj->AddComponent<Recorder>(&j, "first");
    auto* second = obj->AddComponent<Recorder>(&j, "second");
    Frames(1);
    // Set only after a first full frame, so both components are already running when they are
    // destroyed.
    first->OnUpdateDo = [&](Recorder* self) {
        GameObject::Destroy(self);
        // The second component comes later in the update order, so the mark must be enough to keep
        // its Update from being called.
        GameObject::Destroy(second);
    };
    Ref<Recorder> firstRef(first);
    Ref<Recorder> secondRef(second);
    j.clear();
    Frames(1);
    EXPECT_EQ(j,
              (Journal{"first:Update", "first:OnDisable", "first:OnDestroy", "second:OnDisable", "second:OnDestroy"}))
        << "a component asked to go gets no further calls in that frame";
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(obj->Components().size(), 1u) << "only the Transform is left";
    // One more frame runs over an object that has just lost two components.
    Frames(1);
}

TEST_F(Destruction, ObjectsMadeInOnDestroyUnderTheDyingObjectGoToo) {
    auto* parent = GameObject::Create("Parent");
    auto* rec = parent->AddComponent<Recorder>(&j, "p");
    // Creates a child while the parent is already being torn down. The teardown must pick it up,
    // or it would be left behind without a parent.
    rec->OnDestroyDo = [&](Recorder* self) {
        GameObject::Create("Late", self->Owner())->AddComponent<Recorder>(&j, "late");
    };
    Frames(1);
    GameObject::Destroy(parent);
    Frames(1);
    EXPECT_EQ(World::I().ObjectCount(), 0u);
    EXPECT_EQ(World::I().Roots().size(), 0u);
    EXPECT_NE(std::find(j.begin(), j.end(), "late:OnDestroy"), j.end());
}

TEST_F(Destruction, ATransformCannotBeDestroyedAlone) {
    auto* obj = GameObject::Create("A");
    long long errorsBefore = Log::ErrorCount();
    GameObject::Destroy(obj->GetTransform());
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1) << "refused with an error";
    Frames(1);
    Ref<GameObject> ref(obj);
    ASSERT_TRUE(ref);
    EXPECT_NE(obj->GetTransform(), nullptr);
}

TEST_F(Destruction, ReparentedChildLeavesWithItsNewParentNotItsOldOne) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* child = GameObject::Create("Child", a);
    Ref<GameObject> childRef(child);
    // The move comes before Destroy, so a has no children left when it is marked.
    child->GetTransform()->SetParent(b->GetTransform());
    GameObject::Destroy(a);
    Frames(1);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(b->GetTransform()->ChildCount(), 1u);
}

namespace {
// Makes a child under its owner when the routine holding it is released.
struct SpawnOnRelease {
    Ref<GameObject> Owner;
    Journal* J;
    ~SpawnOnRelease() {
        if (GameObject* g = Owner.Get()) GameObject::Create("Late", g)->AddComponent<Recorder>(J, "late");
    }
};
// The loop never ends, so the guard lives in the suspended coroutine and its destructor runs only
// when the routine itself is released.
Routine HoldsSpawner(Ref<GameObject> owner, Journal* j) {
    SpawnOnRelease guard{owner, j};
    for (;;) co_await WaitFrame();
}
} // namespace

TEST_F(Destruction, ChildrenMadeWhileAnOwnersRoutinesAreReleasedDieWithIt) {
    GameObject* g = GameObject::Create("G");
    Routines::Run(HoldsSpawner(Ref<GameObject>(g), &j), "", g);
    // The routine has to start before the destroy, otherwise there is no guard yet and nothing
    // would be created on release.
    Frames(1);
    GameObject::Destroy(g);
    Frames(2);
    // The late child went with its parent instead of outliving it with a dangling parent link.
    EXPECT_EQ(World::I().ObjectCount(), 0u);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(j, (Journal{"late:Awake", "late:OnDestroy"})); // born into a dying tree: never enabled
}
