#include "engine/Animation/AnimationFixture.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"

using namespace Engine;

namespace {

class AnimatorTest : public AnimationTest {
protected:
    Animator* MakeAnimator() {
        auto* a = hero->AddComponent<Animator>();
        a->SetController(Resources::Load<AnimatorController>("Anim/Hero/Hero"));
        return a;
    }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndSamplesItEachFrame) {
    Animator* a = MakeAnimator();
    EXPECT_EQ(a->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(Body()->LocalPosition().Y, 0.0f);
    // Half of Idle's one-second move from 0 to 1.
    Frames(30);
    EXPECT_NEAR(Body()->LocalPosition().Y, 0.5f, 1e-4f);
    EXPECT_NEAR(a->NormalizedTime(), 0.5f, 1e-4f);
    Frames(45); // 1.25 s: the loop came round
    EXPECT_NEAR(Body()->LocalPosition().Y, 0.25f, 1e-3f);
    EXPECT_TRUE(a->IsPlaying());
}

TEST_F(AnimatorTest, EventsFireWhenThePlayheadPassesThemAndFollowTheSpeedParameter) {
    struct Case {
        float attackSpeed;
        std::uint64_t hitFrame, doneFrame;
    };
    // Expected frames are event time / speed x 60, rounded up to a whole frame. At speed 2, Hit
    // comes at 0.125 s, which is frame 7.5 and so 8, and Done at 0.25 s, frame 15.
    for (Case c : {Case{1.0f, 15, 30}, Case{2.0f, 8, 15}, Case{0.5f, 30, 60}}) {
        SCOPED_TRACE(c.attackSpeed);
        log->Heard.clear();
        log->Frames.clear();
        // The cases share one hero, so the first case adds the animator and the others reuse it.
        Animator* a = hero->GetComponent<Animator>() ? hero->GetComponent<Animator>() : MakeAnimator();
        a->SetFloat("AttackSpeed", c.attackSpeed);
        std::uint64_t start = Time::FrameCount();
        // The explicit time 0 restarts Attack, which is still the current state from the case
        // before.
        a->Play("Attack", 0);
        // Long enough for the slowest case, whose Done comes on frame 60.
        Frames(70);
        ASSERT_EQ(log->Heard, (std::vector<std::string>{"Hit", "Done"}));
        EXPECT_EQ(log->Frames[0] - start, c.hitFrame);
        EXPECT_EQ(log->Frames[1] - start, c.doneFrame);
        EXPECT_FALSE(a->IsPlaying()) << "a one-shot clip holds its last frame";
        EXPECT_FLOAT_EQ(Arm()->LocalRotation(), 90.0f);
    }
}

TEST_F(AnimatorTest, EnteringAStatePutsWhatItDoesNotAnimateBackAtRest) {
    // Values unlike the defaults, so that a return to rest can be told from a reset to 0 or 1.
    Arm()->SetLocalRotation(10.0f);
    Body()->SetLocalScale(Vec3{2, 2, 1});
    Animator* a = MakeAnimator(); // rest values are taken here
    a->Play("Attack");
    Frames(40);
    EXPECT_FLOAT_EQ(Arm()->LocalRotation(), 90.0f);
    a->Play("Walk");
    // No frame has run since Play, so entering the state must pose the rig at once.
    EXPECT_FLOAT_EQ(Arm()->LocalRotation(), 10.0f) << "Walk does not move the arm";
    EXPECT_FLOAT_EQ(Body()->LocalScale().X, 1.0f) << "Walk's first key";
    a->Play("Idle");
    EXPECT_FLOAT_EQ(Body()->LocalScale().X, 2.0f);
    EXPECT_FLOAT_EQ(Body()->LocalScale().Z, 1.0f);
}

TEST_F(AnimatorTest, SpeedZeroFreezesPoseAndEvents) {
    Animator* a = MakeAnimator();
    a->Play("Attack");
    // Stops at about 0.167 s, five frames short of Hit.
    Frames(10);
    float pose = Arm()->LocalRotation();
    a->SetSpeed(0);
    Frames(60);
    EXPECT_TRUE(log->Heard.empty()) << "a frozen attack does not land";
    EXPECT_FLOAT_EQ(Arm()->LocalRotation(), pose);
    a->SetSpeed(1);
    // Frames 11 to 15 of play time: Hit arrives exactly where it would have without the pause.
    Frames(5);
    EXPECT_EQ(log->Heard, std::vector<std::string>{"Hit"});
    // A negative speed is clamped to zero, not played backwards.
    a->SetSpeed(-3);
    EXPECT_EQ(a->Speed(), 0.0f);
}

TEST_F(AnimatorTest, PlayKeepsARunningStateButRestartsAnEndedOneShot) {
    Animator* a = MakeAnimator();
    a->Play("Walk");
    Frames(6);
    float walked = a->StateTime();
    // Without a time argument, Play leaves a state that is still running where it is; the call
    // with 0 below forces the restart.
    a->Play("Walk");
    EXPECT_FLOAT_EQ(a->StateTime(), walked);
    a->Play("Walk", 0);
    EXPECT_FLOAT_EQ(a->StateTime(), 0.0f);

    a->Play("Attack");
    // Attack lasts 30 frames, so it has ended and is holding its last pose.
    Frames(40);
    EXPECT_FALSE(a->IsPlaying());
    a->Play("Attack");
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_FLOAT_EQ(a->StateTime(), 0.0f);

    a->Play("NoSuchState");
    EXPECT_EQ(a->CurrentState(), "Attack") << "an unknown state changes nothing";
}

TEST_F(AnimatorTest, AnAttackReplayedAtItsEndEventStrikesOncePerPlay) {
    Animator* a = MakeAnimator();
    log->OnEvent = [a](const std::string& name) {
        if (name == "Done") a->Play("Attack");
    };
    a->Play("Attack");
    // One strike takes 30 frames plus 1 for the restart. Hits fall on frames 15, 46, 77 and 108,
    // and the fifth would come on 139, beyond these 124.
    Frames(31 * 4);
    int hits = static_cast<int>(std::count(log->Heard.begin(), log->Heard.end(), "Hit"));
    EXPECT_EQ(hits, 4) << "0.5 s a strike, plus the frame the restart takes";
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsEveryLoop) {
    Animator* a = MakeAnimator();
    a->Play("Walk");
    Frames(60); // 1 s of a 0.4 s loop with its step at 0.2
    // Steps fall at 0.2, 0.6 and 1.0 s, the last one on the final frame. The playhead is then 0.2
    // s into the loop, where the stepped scale changes to 1.5.
    EXPECT_EQ(log->Heard, (std::vector<std::string>{"Step", "Step", "Step"}));
    EXPECT_FLOAT_EQ(Body()->LocalScale().X, 1.5f);
}

TEST_F(AnimatorTest, AOneShotWithANextStateHandsOverWhenItEnds) {
    Animator* a = MakeAnimator();
    a->Play("Fade");
    // Half of Fade's 12 frames, so alpha is halfway from 1 to 0.
    Frames(6);
    EXPECT_NEAR(arm->GetComponent<SpriteRenderer>()->GetColor().A, 0.5f, 0.01f);
    // Frame 13 in total, one past the end of Fade.
    Frames(7);
    EXPECT_EQ(a->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(arm->GetComponent<SpriteRenderer>()->GetColor().A, 1.0f) << "Idle leaves the arm at rest";
}

TEST_F(AnimatorTest, AHandlerThatChangesTheStateDropsTheRestOfTheOldClip) {
    Animator* a = MakeAnimator();
    log->OnEvent = [a](const std::string& name) {
        if (name == "Hit") a->Play("Walk");
    };
    a->Play("Attack");
    // One long step over both events: only the first is delivered.
    a->Advance(0.6f);
    // Besides dropping Done, this shows that the rest of the step is not played into Walk: 0.35 s
    // of it would have passed Walk's Step at 0.2 s.
    EXPECT_EQ(log->Heard, std::vector<std::string>{"Hit"});
    EXPECT_EQ(a->CurrentState(), "Walk");
}

TEST_F(AnimatorTest, AHandlerMayDestroyTheObject) {
    Animator* a = MakeAnimator();
    std::vector<std::string> heard; // the log goes with the object
    log->OnEvent = [this, &heard](const std::string& name) {
        heard.push_back(name);
        GameObject::Destroy(hero);
    };
    Ref<GameObject> gone(hero);
    a->Play("Attack");
    // Runs past frame 30, where Done would have fired had the object survived Hit on frame 15.
    Frames(40);
    EXPECT_FALSE(gone);
    EXPECT_EQ(heard, std::vector<std::string>{"Hit"}) << "nothing after the object went";
}

TEST_F(AnimatorTest, DisabledItHoldsAndEnabledAgainItStartsOverUnlessPlayedMeanwhile) {
    Animator* a = MakeAnimator();
    a->Play("Walk");
    hero->SetActive(false);
    // Walk would have sent Step on frame 12 had it kept running while inactive.
    Frames(30);
    EXPECT_TRUE(log->Heard.empty());
    hero->SetActive(true);
    EXPECT_EQ(a->CurrentState(), "Idle");

    hero->SetActive(false);
    // Played while inactive, this choice must outlive the activation that otherwise returns to the
    // default state.
    a->Play("Attack");
    hero->SetActive(true);
    EXPECT_EQ(a->CurrentState(), "Attack") << "a pooled unit set up while hidden keeps its state";
}

TEST_F(AnimatorTest, RebindAndAdvanceZeroRestartFromTheDefaultState) {
    Animator* a = MakeAnimator();
    a->Play("Attack");
    // Leaves the arm turned by about 60 degrees, so the zero below proves that the rest pose came
    // back.
    Frames(20);
    a->Rebind();
    a->Advance(0);
    EXPECT_EQ(a->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(a->StateTime(), 0.0f);
    EXPECT_FLOAT_EQ(Arm()->LocalRotation(), 0.0f);
}

TEST_F(AnimatorTest, ParametersReadBackAndUnknownOnesAreIgnored) {
    Animator* a = MakeAnimator();
    // This 1 comes from the controller's "parameters", before the test sets anything.
    EXPECT_FLOAT_EQ(a->GetFloat("AttackSpeed"), 1.0f);
    a->SetFloat("AttackSpeed", 1.7f);
    EXPECT_FLOAT_EQ(a->GetFloat("AttackSpeed"), 1.7f);
    a->SetFloat("Nothing", 3.0f);
    // A name the controller does not declare is not created by SetFloat and reads as 0.
    EXPECT_FLOAT_EQ(a->GetFloat("Nothing"), 0.0f);
    EXPECT_TRUE(a->HasState("Walk"));
    EXPECT_FALSE(a->HasState("Run"));
}

TEST_F(AnimatorTest, ATemplateBindsItsWholeRigAndSetsParameters) {
    store.Write("Prefabs/Hero.json", R"({"name": "Hero", "components": [
        {"type": "Animator", "controller": "Anim/Hero/Hero", "parameters": {"AttackSpeed": 2}}],
        "children": [{"name": "Body", "children": [{"name": "Arm",
            "components": [{"type": "SpriteRenderer", "color": "#FFFFFF"}]}]}]})");
    auto prefab = Resources::Load<Prefab>("Prefabs/Hero");
    ASSERT_TRUE(prefab);
    GameObject* copy = prefab->Instantiate();
    auto* a = copy->GetComponent<Animator>();
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->GetFloat("AttackSpeed"), 2.0f);
    a->Play("Fade");
    // Fade is a quarter done, so alpha should be near 0.75; the check only needs it to have moved
    // from 1.
    Frames(3);
    auto* arm = copy->GetTransform()->Find("Body/Arm")->Owner()->GetComponent<SpriteRenderer>();
    EXPECT_LT(arm->GetColor().A, 1.0f) << "the child's renderer, attached after the animator, is animated";

    store.Write("Prefabs/BadHero.json", R"({"name": "BadHero", "components": [
        {"type": "Animator", "controller": "Anim/Hero/Hero", "parameters": {"Speed": 2}}]})");
    // "Speed" is not a parameter of the Hero controller. A template naming it fails, unlike
    // SetFloat, which ignores unknown names.
    EXPECT_THROW(Resources::Load<Prefab>("Prefabs/BadHero")->Instantiate(), ResourceError);
}

