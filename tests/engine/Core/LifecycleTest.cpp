/*
 * Pins the order in which the engine calls a component's phases. Recorder components append
 * "<tag>:<Phase>" to the fixture's journal j; a test builds objects, moves the engine on with
 * Frames and compares j with the exact list expected. Clearing j between steps limits the next
 * comparison to the calls made since, so a clear placed too late would hide calls. Small
 * components that count or throw stand in where the number of calls matters more than their order.
 */
#include "engine/EngineFixture.h"

#include "engine/Core/Log.h"

#include <stdexcept>
#include <string>

using namespace Engine;

using Lifecycle = EngineTest;

TEST_F(Lifecycle, CallsEachPhaseInOrderOverFramesAndDestruction) {
    auto* obj = GameObject::Create("A");
    obj->AddComponent<Recorder>(&j, "a");
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"})) << "Awake and OnEnable run inside AddComponent";
    Frames(2);
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}));
    j.clear();
    GameObject::Destroy(obj);
    EXPECT_TRUE(j.empty()) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnDestroy"}))
        << "once asked to go it gets no more frame calls, only the farewells at the end of the frame";
}

// A class that overrides only one of Update and LateUpdate keeps getting that one every frame
// (the engine leaves a component out of a pass only when its class keeps the empty call).
TEST_F(Lifecycle, OverridingOnlyOneOfUpdateAndLateUpdateKeepsThatCall) {
    // Count points at a local of the test and is set only after AddComponent returns. Update
    // dereferences it unchecked, which works because the first Update comes with a frame, not
    // inside AddComponent.
    struct OnlyUpdate : Component {
        int* Count = nullptr;
        void Update() override { ++*Count; }
    };
    struct OnlyLate : Component {
        int* Count = nullptr;
        void LateUpdate() override { ++*Count; }
    };
    int updates = 0, lates = 0;
    auto* obj = GameObject::Create("Both");
    obj->AddComponent<OnlyUpdate>()->Count = &updates;
    obj->AddComponent<OnlyLate>()->Count = &lates;
    Frames(4);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(lates, 4);
    // Two frames pass while inactive and one after reactivation, so both counts go 4 + 0 + 1 = 5:
    // missed frames are not made up, and the object finds its way back into both passes.
    obj->SetActive(false);
    Frames(2);
    obj->SetActive(true);
    Frames(1);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(lates, 5);
}

TEST_F(Lifecycle, ComponentsAddedDuringUpdateStartNextFrame) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Recorder>(&j, "s");
    // The check on the frame count makes one child only; without it the second frame would spawn
    // another. The child is added after the Start pass of frame 1, so it gets Awake and OnEnable
    // at once but no LateUpdate in that frame, though the LateUpdate pass is still to come.
    spawner->OnUpdateDo = [&](Recorder*) {
        if (Time::FrameCount() == 1) GameObject::Create("Child")->AddComponent<Recorder>(&j, "c");
    };
    Frames(1);
    EXPECT_EQ(j, (Journal{"s:Awake", "s:OnEnable", "s:Start", "s:Update", "c:Awake", "c:OnEnable", "s:LateUpdate"}));
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (Journal{"c:Start", "s:Update", "c:Update", "s:LateUpdate", "c:LateUpdate"}))
        << "the new component's Start runs before its first Update, in the next frame";
}

// Frame calls go in the order components were made. A Start that activates others starts those
// made after it in the same pass, and those made before it in the next frame; a component
// destroyed meanwhile is never called again.
TEST_F(Lifecycle, StartsActivatedByAStartKeepTheOrderOfRegistration) {
    auto* early = GameObject::Create("Early");
    early->AddComponent<Recorder>(&j, "e");
    // Awake and OnEnable have run by now but no frame has, so this component still has its Start
    // to come. The same holds for "l" below.
    early->SetActive(false);
    auto* first = GameObject::Create("First")->AddComponent<Recorder>(&j, "f");
    auto* late = GameObject::Create("Late");
    late->AddComponent<Recorder>(&j, "l");
    late->SetActive(false);
    auto* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Recorder>(&j, "d");
    // late is activated before early, so "l:OnEnable" comes first. The Start pass still follows
    // creation order e, f, l, d: it is at f, so l and d follow, while the place of e has gone by
    // and e starts one frame later.
    first->OnStartDo = [&](Recorder*) {
        late->SetActive(true);
        early->SetActive(true);
    };
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (Journal{"f:Start", "l:OnEnable", "e:OnEnable", "l:Start", "d:Start", "f:Update", "l:Update",
                          "d:Update", "f:LateUpdate", "l:LateUpdate", "d:LateUpdate"}));
    j.clear();
    GameObject::Destroy(doomed);
    // This frame takes in the late Start of e and the farewells of d. Its journal is thrown away
    // so that the next comparison shows a settled frame.
    Frames(1);
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (Journal{"e:Update", "f:Update", "l:Update", "e:LateUpdate", "f:LateUpdate", "l:LateUpdate"}));
}