TEST_F(AnimatorTest, ClipsAndControllersWithFaultsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Each text has one fault, paired with the path the error must name. Among the rules shown:
    // key times must increase, position needs a pair, alpha may not be 2, an event may not lie
    // beyond the length, and an unknown key such as the misspelt "lenght" is refused.
    const Case clips[] = {
        {R"({"curves": [{"path": "A", "property": "wobble", "keys": [[0, 1]]}]})", "curves[0].property"},
        {R"({"curves": [{"property": "rotation", "keys": [[0, 1], [0, 2]]}]})", "curves[0].keys[1]"},
        {R"({"curves": [{"property": "rotation", "keys": []}]})", "curves[0].keys"},
        {R"({"curves": [{"property": "position", "keys": [[0, 1]]}]})", "curves[0].keys[0][1]"},
        {R"({"curves": [{"property": "color", "keys": [[0, "red"]]}]})", "curves[0].keys[0][1]"},
        {R"({"curves": [{"property": "alpha", "keys": [[0, 2]]}]})", "curves[0].keys[0][1]"},
        {R"({"length": 0.5, "events": [{"time": 0.7, "name": "Hit"}]})", "events"},
        {R"({"length": 0})", "length"},
        {R"({"lenght": 1})", "lenght"},
        {R"([1, 2])", "(document)"},
    };
    for (const Case& c : clips) {
        SCOPED_TRACE(c.json);
        try {
            AnimationClip::Parse(c.json, "Anim/Bad.json", "Bad");
            // Records the failure without leaving the loop, so the remaining cases are still
            // tried.
            ADD_FAILURE() << "accepted";
        } catch (const ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Anim/Bad.json: ") + c.field), std::string::npos)
                << e.what();
        }
    }
    // "Idle" and "Walk" are real clips written by the fixture, so each text fails only for the
    // fault it is paired with.
    const Case controllers[] = {
        {R"({"states": [{"name": "A", "clip": "Missing"}]})", "states[0].clip"},
        {R"({"states": [{"name": "A", "clip": "Idle", "next": "B"}]})", "states[0].next"},
        {R"({"states": [{"name": "A", "clip": "Idle", "speedParameter": "Fast"}]})", "states[0].speedParameter"},
        {R"({"states": [{"name": "A", "clip": "Idle"}, {"name": "A", "clip": "Walk"}]})", "states[1].name"},
        {R"({"states": [{"name": "A", "clip": "Idle"}], "default": "B"})", "default"},
        {R"({"states": []})", "states"},
    };
    for (const Case& c : controllers) {
        SCOPED_TRACE(c.json);
        try {
            // The last argument is the folder in which clip names are looked up.
            AnimatorController::Parse(c.json, "Anim/Hero/Bad.json", "Anim/Hero");
            ADD_FAILURE() << "accepted";
        } catch (const ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Anim/Hero/Bad.json: ") + c.field), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(AnimatorTest, CurvesHoldTheirEndsAndInterpolateAsAsked) {
    auto clip = AnimationClip::Parse(R"({"length": 2, "curves": [
        {"property": "rotation", "keys": [[0.5, 10], [1.5, 30]]},
        {"property": "rotation", "interpolation": "step", "keys": [[0.5, 10], [1.5, 30]]},
        {"property": "rotation", "interpolation": "smooth", "keys": [[0.5, 10], [1.5, 30]]}]})",
                                     "c.json", "c");
    float v[4];
    struct Case {
        int curve;
        float t, expected;
    };
    // Before the first key and after the last, the nearest key's value holds. A stepped curve
    // keeps 10 until exactly 1.5. The smooth one at 0.75 is a quarter of the way, u = 0.25, and
    // 3u² - 2u³ = 0.15625 gives 13.125.
    for (Case c : {Case{0, 0.0f, 10}, Case{0, 1.0f, 20}, Case{0, 2.0f, 30}, Case{1, 1.4f, 10}, Case{1, 1.5f, 30},
                   Case{2, 0.75f, 10 + 20 * 0.15625f}, Case{2, 1.0f, 20}}) {
        AnimationClip::Sample(clip->Curves[static_cast<std::size_t>(c.curve)], c.t, v);
        // A rotation is a single number, found in the first element.
        EXPECT_NEAR(v[0], c.expected, 1e-4f) << "curve " << c.curve << " at " << c.t;
    }
    EXPECT_FALSE(clip->Loop);
    EXPECT_FLOAT_EQ(clip->Length, 2.0f);
}

TEST_F(AnimatorTest, ActiveCurvesShowAndHideParts) {
    store.Write("Anim/Blink/Blink.json", R"({"length": 0.5, "curves": [
        {"path": "Flash", "property": "active", "keys": [[0, false], [0.25, true]]}]})");
    store.Write("Anim/Blink/Ctl.json", R"({"states": [{"name": "Blink", "clip": "Blink"}]})");
    GameObject* flash = GameObject::Create("Flash", hero);
    auto* a = hero->AddComponent<Animator>();
    a->SetController(Resources::Load<AnimatorController>("Anim/Blink/Ctl"));
    // Setting the controller already applies the first key, before any frame has run.
    EXPECT_FALSE(flash->ActiveSelf());
    // The part is switched on at 0.25 s, frame 15; one more frame puts the playhead clearly past
    // it.
    Frames(16);
    EXPECT_TRUE(flash->ActiveSelf());
    a->Rebind();
    EXPECT_FALSE(flash->ActiveSelf()) << "the default state's first key; rest is active";
}

} // namespace