TEST_F(Lifecycle, InactiveParentHoldsBackEnableStartAndUpdate) {
    auto* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>(&j, "c");
    EXPECT_EQ(j, (Journal{"c:Awake"}));
    // ActiveSelf is the child's own flag, which nobody cleared; ActiveInHierarchy also takes the
    // parents into account. Awake ran regardless of either, only OnEnable was held back.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    Frames(3);
    EXPECT_EQ(j, (Journal{"c:Awake"})) << "nothing runs under an inactive parent";

    parent->SetActive(true);
    // Checked before any frame runs: SetActive calls OnEnable itself, down through the children.
    EXPECT_EQ(j.back(), "c:OnEnable");
    Frames(1);
    EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}));

    j.clear();
    parent->SetActive(false);
    Frames(2);
    EXPECT_EQ(j, (Journal{"c:OnDisable"}));

    j.clear();
    GameObject::Destroy(parent);
    Frames(1);
    EXPECT_EQ(j, (Journal{"c:OnDestroy"})) << "an already disabled component is not disabled twice";
}

TEST_F(Lifecycle, DisabledComponentStartsOnlyOnceEnabled) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>(&j, "a");
    // Disabled before its first frame, the component has had Awake and OnEnable but still owes its
    // Start, which two frames do not bring.
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    EXPECT_FALSE(r->Started());
    r->SetEnabled(true);
    // The second call changes nothing, so the journal gains a single "a:OnEnable".
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(j,
              (Journal{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
    j.clear();
    // Switching off and on between frames gives the OnDisable and OnEnable pair at once, even
    // though no frame saw the component disabled.
    r->SetEnabled(false);
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"})) << "Start runs once only";
}

TEST_F(Lifecycle, ActivationChangesInsideHandlersNeverDoubleACall) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root);
    auto* a = root->AddComponent<Recorder>(&j, "a");
    child->AddComponent<Recorder>(&j, "b");
    // Deactivating the child from inside the root's OnDisable must not disable it twice.
    a->OnDisableDo = [child](Recorder*) { child->SetActive(false); };
    j.clear();
    // Recorder notes a phase before it runs the action, so "a:OnDisable" is written before the
    // child is switched off. Both the child's own flag and its parent now disable b, yet b is told
    // once.
    root->SetActive(false);
    EXPECT_EQ(j, (Journal{"a:OnDisable", "b:OnDisable"}));
    j.clear();
    root->SetActive(true);
    EXPECT_EQ(j, (Journal{"a:OnEnable"})) << "the child stays inactive by its own flag";
}

namespace {
// Throws again in each frame, so three frames must give three errors; a component dropped after
// its first failure would give one.
class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};
class Counter : public Component {
public:
    int Count = 0;

protected:
    void Update() override { ++Count; }
};
} // namespace

TEST_F(Lifecycle, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    // The test uses the difference, so errors logged before it do not count.
    long long errorsBefore = Log::ErrorCount();
    // The innermost Create runs first, as it is an argument of the next: World, then Field under
    // it, then A. This gives the path World/Field/A looked for in the log below.
    auto* obj = GameObject::Create("A", GameObject::Create("Field", GameObject::Create("World")));
    obj->AddComponent<Thrower>();
    auto* c = obj->AddComponent<Counter>();
    auto* later = GameObject::Create("Later")->AddComponent<Counter>();
    testing::internal::CaptureStderr();
    Frames(3);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(c->Count, 3) << "the next component on the same object still updates";
    EXPECT_EQ(later->Count, 3) << "and so do later objects";
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 3) << "each failure is logged as an error";
    EXPECT_NE(log.find("on \"World/Field/A\" failed: boom"), std::string::npos) << "named by its path: " << log;
}
